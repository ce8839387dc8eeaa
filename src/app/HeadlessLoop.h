#pragma once
#include <string>

#include "app/SoundCapture.h"

namespace korvex {

/// Runs the engine for a number of frames at the fixed frame time of 1/60 s, with no window and
/// no sound card (at most a loopback mix, for a capture), so that every run with the same seed is
/// the same run.
class HeadlessLoop {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    /// Runs `frames` frames; returns the summary line ("summary frames=... ...").
    /// With `capture`, each frame's sound goes into it. A replay runs its recorded frames instead, each
    /// of its recorded length; a recording is told each frame.
    static std::string Run(int frames, SoundCapture* capture = nullptr);
    /// The summary line of the state now.
    static std::string Summary();
};

}  // namespace korvex
