#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

/// Turns the front wheels with the driving controller's steering angle (at most 30 degrees either
/// way) and spins every wheel with the body's speed. Each frame; reads the driving controller's
/// `instance` (no steering and no spin without one).
class TireController : public Component {
public:
    // Authored tuning
    /// Parents of the front wheels; they take the steering angle as their local heading.
    std::vector<Ref<GameObject>> frontTireContainers;
    /// Every wheel; each spins about its local x axis.
    std::vector<Ref<GameObject>> actualWheels;
    /// Degrees per second the front wheels turn toward the steering angle.
    float turningRate = 300.0f;

    /// The front wheels' heading, degrees, for a driving steering angle (clamped to +-30).
    static float FrontWheelAngle(float steeringAngle);

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
