#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class GameObject;

/// An on/off setting kept in the store as "True"/"False" under `key`: loads it into `cell` as it
/// wakes (`valueWhenAbsent` when nothing is saved; anything but "True"/"False" is logged once and
/// replaced by that value), then saves every change of the cell, whoever makes it, and shows the
/// button face of the current state. Sits on an object that stays active while its panel is hidden.
class SavedSwitch : public Component {
public:
    // Authored
    std::string key;  // the store key, e.g. "Fullscreen"
    bool valueWhenAbsent = false;

    // Cells
    BoolScriptableData* cell = nullptr;

    // Scene references: the button's two faces
    GameObject* onFace = nullptr;
    GameObject* offFace = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Bound to the switch's button.
    void Flip();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool LoadSaved() const;
    void Changed(const bool& on);
    void ShowFaces(bool on);
};

}  // namespace korvex
