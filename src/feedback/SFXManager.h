#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/audio/AudioClip.h"

namespace korvex {

class GameObject;

/// Plays the game's short sound effects, each on its own pooled sound object so they overlap
/// freely. Splats are capped and cycle through a set that is reshuffled now and then. Every play
/// operation does nothing at all while the cached sound setting is off. Sounds given a place are
/// heard from there (panned and faded from the scene's AudioListener); the rest in the middle. One
/// per scene.
class SFXManager : public Component {
public:
    static SFXManager* instance;

    /// Sound objects the pool holds ready from creation on.
    static constexpr int kReadySoundObjects = 20;
    /// A splat request reshuffles the set when a draw from 0..kShuffleRollRange-1 reaches
    /// kShuffleRollAtLeast: 9 chances in 100.
    static constexpr int kShuffleRollRange = 100;
    static constexpr int kShuffleRollAtLeast = 91;

    // Authored
    std::string sFXGO;  // template path of the pooled sound object (an AudioSource plus an SFX)
    std::vector<AudioClipPtr> splatSounds;  // at least one; reordered in place by Shuffle
    int maxSplatSounds = 4;                 // most splats sounding at once
    /// 0..1: the splats' level. Several kills often land in one frame and their thumps add up in
    /// phase, so the most frequent sound sits below the rest.
    float splatVolume = 1.0f;
    AudioClipPtr moneyCatchSound;
    AudioClipPtr upgradeCarSound;
    AudioClipPtr upgradeWeaponSound;
    AudioClipPtr moneyPaymentSound;
    AudioClipPtr notEnoughCash;
    AudioClipPtr gunFiresound;
    AudioClipPtr gunHitSound;
    AudioClipPtr rocketFiresound;
    AudioClipPtr rocketHitSound;
    AudioClipPtr collectGasTankSound;
    AudioClipPtr zombieExplosionSFX;
    AudioClipPtr destroyLimbSFX;
    AudioClipPtr beatLevelSFX;

    // Cells
    BoolScriptableData* soundOn = nullptr;

    // Run-time state
    bool soundOnValue = false;   // copy of soundOn, read by every play operation
    int splatSoundsPlaying = 0;  // splats started and not yet past their clip's length
    int splatSoundIndex = 0;     // index into splatSounds of the next splat

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The next splat clip, unless maxSplatSounds are sounding already.
    void PlaySplatSound();
    /// As PlaySplatSound, heard from `at` (world metres).
    void PlaySplatSound(const glm::vec3& at);
    /// Exactly as PlaySplatSound; bound in the scene.
    void PlayBossZombieHitSound();
    /// moneyCatchSound at a random pitch.
    void PlayMoneySound();
    /// upgradeCarSound and moneyPaymentSound, then a medium haptic.
    void PlayUpgradeSound();
    /// upgradeWeaponSound and moneyPaymentSound, then a medium haptic.
    void PlayUpgradeWeaponSound();
    void PlayMoneyPaymentSound();
    void PlayNotEnoughCashSound();
    void PlayGunFireSound();
    void PlayGunHitSound();
    void PlayRocketLaunchSound();
    void PlayRocketHitSound();
    void PlayGasCanCollectSound();
    void PlayZombieFatExplosionSound();
    void PlayDestroyBossLimbSound();
    void PlayBeatLevelSFX();

    /// `clip` once at normal pitch on a pooled sound object, which goes back after the clip's length.
    void PlayAudioOneShot(const AudioClipPtr& clip);
    /// As PlayAudioOneShot, heard from `at` (world metres).
    void PlayAudioOneShotAt(const AudioClipPtr& clip, const glm::vec3& at);
    /// `clip` at a random pitch on a pooled sound object, which returns itself to the pool.
    void PlayAudioOneShotRandomPitch(const AudioClipPtr& clip);
    /// Copies soundOn into soundOnValue; bound to changes of soundOn. Switching off stops every
    /// voice already playing.
    void UpdateSoundOn();
    /// Reorders splatSounds: each position swaps with a uniformly drawn one (possibly itself).
    void Shuffle();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// A taken sound object, or nullptr when the template is missing (logged once).
    GameObject* TakeSoundObject();
    void PlaySplat(const std::optional<glm::vec3>& at);
    void PlayOneShot(const AudioClipPtr& clip, const std::optional<glm::vec3>& at, float volume = 1.0f);
    void PlayPurchase(const AudioClipPtr& purchaseClip);
    Sequence EndSplatAfter(float seconds);

    bool reportedMissingTemplate = false;
    bool reportedNoSplats = false;
};

}  // namespace korvex
