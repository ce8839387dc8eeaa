#pragma once
#include <SDL_scancode.h>

#include "platform/Component.h"

namespace korvex {

class UiScreen;

/// Opens a hidden panel, or closes a shown one, when its key goes down: the keyboard's way to a
/// menu that a button also opens. Sits on an object that stays active while the panel is hidden.
class ScreenHotkey : public Component {
public:
    // Scene references
    UiScreen* screen = nullptr;

    // Authored
    SDL_Scancode key = SDL_SCANCODE_ESCAPE;

    void Update() override;
};

}  // namespace korvex
