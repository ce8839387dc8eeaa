#pragma once

namespace korvex {

/// How the autopilot looks at the daily missions, once, as a new player does: after
/// `lookAfterSeconds` of game time it presses the HUD's missions button, reads the panel for
/// `readSeconds` and closes it with the panel's close button. It only presses visible, interactable
/// buttons; a run that never shows the button never opens the panel.
class AutopilotMissions {
public:
    // Tuning
    float lookAfterSeconds = 15.0f;  // game seconds since the launch
    float readSeconds = 4.0f;        // game seconds the panel stays open

    /// Called each frame by the autopilot.
    void Update();

private:
    enum class Step { Waiting, Reading, Done };

    Step step = Step::Waiting;
    double openedAt = 0.0;  // game time of the press that opened the panel
};

}  // namespace korvex
