#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;
class TextLabel;

/// The part of the console's fake interface that sits in the world: while `fakeUIEnabled` is on, the
/// objects in `disableWhenFakeUIEnabled` are put away and `weaponsText` reads "Upgrades". Checked when
/// created, and again whenever the switch turns on (a staged or live console change).
class DeactivateIfFakeUICreative : public Component {
public:
    static constexpr const char* kFakeWeaponsText = "Upgrades";

    BoolScriptableData* fakeUIEnabled = nullptr;
    std::vector<Ref<GameObject>> disableWhenFakeUIEnabled;
    /// World-space label of the weapons shop.
    Ref<TextLabel> weaponsText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Changed(const bool& on);
    void Apply();
};

}  // namespace korvex
