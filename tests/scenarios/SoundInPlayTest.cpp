#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "feedback/ControlZombieHordeSFX.h"
#include "feedback/EngineSound.h"
#include "feedback/SFXManager.h"
#include "feedback/SawSound.h"
#include "feedback/ToggleSound.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "zombies/ZombieController.h"

namespace korvex::test {
namespace {

constexpr int kSamplesPerFrame = AudioDevice::kLoopbackRate / 60;

struct Mix {
    std::vector<int16_t> samples;  // interleaved stereo

    float Rms(int channel) const {
        double sum = 0.0;
        size_t count = 0;
        for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += 2, ++count)
            sum += static_cast<double>(samples[i]) * samples[i];
        return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count)) / 32768.0) : 0.0f;
    }
    float Rms() const { return 0.5f * (Rms(0) + Rms(1)); }
    int Peak() const {
        int peak = 0;
        for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
    int FullScale() const {
        int count = 0;
        for (int16_t sample : samples)
            if (sample >= 32767 || sample <= -32767) ++count;
        return count;
    }
};

/// The real game scene on a loopback device: what it mixes is what a player would hear.
class SoundInPlay : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioDeviceOptions options;
        options.loopback = true;
        if (!AudioDevice::Open(AudioMode::Device, options).IsLoopback()) GTEST_SKIP() << "no OpenAL loopback";
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        Frames(2);
        // Down from the establishing shot to the vehicle parked in the hub.
        GameCells::Get().triggerUITransition.Invoke();
        Seconds(4.0);
    }
    void TearDown() override {
        Input::Get().InjectAxes({0.0f, 0.0f});
        EngineFixture::TearDown();
        CellStores::ResetAll();
        AudioDevice::Open(AudioMode::Silent);
    }
    static AudioDevice& Device() { return AudioDevice::Get(); }

    /// Runs `frames` frames, mixing each one's sound.
    Mix Play(int frames) {
        Mix mix;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Device().RenderMix(kSamplesPerFrame, mix.samples);
        }
        return mix;
    }
    /// Leaves only the vehicle sound of type `Keep` running: the beds and the other running sound stop.
    template <class Keep, class Quiet>
    static void Isolate() {
        GameObject::Find("Zombie Horde SFX")->GetComponent<ControlZombieHordeSFX>()->StopSound();
        GameObject::Find("Background Ambience")->GetComponent<AudioSource>()->Stop();
        GameObject* vehicleSounds = GameObject::Find("Vehicle Sounds");
        ASSERT_NE(vehicleSounds, nullptr);
        ASSERT_NE(vehicleSounds->GetComponent<Keep>(), nullptr);
        vehicleSounds->GetComponent<Quiet>()->SetEnabled(false);
    }
};

TEST_F(SoundInPlay, TheEngineRisesInLevelAndPitchAsTheVehicleSpeedsUp) {
    Isolate<EngineSound, SawSound>();
    const Mix parked = Play(30);
    Input::Get().InjectAxes({0.0f, 1.0f});
    Play(90);
    ASSERT_GT(PlayerTopDownDrivingController::instance->forwardVelocity, 5.0f) << "the vehicle is under way";
    const Mix driving = Play(30);
    EXPECT_GT(parked.Rms(), 0.01f) << "the engine idles audibly";
    EXPECT_GT(driving.Rms(), 1.8f * parked.Rms());
    const EngineSound* engine = GameObject::Find("Vehicle Sounds")->GetComponent<EngineSound>();
    EXPECT_GT(engine->audio->pitch, engine->idlePitch + 0.2f) << "higher revs";
}

TEST_F(SoundInPlay, TheSawsBiteLouderWhileZombiesTouchTheFront) {
    Isolate<SawSound, EngineSound>();
    const Mix free = Play(30);
    DetectZombiesTouchingFront* front = DetectZombiesTouchingFront::instance;
    ASSERT_NE(front, nullptr);
    for (int i = 0; i < 3; ++i) front->zombies.push_back(GameObject::Create("0"));
    const Mix biting = Play(30);
    EXPECT_GT(free.Rms(), 0.003f) << "free blades still whine";
    EXPECT_GT(biting.Rms(), 3.0f * free.Rms());
}

// The listener rides on the camera: a kill to the right of the screen is heard on the right.
TEST_F(SoundInPlay, AKillBesideTheVehicleIsHeardFromItsSideOfTheScreen) {
    Isolate<EngineSound, EngineSound>();  // the saws rest; then the engine too
    GameObject::Find("Vehicle Sounds")->SetActive(false);
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(glm::length(Device().ListenerPosition() - camera->transform().Position()), 0.5f)
        << "the ears ride on the camera";
    const glm::vec3 vehicle = PlayerTopDownDrivingController::instance->transform().Position();
    const glm::vec3 right = camera->transform().Right();
    for (const float side : {1.0f, -1.0f}) {
        Play(30);  // what was playing dies away
        SFXManager::instance->PlaySplatSound(vehicle + side * 12.0f * right);
        const Mix kill = Play(20);
        const float near = side > 0 ? kill.Rms(1) : kill.Rms(0);
        const float far = side > 0 ? kill.Rms(0) : kill.Rms(1);
        EXPECT_GT(near, 1.3f * far) << (side > 0 ? "right" : "left");
    }
}

