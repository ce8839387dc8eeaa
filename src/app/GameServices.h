#pragma once

namespace korvex {

/// The services every run needs, set up once at start and shut down at exit: the save store,
/// the ad and analytics service, audio, and their frame hooks.
enum class SoundOutput {
    Silent,    // headless runs, which must not need a sound device
    Speakers,  // the system's sound device
    Mix,       // into memory, for a recording (AudioDevice::RenderMix)
};

class GameServices {
public:
    static void Start(SoundOutput sound);
    /// Adds the services' frame hooks (again after an Engine::Reset, which clears hooks).
    static void InstallHooks();
    /// What quitting and starting the game again renews, the devices aside: a save on disk is closed
    /// and opened again from its file (one in memory stays as it is), the ad service starts over, and
    /// the frame hooks come back. Call after Engine::Reset.
    static void Relaunch();
    /// Commits the save and closes the devices.
    static void Stop();
};

}  // namespace korvex
