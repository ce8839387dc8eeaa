#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"
#include "zombies/SpawnAreaRecord.h"

namespace korvex {

class DormantZombies;

class BakedMeshAnimator;
class Collider;
class MeshRenderer;
class RendererComponent;
class SpawnZombies;
class NavMeshAgent;
class WanderingAI;

/// An ordinary zombie: health and death, saw and gun damage, the red hit flash, and the switching of
/// its own collider and navigation by distance that keeps a crowd of thousands cheap. The shared
/// tuning lives on ZombieManager and is read at the moment of use. Fat zombies and chargers derive
/// from it and override the virtual operations.
class ZombieController : public Component {
public:
    /// Periods of the throttled step and of its two slow checks, seconds.
    static constexpr float kUpdateTimeStep = 0.2f;
    static constexpr float kNavCheckTimeStep = 0.2f;
    static constexpr float kFatZombieCheckTimeStep = 0.2f;
    /// Extra metres of collider reach around fat zombies and live explosions.
    static constexpr float kExtraCollReach = 2.0f;
    /// Health = level * kHealthPerLevel + kBaseHealth: 30, 100, 170 for levels 0, 1, 2; times the
    /// manager's rematch factor in the end game.
    static constexpr float kHealthPerLevel = 0.7f * 100.0f;
    static constexpr float kBaseHealth = 30.0f;
    /// Saw damage added to the quality-scaled part of each hit.
    static constexpr float kSawBaseDamage = 50.0f;
    // Drops: money on a draw of 0..kMoneyDrawRange-1 above kMoneyDrawAbove (six in ten); a gas can
    // and a rewarded-video pickup each on a separate draw of kRareDropRange-1 (one in a thousand).
    static constexpr int kMoneyDrawRange = 10;
    static constexpr int kMoneyDrawAbove = 3;
    static constexpr int kRareDropRange = 1000;
    static constexpr glm::vec3 kMoneyDropOffset{0.0f, 1.2f, 0.0f};
    static constexpr glm::vec3 kKillEffectOffset{0.0f, 0.5f, 0.0f};
    static constexpr glm::vec3 kPlusOneOffset{0.0f, 5.0f, 0.0f};
    // Attack run.
    static constexpr float kAttackStartDelay = 0.05f;           // seconds
    static constexpr float kAttackAcceleration = 10000.0f;      // m/s^2: no ramp into the run
    static constexpr float kAttackClipDelayMin = 0.2f;          // seconds
    static constexpr float kAttackClipDelayMax = 1.0f;          // seconds
    static constexpr float kResetAcceleration = 20.0f;          // m/s^2
    static constexpr float kTurnRate = 20.0f;                   // slerp factor per second of frame time
    static constexpr float kTurnDeadZone = 0.1f;                // metres
    // Black-and-white theme: white on a draw of 0..kThemeDrawRange-1 below kThemeWhiteBelow.
    static constexpr int kThemeDrawRange = 10;
    static constexpr int kThemeWhiteBelow = 6;

    // Authored (set by the template)
    float zombieHealth = 100.0f;  // replaced at set-up by the level formula
    int zombieLevel = 0;          // 0 and up; indexes the per-level splat effects
    BakedMeshAnimator* bakedAnimator = nullptr;
    MeshRenderer* renderer = nullptr;  // the body
    Collider* coll = nullptr;          // on the root, tagged "Zombie"
    NavMeshAgent* agent = nullptr;
    WanderingAI* wanderingAI = nullptr;  // fetched again from the same object at set-up

    // Run-time state
    SequenceHandle hitZombieCR;
    bool hittingZombie = false;
    /// Saw volumes touching now; never below 0.
    int hurtObjectsTouching = 0;
    float fatZombieChecktimer = 0.0f;
    float ticToCheckIfCloseEnoughToFatZombies = kFatZombieCheckTimeStep;
    bool closeToFatZombie = false;
    /// The body's own material when set up; the theme switches back to it.
    MaterialPtr originalMat;
    float updateTimer = 0.0f;
    float updateTimeStep = kUpdateTimeStep;
    bool navEnabled = false;
    bool collEnabled = false;
    float navCheckTimeStep = kNavCheckTimeStep;
    float navCheckTimer = 0.0f;
    /// Set once, at the start of the kill.
    bool dead = false;
    /// The area that spawned this zombie as part of its saved crowd, and as what; its kill is counted
    /// there. Empty for a zombie made any other way.
    Ref<SpawnZombies> spawnArea;
    SpawnAreaRecord::Kind spawnKind = SpawnAreaRecord::Kind::Regular;
    /// Index among the manager's sleepers while asleep (DormantZombies).
    size_t dormantSlot = 0;
    DormantZombies* dormantIn = nullptr;  // the sleepers this zombie is among, while asleep
    /// On the manager's list of the level's zombies.
    bool enlisted = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    /// Forgets the saws touching it (an inactive collider reports no exits). Overrides call it.
    void OnDisable() override;

    /// A saw volume starts touching: one more toucher; starts the hits when none were running.
    void StartHittingZombie();
    /// A saw volume stops touching: the hits stop once no toucher is left.
    void StopHittingZombie();
    /// One gun hit, with a red flash.
    void ShootZombie();
    /// Dies at once; a second call does nothing.
    virtual void KillZombie();
    /// Runs at the vehicle when the zombie is active and within the manager's attack distance.
    void CheckAttackPlayer();
    /// Back home and to wandering at the ordinary speed.
    void ResetZombie();
    /// Leaves the manager's sleepers, if asleep, and takes its throttled step again.
    void WakeUp();
    /// Picks the body material for the black-and-white theme.
    virtual void SetColor();
    /// Local scale = (1, 1, 1) times the manager's zombie scale cell.
    void SetScale();
    /// One partial turn toward `destination` (factor frame time * kTurnRate).
    void InstantlyTurn(const glm::vec3& destination);
    const glm::vec4& OriginalColor() const { return originalColor; }
    bool FlashingRed() const { return flashingRed; }
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    virtual void SetUpZombie();
    /// The level formula's health, times the rematch round's factor.
    float LevelHealth() const;
    virtual void SpawnKillFX();
    virtual void FlashRed();
    virtual void BackToGreen();
    /// The renderer the red flash tints: `renderer` here, the skinned body of the special zombies.
    virtual RendererComponent* FlashedBody() const;
    /// The throttled step, about five times a second.
    void OnUpdate();
    void CheckCloseEnoughToFatZombie();
    /// One saw hit; kills when health reaches 0.
    void HitZombie();
    /// Adds this kill to the level's kill count and to the saved record of the area that spawned it.
    void CountKill();
    void FlashDone();
    /// Position of the zombie's root, world.
    glm::vec3 Position() const;

    glm::vec4 originalColor{1.0f};
    bool flashingRed = false;

private:
    Sequence HitZombieRoutine();
    Sequence AttackRoutine();
    void RunNavigationCheck();
    bool NearBomb() const;
    void SwitchColliderOn();
    void SwitchColliderOff();
    /// Ends the saw hits and forgets the touching saws.
    void DropSawContact();
};

}  // namespace korvex
