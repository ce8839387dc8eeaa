#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

class Rigidbody;

/// Moves its rigid body onto a target's pose through velocities, each physics step: with both
/// strengths at 1 it arrives in one step; below 1 it lags. Gravity is switched off.
class PhysicsFollower : public Component {
public:
    // Authored tuning
    Ref<GameObject> target;
    /// 0..1: share of the position error closed per step, as strength ^ (step x 90).
    float positionStrength = 1.0f;
    /// 0..1: the same for the rotation error.
    float rotationStrength = 1.0f;

    // Run-time state
    /// The body on this object, found when created.
    Ref<Rigidbody> rb;

    static constexpr float kMaxAngularVelocity = 30.0f;  // radians per second

    void Awake() override;
    void FixedUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