TEST_F(SoundInPlay, TheEngineAndSawsFallSilentWithSoundSwitchedOffAndComeBackWithIt) {
    GameObject* vehicleSounds = GameObject::Find("Vehicle Sounds");
    ASSERT_NE(vehicleSounds, nullptr);
    const std::vector<AudioSource*> loops = vehicleSounds->GetComponents<AudioSource>();
    ASSERT_EQ(loops.size(), 2u);
    for (const AudioSource* loop : loops) EXPECT_TRUE(loop->IsPlaying());
    GameCells::Get().soundOn.SetValue(false);
    Frames(2);
    for (const AudioSource* loop : loops) EXPECT_FALSE(loop->IsPlaying());
    GameCells::Get().soundOn.SetValue(true);
    Frames(2);
    for (const AudioSource* loop : loops) EXPECT_TRUE(loop->IsPlaying());
}

// The settings' sound button: off silences everything already playing in that very tap, the horde
// and wind beds and a cue in flight too; on brings the beds back.
TEST_F(SoundInPlay, SwitchingSoundOffSilencesEveryVoiceAtOnceAndOnBringsTheBedsBack) {
    AudioSource* horde = GameObject::Find("Zombie Horde SFX")->GetComponent<AudioSource>();
    AudioSource* wind = GameObject::Find("Background Ambience")->GetComponent<AudioSource>();
    ToggleSound* button = nullptr;
    for (GameObject* object : Engine::Get().Objects())
        if (!button) button = object->GetComponent<ToggleSound>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(horde->IsPlaying());
    ASSERT_TRUE(wind->IsPlaying());
    SFXManager::instance->PlayMoneySound();
    ASSERT_GT(Device().ActiveVoiceCount(), 2);

    button->ToggleSoundNow();
    EXPECT_EQ(Device().ActiveVoiceCount(), 0) << "no voice waits for its next frame or its level";
    EXPECT_FALSE(horde->IsPlaying());
    EXPECT_FALSE(wind->IsPlaying());
    EXPECT_LT(Play(30).Rms(), 1e-4f);

    button->ToggleSoundNow();
    Frames(2);
    EXPECT_TRUE(horde->IsPlaying());
    EXPECT_TRUE(wind->IsPlaying());
    EXPECT_GT(Play(30).Rms(), 0.0f);
}

TEST_F(SoundInPlay, AZombieKilledInTheLevelSplatsFromWhereItFell) {
    ZombieController* zombie = nullptr;
    for (GameObject* found : GameObject::FindGameObjectsWithTag("Zombie"))
        if ((zombie = found->GetComponent<ZombieController>())) break;
    ASSERT_NE(zombie, nullptr);
    const glm::vec3 fell = zombie->transform().Position();
    zombie->KillZombie();
    ASSERT_FALSE(Device().History().empty());
    const PlayRecord& splat = Device().History().back();
    EXPECT_EQ(splat.clipName.rfind("splatSound", 0), 0u) << splat.clipName;
    EXPECT_TRUE(splat.positional);
    EXPECT_LT(glm::length(splat.position - fell), 0.01f);
}

// Louder than the game gets: two seconds of a boss fight at its thickest (four kills every frame, a
// stream of bills, the gun and rockets at twice their fastest, fat zombies bursting, limbs coming off,
// the fanfare) over the engine flat out, the saws biting and both beds.
TEST_F(SoundInPlay, ADenseFightMixesWithoutASingleFullScaleSample) {
    DetectZombiesTouchingFront* front = DetectZombiesTouchingFront::instance;
    for (int i = 0; i < 3; ++i) front->zombies.push_back(GameObject::Create("0"));
    Input::Get().InjectAxes({0.0f, 1.0f});
    SFXManager* sound = SFXManager::instance;
    const glm::vec3 vehicle = PlayerTopDownDrivingController::instance->transform().Position();
    Mix fight;
    for (int frame = 0; frame < 120; ++frame) {
        for (int kill = 0; kill < 4; ++kill)
            sound->PlaySplatSound(vehicle + glm::vec3(static_cast<float>(kill) * 2.0f - 3.0f, 0.0f, 4.0f));
        if (frame % 2 == 0) sound->PlayMoneySound();
        // Gun and rockets at twice their fastest authored cycles; each rocket bursts a fat zombie.
        if (frame % 10 == 0) sound->PlayGunFireSound();
        if (frame % 40 == 0) sound->PlayRocketLaunchSound();
        if (frame % 40 == 20) {
            sound->PlayRocketHitSound();
            sound->PlayZombieFatExplosionSound();
        }
        if (frame % 60 == 30) sound->PlayDestroyBossLimbSound();
        if (frame == 60) sound->PlayBeatLevelSFX();
        Frames(1);
        Device().RenderMix(kSamplesPerFrame, fight.samples);
    }
    EXPECT_GT(fight.Rms(), 0.05f) << "the fight is loud";
    EXPECT_EQ(fight.FullScale(), 0) << "peak " << fight.Peak();
}

}  // namespace
}  // namespace korvex::test
