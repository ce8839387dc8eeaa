#pragma once
#include "platform/Component.h"

namespace korvex {

/// Freezes the game clock for as long as its object is active (the pause menu's panel): the time
/// scale is 0 while open, and closing puts back whatever scale was set before it opened (a tutorial's
/// near-freeze, say), not 1. Something else raising the scale meanwhile is undone each frame.
class GamePause : public Component {
public:
    /// True while it holds the clock.
    bool Pausing() const { return pausing; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float scaleBefore = 1.0f;
    bool pausing = false;
};

}  // namespace korvex
