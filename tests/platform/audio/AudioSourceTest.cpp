/*
 * Checks the AudioSource component on a game object while the engine runs frame by frame. The
 * current device is silent, and the frames advance its clock, so clip lengths turn into frame
 * counts. Results are read both from the source and from the voices and play history of the
 * device.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"

namespace korvex::test {
namespace {

AudioClipPtr MakeClip(const std::string& name, float seconds) {
    Synth synth(seconds);
    synth.Add(Note{.duration = seconds});
    return synth.Build(name);
}

class AudioSourceTest : public EngineFixture {
protected:
    // The silent device is opened before the engine fixture is set up and closed after it is torn
    // down, so sources that stop their sounds during teardown still find it.
    void SetUp() override {
        AudioDevice::Open(AudioMode::Silent);
        EngineFixture::SetUp();
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->clip = MakeClip("half-second", 0.5f);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioDevice::Close();
    }
    AudioDevice& Device() { return AudioDevice::Get(); }

    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipUntilTheClipHasRunItsLength) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Frames(29);  // 0.483 s
    EXPECT_TRUE(source->IsPlaying());
    // 31 frames come to about 0.517 s, just past the clip's 0.5 s.
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Device().PlayCount("half-second"), 1);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsInsteadOfLayering) {
    source->Play();
    Frames(20);
    source->Play();
    EXPECT_EQ(Device().ActiveVoiceCount(), 1);
    // 40 frames, about 0.67 s, have passed since the first Play, which is longer than the clip.
    // Only the restart, 20 frames old, explains a source that still plays.
    Frames(20);
    EXPECT_TRUE(source->IsPlaying()) << "the restart plays the whole clip again";
    EXPECT_EQ(Device().PlayCount("half-second"), 2);
}

TEST_F(AudioSourceTest, APitchChangeReachesTheClipAlreadyPlaying) {
    source->Play();
    // Set after Play, so the new pitch has to reach a running voice. The clip now needs 0.25 s: 14
    // frames fall short of that and 17 frames go past it.
    source->pitch = 2.0f;
    Frames(14);  // about 0.48 s of clip at the doubled rate
    EXPECT_TRUE(source->IsPlaying());
    Frames(3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    source->loop = true;
    source->Play();
    Frames(120);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTakeThePitchAndScaledVolume) {
    source->pitch = 1.5f;
    source->volume = 0.5f;
    source->Play();
    // The scale multiplies the volume of the source: 0.5 * 0.5 gives the 0.25 found in the second
    // record. The next call gives no scale and keeps 0.5.
    source->PlayOneShot(MakeClip("coin", 0.2f), 0.5f);
    source->PlayOneShot(MakeClip("coin", 0.2f));
    EXPECT_EQ(Device().ActiveVoiceCount(), 3);
    const PlayRecord& last = Device().History().back();
    EXPECT_EQ(last.clipName, "coin");
    EXPECT_FLOAT_EQ(last.pitch, 1.5f);
    EXPECT_FLOAT_EQ(last.volume, 0.5f);
    EXPECT_FLOAT_EQ(Device().History()[1].volume, 0.25f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShotsOfThisSourceOnly) {
    AudioSource* other = GameObject::Create("other")->AddComponent<AudioSource>();
    // Both sources play through the same device, so stopping one must pick out its own voices.
    other->PlayOneShot(MakeClip("other", 1.0f));
    source->Play();
    source->PlayOneShot(MakeClip("coin", 1.0f));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSounds) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(MakeClip("coin", 1.0f));
    // The loop would run forever on its own, so an empty device proves that deactivation stopped
    // it.
    object->SetActive(false);
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AnEngineResetSilencesEverythingAndClearsTheSoundTrack) {
    source->loop = true;
    source->Play();
    // This sound belongs to no source, so the reset has to silence the device itself as well as
    // the components.
    AudioDevice::Get().PlayOneShot(MakeClip("loose", 1.0f));
    Engine::Reset();
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
    EXPECT_EQ(Device().TotalPlayCount(), 0);
    // And the device still advances with the frame after the reset.
    AudioDevice::Get().PlayOneShot(MakeClip("after", 0.1f));
    // Seven frames, about 0.117 s, outlast the 0.1 s clip, which ends only if the frames still
    // update the device.
    Frames(7);
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Log::Count("without a clip"), 1);
}

}  // namespace
}  // namespace korvex::test
