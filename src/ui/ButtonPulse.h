#pragma once
#include "platform/Component.h"

namespace korvex {

/// A button's idle animation: it swells and shrinks about its own scale, on game time, so it slows
/// with the time scale. `speed` multiplies the rate (the tutorial raises it to keep the pulse
/// visible while the game is frozen).
class ButtonPulse : public Component {
public:
    // Authored
    float cyclesPerSecond = 1.2f;
    float amplitude = 0.08f;  // share of the scale added at the peak
    float speed = 1.0f;       // animation speed multiplier

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float phase = 0.0f;  // cycles, 0..1
    float baseScale = 1.0f;
};

}  // namespace korvex
