#pragma once

namespace korvex {

/// Plugs the current AudioDevice into the engine: at the start of every frame (Input phase) the
/// device advances by the frame's unscaled time, and `Engine::Reset` stops every voice and clears the
/// device's bookkeeping (the device itself stays open). Safe to call any number of times; every
/// AudioSource calls it when it awakes.
class AudioSystem {
public:
    static void Install();
};

}  // namespace korvex
