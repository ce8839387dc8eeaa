#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class UiScreen;

/// Opens a hidden panel, or closes a shown one, when its key or gamepad button goes down: the keyboard's way to a
/// menu that a button also opens. Sits on an object that stays active while the panel is hidden.
/// One press reaches one panel: while a panel of `yieldTo` is up (or still closing), the key leaves
/// this one alone, so Escape on an open mission list closes the list and opens nothing.
class ScreenHotkey : public Component {
public:
    // Scene references
    UiScreen* screen = nullptr;
    std::vector<UiScreen*> yieldTo;  // panels above this one that take the key first

    // Cells
    /// Optional: while true the key does not open the panel (the loading screen covers it); it still closes it.
    BoolScriptableData* keptShutWhile = nullptr;

    // Authored
    SDL_Scancode key = SDL_SCANCODE_ESCAPE;
    SDL_GameControllerButton gamepadButton = SDL_CONTROLLER_BUTTON_START;
    bool opens = true;  // false: the key only closes the shown panel

    void Update() override;
};

}  // namespace korvex
