#pragma once
#include <vector>

#include "console/ConsoleWindow.h"
#include "platform/Component.h"

namespace korvex {

/// What --creative adds: the console window, toggled with F1, and the development keys of the play
/// scene's console. Neither exists without it. Lives outside the scenes.
class CreativeMode : public Component {
public:
    ConsoleWindow window;

    /// F1 toggles the window; the development keys act while the window does not hold the keyboard;
    /// actions pressed in the window run here, inside the frame.
    void Update() override;
    /// The window, for the interface frame of the window loop.
    void DrawWindow();

private:
    std::vector<const ConsoleAction*> pressed;
};

}  // namespace korvex
