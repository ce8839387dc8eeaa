#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class GameObject;

/// The sound on/off button: loads the saved setting into the cell when created (on, and saved,
/// when nothing is saved yet) and flips it on each press, saving it and swapping the two faces.
class ToggleSound : public Component {
public:
    // Cells
    BoolScriptableData* soundOn = nullptr;

    // Authored: the button's two faces
    GameObject* soundOnImage = nullptr;
    GameObject* soundOffImage = nullptr;

    void Awake() override;
    /// Bound to the button.
    void ToggleSoundNow();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void ShowFaces(bool on);
};

}  // namespace korvex
