#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleMenu.h"

namespace korvex {

class UAConsoleController;

/// The creative console's Dear ImGui window: the entries grouped by menu path as a tree, one widget
/// per value type that reads and writes the entry live, and a button per action (the ones marked
/// `confirm` ask first). Draw it between ImGui::NewFrame and ImGui::Render.
class ConsoleWindow {
public:
    bool open = false;

    /// Draws the window for `console` (a line saying there is none while no play scene is loaded).
    /// Actions pressed this frame are appended to `pressed`; the caller runs them inside a frame.
    void Draw(UAConsoleController* console, std::vector<const ConsoleAction*>& pressed);

private:
    void DrawGroup(UAConsoleController& console, const std::string& path, std::vector<const ConsoleAction*>& pressed);
    void DrawConfirmation(std::vector<const ConsoleAction*>& pressed);
    const ConsoleAction* awaitingConfirmation = nullptr;
};

/// The direct sub-groups of `path` ("" for the top), in menu order, as full paths.
std::vector<std::string> ConsoleSubgroups(const std::string& path);

}  // namespace korvex
