#include "ui/ScreenHotkey.h"

#include "platform/input/Input.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

void ScreenHotkey::Update() {
    const Input& input = Input::Get();
    if (!screen || !(input.KeyDown(key) || input.GamepadButtonDown(gamepadButton))) return;
    if (screen->IsShown())
        screen->Hide();
    else if (!(keptShutWhile && keptShutWhile->Value()))
        screen->Show();
}

}  // namespace korvex
