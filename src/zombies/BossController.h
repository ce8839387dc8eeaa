#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"

namespace korvex {

class Animator;
class BoxCollider;
class NavMeshAgent;
class RendererComponent;
class Transform;

/// A world's boss: a giant zombie that is beaten by sawing off its limbs, not by health. It walks in
/// from "Boss Pos", chases the vehicle, slams down when close, counts each destroyed limb (BossLimb
/// calls DestroyedLimb) as an attack phase, writes its remaining strength to `bossHealth`, and dies in
/// a burst of splats and a rocket explosion when the last limb is gone. Its harm to the vehicle is a
/// trigger tagged "KillPlayer" in its template, handled by the vehicle.
class BossController : public Component {
public:
    static constexpr float kStartDelay = 0.1f;           // seconds before it takes its place
    static constexpr float kIntroChaseDelay = 2.5f;      // seconds from the intro's end to the chase
    static constexpr float kAttackSeconds = 8.0f;        // a slam holds `currentlyAttacking` this long
    static constexpr float kRecoverySeconds = 1.5f;      // after a lost limb
    static constexpr float kWalkingSpeed = 0.01f;        // m/s above which "Walking" is set
    static constexpr int kMaxWanderTries = 50;           // failed wander searches before it gives up
    static constexpr int kDeathSplatsMin = 3;            // splats of the death burst: 3..6
    static constexpr int kDeathSplatsMax = 7;            // exclusive
    static constexpr float kDeathSplatMaxWait = 0.5f;    // seconds before each splat, 0..this
    /// Material slots of the body that take the world's material; the others keep the template's.
    static constexpr int kWorldMaterialSlots[] = {0, 2, 3};

    // Authored
    NavMeshAgent* agent = nullptr;  // its object's activity gates the frame step
    Animator* bossAnim = nullptr;   // bool "Walking", triggers "Attack", "LostArm", "ResetFromFlop", int "AttackPhase"
    RendererComponent* renderer = nullptr;  // the body
    BoxCollider* bodyCollider = nullptr;    // where the death splats land
    float walkRadius = 20.0f;               // metres, radius of wander points
    float distanceFromPlayerToAttack = 9.0f;  // metres
    float ticToChasePlayer = 0.3f;          // seconds between destination refreshes while chasing
    int attackPhase = 0;                    // limbs destroyed so far
    int lastAttackPhase = 3;                // limbs to destroy; reaching it kills the boss
    /// Per world index (read with a clamped index: a world past the list reads the last entry).
    std::vector<MaterialPtr> materialByLevel;
    std::vector<int> zombieLevels;              // splat level of the effects
    std::vector<glm::vec4> limbColorFlashByLevel;  // limb flash colour (read by BossLimb)

    // Cells and events
    BoolScriptableData* inHubArea = nullptr;
    IntScriptableData* currentLevel = nullptr;
    IntScriptableData* maxLevelsUnlocked = nullptr;
    FloatScriptableData* bossHealth = nullptr;  // written: 1 full, then lastAttackPhase / attackPhase / 10
    ScriptableEvent* destroyedBossEvent = nullptr;  // only for the boss of the newest unlocked world
    /// Optional: raised instead when the boss of a rematch round dies.
    ScriptableEvent* rematchBossDestroyedEvent = nullptr;
    /// Optional: raised at every boss death, whichever world it belongs to.
    ScriptableEvent* bossDiedEvent = nullptr;
    ScriptableEvent* destroyedLimb = nullptr;

    // Run-time state
    Transform* target = nullptr;  // the vehicle, from the start sequence on
    bool chasingPlayer = false;
    float timerToChasePlayer = 0.0f;
    bool currentlyAttacking = false;
    /// From a slam until it chases or wanders again: it stands where it slammed and slams again
    /// once the vehicle is within `distanceFromPlayerToAttack`.
    bool standingAfterSlam = false;
    /// From a limb's destruction until the recovery ends; stays set once the boss is dead.
    bool losingArm = false;
    int triesToGetRandomPos = 0;

    void OnEnable() override;
    void Update() override;

    /// End of the intro: full health, then the chase 2.5 s later unless the vehicle is in the hub.
    void StartChasingPlayerAfterIntro();
    void StartChasingPlayer();
    /// The vehicle went into the hub: stop, and wander instead.
    void PlayerWentIntoHub();
    void SetRandomWanderPosition();
    /// A limb was destroyed (BossLimb calls it once per limb).
    void DestroyedLimb();
    /// End of the slam animation: no longer attacking nor chasing, but still standing guard.
    void ResetFromFlop();
    /// A uniformly random point of `box`, world space.
    static glm::vec3 GetRandomPointInsideCollider(const BoxCollider& box);

    /// The world index the per-world lists are read at (the current level cell).
    int WorldIndex() const;
    /// This world's limb flash colour; red when the list is empty.
    glm::vec4 LimbFlashColor() const;
    /// This world's splat level.
    int ZombieLevel() const;
    bool Dead() const { return dead; }
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence StartRoutine();
    Sequence IntroEndRoutine();
    Sequence AttackRoutine();
    Sequence RecoveryRoutine();
    Sequence DeathRoutine();
    void AttackPlayer();
    void DestroyedBoss();
    void ApplyWorldMaterial();

    bool started = false;
    bool dead = false;
    SequenceHandle attackHold;  // the running slam's hold, ended by the next slam
};

}  // namespace korvex
