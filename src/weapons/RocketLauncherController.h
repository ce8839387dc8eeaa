#pragma once
#include <glm/glm.hpp>

#include "weapons/GunController.h"

namespace korvex {

/// The vehicle's second automatic weapon: the gun's cycle without the turning. It waits T/2, lobs a
/// pooled rocket along one arc (10 m high, 0.5 s) to where a random zombie in range stood, and spawns
/// an explosion there; the next cycle starts when the rocket lands. T comes from the inherited
/// `timeToShootPerLevel` by the rocket damage level. It fires even when the vehicle is out of fuel.
/// A rocket in flight when the launcher is switched off still lands and explodes, but starts nothing.
class RocketLauncherController : public GunController {
public:
    static constexpr float kWaitShareOfCycle = 0.5f;  // of T
    static constexpr float kJumpHeight = 10.0f;       // metres above the straight line
    static constexpr int kJumps = 1;
    static constexpr float kFlightSeconds = 0.5f;

    // ---- Cells (read)
    IntScriptableData* rocketDamageLevel = nullptr;    // indexes timeToShootPerLevel
    IntScriptableData* rocketBoomAreaLevel = nullptr;  // carried; the explosion reads its own cell

protected:
    Sequence Shoot() override;
    void AimAndShoot() override;
    void PlayGunShotSound() override;

private:
    /// Launches at the world point `point`.
    void ShootAndHurt(const glm::vec3& point, int shotCycle);
    void ExplodeMortar(GameObject& rocket, const glm::vec3& point, int shotCycle);
};

}  // namespace korvex
