#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Joystick;

/// Steers one wheel straight from the stick: full lock (25 degrees) at half deflection, eased in
/// each frame. Finds the scene's joystick when created.
class UpdateTireRotationBasedOnJoystick : public Component {
public:
    // Authored tuning
    /// The scene's stick, taken when created; read through Joystick::instance while empty.
    Ref<Joystick> joystick;
    /// Kept for the scene data; the easing rate is fixed.
    float rotSpeed = 30.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace korvex
