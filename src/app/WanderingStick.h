#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// A finger dragging the on-screen stick the way a person does: it strays off the wanted way by an
/// angle that wanders slowly (a smoothed noise from the seeded random source), and it lags behind
/// where it wants to be. Same seed, same drags.
class WanderingStick {
public:
    // Tuning
    float wanderRadians = 0.5f;   // typical stray off the wanted way
    float maxStrayRadians = 1.1f;  // the stray never passes this, so the drag never points backwards
    float wanderSeconds = 1.5f;   // how long a stray lasts (the noise's memory)
    float fingerSeconds = 0.2f;   // the finger's lag behind where it aims

    /// The stick after `dt` seconds of dragging toward `wanted` (direction and reach, length 0..1).
    /// `strayShare` (0..1) scales the stray: 1 out on the road, less when aiming at something close.
    glm::vec2 Drag(const glm::vec2& wanted, float dt, float strayShare = 1.0f);
    /// The finger leaves the screen: the stick is centred at once, the stray wanders on.
    void Lift() { stick = glm::vec2(0.0f); }
    float Stray() const { return stray; }  // radians, current stray off the wanted way

private:
    float stray = 0.0f;
    glm::vec2 stick{0.0f};
};

}  // namespace korvex
