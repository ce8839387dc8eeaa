/*
 * Serves sound requests through pooled sound objects, along two paths that differ in who gives the
 * object back. Fixed-pitch requests, splats included, end in PlayOneShot, which books the return
 * itself; random-pitch requests leave the return to the object's SFX. Both paths get their object
 * from TakeSoundObject, which checks its parts so that callers can use them directly. Both are
 * gated by a cached copy of the sound setting, so a change of the cell counts only once
 * UpdateSoundOn has run.
 */
#include "feedback/SFXManager.h"

#include <utility>

#include "feedback/HapticsController.h"
#include "feedback/SFX.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace korvex {

SFXManager* SFXManager::instance = nullptr;

void SFXManager::Awake() {
    instance = this;
    // Taking and returning at once leaves the pool with ready objects, so the first sounds of play
    // cost no instantiation.
    std::vector<GameObject*> taken;
    for (int i = 0; i < kReadySoundObjects; ++i) {
        GameObject* soundObject = TakeSoundObject();
        if (!soundObject) break;
        taken.push_back(soundObject);
    }
    // Returned only after the whole batch is taken; returning inside the loop could hand out the
    // same object again and leave the pool with fewer.
    for (GameObject* soundObject : taken) Engine::Get().Pool().Return(soundObject);
    UpdateSoundOn();
}

// Once more after every Awake of the load: the toggle may load the saved setting after our Awake.
void SFXManager::Start() { UpdateSoundOn(); }

// The sequences that would count the playing splats down end with the object; start afresh.
void SFXManager::OnDisable() { splatSoundsPlaying = 0; }

