#pragma once
#include "platform/Component.h"

namespace korvex {

class Animator;

/// The flying car's hover: while its animation state machine is switched on with the bool
/// parameter "Flying" set, the object floats above its resting height and bobs; otherwise it rests.
class FlyingHover : public Component {
public:
    // Authored tuning
    Animator* animator = nullptr;  // found on this object when left empty
    float hoverHeight = 0.6f;      // metres above the resting height
    float amplitude = 0.12f;       // metres of bob either way
    float cyclesPerSecond = 0.8f;

    // Run-time state
    float restingHeight = 0.0f;  // local y when created
    float phase = 0.0f;          // cycles

    void Awake() override;
    void Update() override;
    bool IsFlying() const;
};

}  // namespace korvex
