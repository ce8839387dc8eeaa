#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class GameObject;

/// The haptics on/off button: loads the saved setting into the cell when created and flips it,
/// saving it and swapping the button's two faces, on each press.
class ToggleHaptics : public Component {
public:
    BoolScriptableData* hapticsOn = nullptr;
    GameObject* hapticsOnImage = nullptr;
    GameObject* hapticsOffImage = nullptr;

    void Awake() override;
    /// Bound to the button (it shares the sound button's operation name).
    void ToggleSoundNow();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void ShowFaces(bool on);
};

}  // namespace korvex