void SFXManager::OnDestroy() {
    // Another manager's Awake may already have claimed the pointer, which must then survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

// Without a cell the setting keeps its default, on.
void SFXManager::UpdateSoundOn() {
    // Only a change from on to off stops the voices; the first call, from Awake, finds the flag at
    // its initial false and stops nothing.
    const bool wasOn = soundOnValue;
    soundOnValue = soundOn ? soundOn->Value() : true;
    // Switching off silences what already plays, the loops too; they come back through their own
    // listeners when it is switched on again.
    if (wasOn && !soundOnValue && AudioDevice::IsOpen()) AudioDevice::Get().StopAll();
}

void SFXManager::PlaySplatSound() { PlaySplat(std::nullopt); }

void SFXManager::PlaySplatSound(const glm::vec3& at) { PlaySplat(at); }

// Placed and unplaced splats share one cap, one index and one clip order. A request over the cap
// is dropped, not queued, and doesn't advance the index.
void SFXManager::PlaySplat(const std::optional<glm::vec3>& at) {
    if (!soundOnValue || splatSoundsPlaying >= maxSplatSounds) return;
    if (splatSounds.empty()) {
        if (!reportedNoSplats)
            Log::Write(
                "SFXManager: no splat sounds assigned; splat requests play nothing (fill splatSounds)");
        reportedNoSplats = true;
        return;
    }
    const int count = static_cast<int>(splatSounds.size());
    if (splatSoundIndex < 0 || splatSoundIndex >= count) splatSoundIndex = 0;  // the set was edited

    const AudioClipPtr clip = splatSounds[splatSoundIndex];
    ++splatSoundsPlaying;
    PlayOneShot(clip, at, splatVolume);
    // The slot is held for the clip's length even if no sound object could be taken; an empty
    // entry in the set holds it for a zero wait only.
    StartSequence(EndSplatAfter(clip ? clip->Length() : 0.0f));

    splatSoundIndex = (splatSoundIndex + 1) % count;
    // The index has already moved on and Shuffle leaves it alone, so after a reshuffle the next
    // splat may be the clip just played.
    if (Random::Range(0, kShuffleRollRange) >= kShuffleRollAtLeast) Shuffle();
}

Sequence SFXManager::EndSplatAfter(float seconds) {
    co_await WaitSeconds(seconds);
    --splatSoundsPlaying;
}

void SFXManager::Shuffle() {
    const int count = static_cast<int>(splatSounds.size());
    // The draw excludes its upper bound, so the index stays inside the set.
    for (int i = 0; i < count; ++i) std::swap(splatSounds[i], splatSounds[Random::Range(0, count)]);
}

void SFXManager::PlayBossZombieHitSound() { PlaySplatSound(); }

void SFXManager::PlayMoneySound() { PlayAudioOneShotRandomPitch(moneyCatchSound); }

void SFXManager::PlayUpgradeSound() { PlayPurchase(upgradeCarSound); }

void SFXManager::PlayUpgradeWeaponSound() { PlayPurchase(upgradeWeaponSound); }

void SFXManager::PlayPurchase(const AudioClipPtr& purchaseClip) {
    // PlayOneShot checks the setting as well, but without this test the haptic would still fire
    // with sound off.
    if (!soundOnValue) return;
    PlayAudioOneShot(purchaseClip);
    PlayAudioOneShot(moneyPaymentSound);
    // A scene without haptics simply does not vibrate.
    if (HapticsController::instance) HapticsController::instance->PlayMediumHaptic();
}

void SFXManager::PlayMoneyPaymentSound() { PlayAudioOneShot(moneyPaymentSound); }

void SFXManager::PlayNotEnoughCashSound() { PlayAudioOneShot(notEnoughCash); }

void SFXManager::PlayGunFireSound() { PlayAudioOneShot(gunFiresound); }

void SFXManager::PlayGunHitSound() { PlayAudioOneShot(gunHitSound); }

void SFXManager::PlayRocketLaunchSound() { PlayAudioOneShot(rocketFiresound); }

void SFXManager::PlayRocketHitSound() { PlayAudioOneShot(rocketHitSound); }

void SFXManager::PlayGasCanCollectSound() { PlayAudioOneShot(collectGasTankSound); }

void SFXManager::PlayZombieFatExplosionSound() { PlayAudioOneShot(zombieExplosionSFX); }

void SFXManager::PlayDestroyBossLimbSound() { PlayAudioOneShot(destroyLimbSFX); }

void SFXManager::PlayBeatLevelSFX() { PlayAudioOneShot(beatLevelSFX); }

void SFXManager::PlayAudioOneShot(const AudioClipPtr& clip) { PlayOneShot(clip, std::nullopt); }

void SFXManager::PlayAudioOneShotAt(const AudioClipPtr& clip, const glm::vec3& at) { PlayOneShot(clip, at); }

// Plays on the source directly rather than through SFX::PlayAudio, so the SFX schedules no return
// of its own and the object goes back once.
void SFXManager::PlayOneShot(const AudioClipPtr& clip, const std::optional<glm::vec3>& at, float volume) {
    if (!soundOnValue || !clip) return;
    GameObject* soundObject = TakeSoundObject();
    if (!soundObject) return;
    AudioSource* source = soundObject->GetComponent<SFX>()->audioSource;
    // Pitch and placement are set on each use because the source is shared with other plays.
    // Normal pitch also makes the clip's length equal its playing time, which the delayed return
    // below and the splat count rely on.
    source->pitch = 1.0f;
    source->spatial = at.has_value();
    if (at) soundObject->transform.SetPosition(*at);
    source->PlayOneShot(clip, volume);
    Engine::Get().Pool().Return(soundObject, clip->Length());
}

void SFXManager::PlayAudioOneShotRandomPitch(const AudioClipPtr& clip) {
    if (!soundOnValue || !clip) return;
    if (GameObject* soundObject = TakeSoundObject()) {
        SFX* sfx = soundObject->GetComponent<SFX>();
        sfx->audioSource->spatial = false;  // a pooled object may come back from a placed play
        // No return is booked here: the template's SFX must have deactivateAfterSoundPlayed set,
        // or the object never goes back. The SFX allows for pitch, so a 2 s clip at pitch 2 plays
        // for 1 s and its object returns after 0.9 s.
        sfx->SetAudioClipAndPlayRandomPitch(clip);
    }
}

GameObject* SFXManager::TakeSoundObject() {
    ObjectPool& pool = Engine::Get().Pool();
    // Tested on each call, so a template registered later starts working; only the log line is
    // limited to once, and both template faults share that one flag.
    if (!Engine::Get().Templates().Exists(sFXGO)) {
        if (!reportedMissingTemplate)
            Log::Write("SFXManager: no sound object template \"" + sFXGO +
                       "\"; sound effects will not play (register it with RegisterSoundTemplates)");
        reportedMissingTemplate = true;
        return nullptr;
    }
    // Starts at the manager's own position; PlayOneShot moves it when the sound has a place.
    GameObject* soundObject = pool.Take(sFXGO, transform().Position());
    if (!soundObject) return nullptr;
    const SFX* sfx = soundObject->GetComponent<SFX>();
    if (!sfx || !sfx->audioSource) {
        if (!reportedMissingTemplate)
            Log::Write("SFXManager: the sound object template \"" + sFXGO +
                       "\" needs an SFX with its audioSource set; sound effects will not play");
        reportedMissingTemplate = true;
        // Handed back before failing, otherwise each request would leave another unusable object
        // out of the pool.
        pool.Return(soundObject);
        return nullptr;
    }
    return soundObject;
}

// The single-effect clips aren't listed, since an unset one just plays nothing.
void SFXManager::RequiredReferences(ReferenceCheck& check) const {
    check.RequireTemplate("sFXGO", sFXGO);
    check.RequireEach("splatSounds", splatSounds);
    check.Require("soundOn", soundOn);
}

}  // namespace korvex
