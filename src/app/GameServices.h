#pragma once

namespace korvex {

/// The services every run needs, set up once at start and shut down at exit: the save store,
/// the ad and analytics service, audio, and their frame hooks.
class GameServices {
public:
    /// `silentAudio` for headless runs, which must not need a sound device.
    static void Start(bool silentAudio);
    /// Adds the services' frame hooks (again after an Engine::Reset, which clears hooks).
    static void InstallHooks();
    /// Commits the save and closes the devices.
    static void Stop();
};

}  // namespace korvex
