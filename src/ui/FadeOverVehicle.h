#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// On a world-space label (a sign, a price tag): fades the label's canvas while it would cover the
/// player's vehicle on screen, and back when the vehicle has moved clear, so the car stays visible.
class FadeOverVehicle : public Component {
public:
    // Authored
    float coveringAlpha = 0.25f;  // 0..1, the label's alpha while over the vehicle
    float fadeSpeed = 4.0f;       // alpha per second
    float clearance = 40.0f;      // reference pixels around the label that still count as covering

    /// True when the vehicle's screen point lies within the label's bounds grown by `margin` pixels.
    static bool Covers(const glm::vec2& low, const glm::vec2& high, const glm::vec2& vehicle, float margin);

    void LateUpdate() override;
};

}  // namespace korvex
