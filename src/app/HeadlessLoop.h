#pragma once
#include <string>

namespace korvex {

/// Runs the engine for a number of frames at the fixed frame time of 1/60 s, with no window and
/// no audio device, so that every run with the same seed is the same run.
class HeadlessLoop {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    /// Runs `frames` frames; returns the summary line ("summary frames=... ...").
    static std::string Run(int frames);
    /// The summary line of the state now.
    static std::string Summary();
};

}  // namespace korvex
