#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// Keeps the game window's fullscreen state and the `fullscreen` cell together: a change of the cell
/// (the pause menu's switch, the saved setting as it loads) switches the window, and F11, which the
/// window handles itself, writes the cell back. Without a window (headless) only the cell changes.
class WindowFullscreen : public Component {
public:
    // Cells
    BoolScriptableData* fullscreen = nullptr;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Changed(const bool& on);
};

}  // namespace korvex
