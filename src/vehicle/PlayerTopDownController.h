#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Animator;
class Joystick;
class Rigidbody;

/// A plain walking controller: each physics step the facing moves a fixed share toward the stick
/// direction and the body walks along it at `speed` times the stick's deflection.
class PlayerTopDownController : public Component {
public:
    /// The animation parameter the walk speed goes to.
    static constexpr std::string_view Velocity = "Velocity";

    // Authored tuning
    /// The stick; when empty, the scene's Joystick::instance.
    Ref<Joystick> joystick;
    float speed = 0.0f;  // metres per second at full deflection
    /// Share (0..1) of the way toward the stick direction the facing moves each step.
    float smoothRotationSpeed = 0.1f;
    Ref<Rigidbody> rb;

    // Run-time state
    /// Found among the object's children when it starts.
    Ref<Animator> animator;
    bool canWalk = true;

    void SetCanWalk();
    /// Stops: parameter 0, horizontal velocity zero.
    void SetCantWalk();

    void Start() override;
    void FixedUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void SetVelocityParameter(float value);
};

}  // namespace korvex
