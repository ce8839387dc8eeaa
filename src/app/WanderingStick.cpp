#include "app/WanderingStick.h"

#include <algorithm>
#include <cmath>

#include "app/DriverRandom.h"

namespace korvex {

namespace {

// About a standard normal draw: three uniform draws on -1..1 add to a variance of one.
float RoughNormal() { return DriverRandom::Range(-1.0f, 1.0f) + DriverRandom::Range(-1.0f, 1.0f) + DriverRandom::Range(-1.0f, 1.0f); }

}  // namespace

glm::vec2 WanderingStick::Drag(const glm::vec2& wanted, float dt, float strayShare) {
    if (dt <= 0.0f) return stick;
    // A mean-reverting walk: strays of about wanderRadians that fade over wanderSeconds.
    const float memory = std::max(wanderSeconds, 1e-3f);
    stray += -stray * dt / memory + wanderRadians * std::sqrt(2.0f * dt / memory) * RoughNormal();
    stray = std::clamp(stray, -maxStrayRadians, maxStrayRadians);
    const float turn = stray * std::clamp(strayShare, 0.0f, 1.0f);
    const glm::vec2 aim(wanted.x * std::cos(turn) - wanted.y * std::sin(turn),
                        wanted.x * std::sin(turn) + wanted.y * std::cos(turn));
    const float follow = 1.0f - std::exp(-dt / std::max(fingerSeconds, 1e-3f));
    stick += (aim - stick) * follow;
    if (const float reach = glm::length(stick); reach > 1.0f) stick /= reach;
    return stick;
}

}  // namespace korvex
