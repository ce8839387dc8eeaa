#pragma once
#include <vector>

#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/render/Material.h"
#include "zombies/ZombieController.h"

namespace korvex {

class Animator;
class Collider;
class GameObject;
class NavMeshObstacle;
class ScriptableEvent;
class SkinnedMeshRenderer;

/// The charger: when the vehicle comes within reach while the charger is on screen and the vehicle
/// is away from the hub, it stops, turns to the vehicle (0.5 s), shows its warning sign for 1 s,
/// rushes in a straight line to where the vehicle stood when the wind-up began and recovers for
/// 2 s. Touching its "KillPlayer" volume during the rush kills the player. Each frame it runs only
/// this attack check, never the ordinary zombie's throttled step, so its collider, agent and
/// wandering keep their template states except where the attack switches them.
class ChargerZombieController : public ZombieController {
public:
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kWindUpSeconds = 1.0f;
    static constexpr float kRushSpeed = 20.0f;  // metres per second
    static constexpr float kRecoverySeconds = 2.0f;
    static constexpr glm::vec3 kSplatOffset{0.0f, 2.0f, 0.0f};

    // Authored
    SkinnedMeshRenderer* zombieSkinnedMesh = nullptr;  // the body
    Animator* anim = nullptr;                          // triggers "Run", "Stop", "Reset"
    /// Metres to the vehicle below which an attack starts.
    float distanceToStartCharging = 0.0f;
    GameObject* warningSign = nullptr;  // shown during the wind-up
    NavMeshObstacle* obstacle = nullptr;  // on while attacking, so others steer round
    /// The "KillPlayer" volume: on only while rushing, so that only a rush kills.
    Collider* killPlayerTrigger = nullptr;
    /// Raised when an attack starts and when its recovery ends (or the charger dies mid-attack);
    /// the scene keeps the navigation around the vehicle up in between. Either may be null.
    ScriptableEvent* attackStarted = nullptr;
    ScriptableEvent* attackEnded = nullptr;

    // Run-time state
    bool chargerAttacking = false;  // from the start of the turn to the end of the recovery
    /// The vehicle's position when the wind-up began: the rush's end point.
    glm::vec3 targetPos{0.0f};
    std::vector<MaterialPtr> originalMats;  // the body's shared materials before any theme

    void OnEnable() override;
    void Update() override;
    /// Leaving play mid-attack (a section hidden, the object destroyed) ends the attack cleanly:
    /// its sequences stop with the object, so nothing else would.
    void OnDisable() override;
    void KillZombie() override;
    void SetColor() override;
    void SetBlackAndWhiteTheme();
    /// The per-frame check: starts an attack when it may.
    void CheckChargerAttack();
    /// True while the rush runs (the "KillPlayer" volume is live).
    bool Rushing() const { return rushing; }
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    void SetUpZombie() override;
    void SpawnKillFX() override;
    RendererComponent* FlashedBody() const override;

private:
    void StartAttack();
    TweenHandle TurnToVehicle();
    Sequence WindUp();
    void StartCharge();
    void FinishCharge();
    Sequence Recover();
    void SetRushing(bool value);
    void AbandonAttack();

    bool rushing = false;
};

}  // namespace korvex
