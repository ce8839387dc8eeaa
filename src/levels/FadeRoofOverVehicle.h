#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// On a roof the vehicle can drive under (a canopy, a shelter): while the player's vehicle is under
/// it, fades the roof's own material to `fadedAlpha` so the car stays in sight, and back to opaque
/// once it has left. Needs a renderer on the same object.
class FadeRoofOverVehicle : public Component {
public:
    // Authored
    /// Metres: half the roof's footprint along its object's local X and Z, about its origin.
    glm::vec2 halfFootprint{1.0f};
    /// Metres above the object's origin: a vehicle below this height inside the footprint is under.
    float underside = 3.0f;
    float fadedAlpha = 0.3f;  // 0..1, the roof's alpha while the vehicle is under it
    float fadeSpeed = 3.0f;   // alpha per second

    // Run-time state
    float alpha = 1.0f;  // 0..1, as last written to the material

    /// True when `local` (a point in the roof object's space) lies under the roof.
    bool Covers(const glm::vec3& local) const;

    void LateUpdate() override;
};

}  // namespace korvex
