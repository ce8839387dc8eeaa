#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "weapons/UpgradeListIndex.h"

namespace korvex {

class DetectZombiesWithinGunRange;
class GameObject;
class Transform;

/// The vehicle's automatic turret. While active it runs one firing cycle after another: wait T/3,
/// pick a random zombie of the gun-range list, turn to it in T/2, fire one pooled bullet that flies
/// at 150 m/s to where the zombie stood, and on arrival apply one gun hit (the zombie works out the
/// damage). The next cycle starts when the bullet lands, so one bullet is in flight at a time. No
/// shot while the vehicle is out of fuel; with nothing in range it swings back to its rest pose.
/// T comes from `timeToShootPerLevel` by the fire-rate level. Base of RocketLauncherController.
///
/// Cycles are numbered: each activation starts a fresh one and every step of an older cycle that is
/// still pending (an aim, a bullet in flight) finds itself stale and starts nothing, so a gun has at
/// most one cycle running however often it is switched off and on. Bullets in flight when the gun is
/// destroyed go back to the pool without their completion.
class GunController : public Component {
public:
    static constexpr float kWaitShareOfCycle = 1.0f / 3.0f;  // of T, before a target is picked
    static constexpr float kAimShareOfCycle = 0.5f;          // of T, turning to the target
    static constexpr float kReturnToRestSeconds = 0.2f;
    static constexpr float kBulletSpeed = 150.0f;             // metres per second

    // ---- Authored
    /// Base cycle time T per fire-rate level, seconds (0 is allowed: one cycle per frame).
    std::vector<float> timeToShootPerLevel;
    DetectZombiesWithinGunRange* detectZombiesWithinGunRange = nullptr;
    /// The rotating part that aims.
    Transform* gun = nullptr;
    /// Template path of the pooled bullet (the launcher's rocket).
    std::string bullet;
    /// Reference whose local rotation (next to `gun`) is the rest pose.
    Transform* pivotRestPos = nullptr;
    /// Added to the target's position for the aim, the bullet's end point and the hit effect, metres.
    glm::vec3 shootOffset{0.0f};
    /// One visual model per damage level, each with a child named "Bullet Spawn Pos".
    std::vector<Ref<GameObject>> gunVisuals;

    // ---- Cells (read)
    IntScriptableData* fireRateLevel = nullptr;    // indexes timeToShootPerLevel
    IntScriptableData* fireDamageLevel = nullptr;  // indexes gunVisuals
    BoolScriptableData* outOfFuel = nullptr;
    FloatScriptableData* gunScale = nullptr;       // uniform scale of the weapon

    // ---- Run-time state
    /// The muzzle of the shown visual; found again by UpdateGunVisuals.
    Transform* spawnPos = nullptr;
    /// Number of the running cycle; steps of any other number are stale.
    int cycle = 0;
    /// Cycles started since creation.
    int cyclesStarted = 0;
    /// Bullets fired, and zombies their hits killed.
    int shotsFired = 0;
    int kills = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Shows the visual model of the current damage level, hides the others, re-finds `spawnPos`.
    void UpdateGunVisuals();
    /// Local scale = (1, 1, 1) times the `gunScale` cell.
    void ChangeScale();

protected:
    /// One firing cycle as a timed sequence.
    virtual Sequence Shoot();
    virtual void AimAndShoot();
    void ShootAndHurt(Ref<GameObject> target, int shotCycle);
    virtual void PlayGunShotSound();
    void HurtZombie(Ref<GameObject> target, GameObject& bulletObject, int shotCycle);

    /// Schedules a new cycle (its first step waits), when the gun is active in the scene.
    void StartNewCycle();
    bool IsCurrent(int shotCycle) const;
    /// T for the level held by `level`, clamped into timeToShootPerLevel; negative when none is authored.
    float CycleSeconds(const IntScriptableData* level);
    /// A random listed entry, which may read empty (a zombie destroyed but not yet pruned). Stops every
    /// tween on `gun` first. Call only with a non-empty list.
    Ref<GameObject> PickTarget();
    bool NothingInRange() const;
    /// Takes a projectile from the pool at the muzzle and remembers it until it lands.
    GameObject* TakeProjectile();
    /// Gives a landed projectile back to the pool.
    void ReturnProjectile(GameObject& projectile);
    glm::vec3 MuzzlePosition() const;

private:
    /// Projectiles taken and not yet returned.
    std::vector<Ref<GameObject>> inFlight;
    UpgradeListIndex rateIndex;
    UpgradeListIndex visualIndex;
    bool reportedNoBullet = false;
    bool reportedNoMuzzle = false;
};

}  // namespace korvex
