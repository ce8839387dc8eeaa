#pragma once

namespace korvex {

/// How the autopilot answers the screens that wait for a tap, as a player does: a tutorial panel on
/// the screen gets a tap on its card after a moment's reading (the home step a press of the home
/// button it points at), and the offline-earnings screen gets its Collect button pressed. Reading time runs
/// in real seconds, since the game is frozen meanwhile.
class AutopilotTutorial {
public:
    // Tuning
    float readSeconds = 1.0f;   // real seconds a panel is read before the tap
    float lookSeconds = 0.25f;  // real seconds between looks at the screen

    /// Call once a frame. True while it is answering a screen (the driver should wait).
    bool Update();

private:
    bool LookForWaitingScreen();

    float lookTimer = 0.0f;
    float readFor = 0.0f;
    bool screenWaiting = false;
};

}  // namespace korvex
