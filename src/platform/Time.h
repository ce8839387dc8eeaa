#pragma once
#include <cstdint>

namespace korvex {

/// Read-only view of the engine's clock for components. Game time is scaled by the time scale;
/// unscaled time is not. During a physics step `DeltaTime` reads the fixed step.
class Time {
public:
    /// Seconds of game time since the previous frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game seconds since the run started.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    /// 1 is normal speed, 0 pauses game time. Never negative.
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// The physics step, 0.02 s.
    static float FixedDeltaTime();
    /// Frames completed since the run started.
    static uint64_t FrameCount();
    /// The longest frame the clock accepts, 0.1 s: a longer frame counts as this.
    static constexpr float kMaxFrameTime = 0.1f;
};

}  // namespace korvex
