/*
 * Toggles a panel when its key or gamepad button goes down, unless a panel in yieldTo is still
 * active.
 */
#include "ui/ScreenHotkey.h"

#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

void ScreenHotkey::Update() {
    const Input& input = Input::Get();
    if (!screen || !(input.KeyDown(key) || input.GamepadButtonDown(gamepadButton))) return;
    for (const UiScreen* above : yieldTo)
        if (above && above->gameObject().ActiveInHierarchy()) return;
    // Hiding is decided first, so neither opens nor keptShutWhile can block closing.
    if (screen->IsShown())
        screen->Hide();
    else if (opens && !(keptShutWhile && keptShutWhile->Value()))
        screen->Show();
}

}  // namespace korvex
