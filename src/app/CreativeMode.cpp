#include "app/CreativeMode.h"

#include <imgui.h>

#include "console/UAConsoleController.h"
#include "platform/input/Input.h"

namespace korvex {

namespace {
// A field of the window being typed into keeps its keys from the game.
bool WindowHoldsKeyboard() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard; }
}  // namespace

void CreativeMode::Update() {
    UAConsoleController* console = UAConsoleController::instance;
    std::vector<const ConsoleAction*> toRun;
    toRun.swap(pressed);
    if (console)
        for (const ConsoleAction* action : toRun) (console->*action->run)();
    if (WindowHoldsKeyboard()) return;
    if (Input::Get().KeyDown(SDL_SCANCODE_F1)) window.open = !window.open;
    if (console) console->ApplyDevelopmentKeys();
}

void CreativeMode::DrawWindow() { window.Draw(UAConsoleController::instance, pressed); }

}  // namespace korvex
