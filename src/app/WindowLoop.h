#pragma once
#include <functional>
#include <string>

typedef union SDL_Event SDL_Event;

namespace korvex {

/// Runs the game in a window: real frame time, or, when a screenshot or a recording is asked for, a
/// fixed 1/60 s per frame for `frames` frames, then a PNG of the last one or the recording.
class WindowLoop {
public:
    struct Settings {
        int frames = 0;               // 0: until the window closes
        std::string screenshotPath;   // empty: no screenshot
        std::string recordFolder;     // empty: no recording; else every frame, the sound and a clip
        int windowWidth = 0;          // points; 0 x 0 fits the window to the screen
        int windowHeight = 0;
        /// Development windows drawn over the interface each frame (the creative console), or empty.
        std::function<void()> drawTools;
    };
    /// Returns the process exit status. A window that cannot open says so in one line (and, on a
    /// player's window, in a message box). Every run but a player's window ends with the summary line.
    static int Run(const Settings& settings);
    /// The window's listener for focus: losing it raises the windowLostFocus event (the pause menu opens).
    static void ForwardFocusLoss(const SDL_Event& event);
};

}  // namespace korvex
