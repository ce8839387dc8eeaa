#pragma once
#include "platform/Component.h"

namespace korvex {

/// The "how to drive" hint: stays up until the player first steers (the stick, the keys or a
/// gamepad), then hides its object for the rest of the level.
class DriveHint : public Component {
public:
    /// Stick deflection, 0..1, that counts as steering.
    static constexpr float kMoveThreshold = 0.2f;

    void Update() override;
};

}  // namespace korvex
