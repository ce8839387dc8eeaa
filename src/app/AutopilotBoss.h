#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "platform/Object.h"

namespace korvex {

class BossController;

/// How the autopilot fights a boss, as a player does once it has appeared: it drives the saws into
/// the limbs not yet flashing (the nearest first), and when the boss raises its arms for a slam
/// close by, it drives out of the reach of the slam until the blow has landed.
class AutopilotBoss {
public:
    // Tuning
    float fleeMargin = 6.0f;      // metres beyond the slam's reach it keeps while the arms rise
    float fleeDistance = 18.0f;   // metres it heads away from the slam point
    float waitDistance = 14.0f;   // metres from the boss it circles while every limb is being hit

    /// True while a boss is in play (seen on the screen); looks the boss up when it has none.
    bool Fighting();
    /// Where to drive now, with the car at `car`; nothing when no boss found by `Fighting` is in play.
    std::optional<glm::vec3> Target(const glm::vec3& car);

private:
    /// The boss in play; `lookUp` searches the scene (a walk over every object) when none is known.
    BossController* Boss(bool lookUp);
    std::optional<glm::vec3> FleeFromSlam(BossController& boss, const glm::vec3& car) const;

    Ref<BossController> boss;
};

}  // namespace korvex
