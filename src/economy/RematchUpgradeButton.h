#pragma once

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class GameObject;
class TextLabel;
class UiButton;

/// The end game's cash sink: sharper saws, bought level after level at a price that grows with each
/// level, each level adding to every saw hit's damage at once. Shown only once every boss world is
/// cleared; its price label is named "Amount", as in the shops.
class RematchUpgradeButton : public Component {
public:
    // Authored
    /// Number of worlds with a boss (LevelManager's maxLevels).
    int maxLevels = 10;
    /// Price of the first level, cash.
    int basePrice = 0;
    /// Factor on the price per level owned (above 1).
    float priceGrowth = 1.0f;
    /// What is shown and hidden: the button and its labels.
    GameObject* holder = nullptr;
    UiButton* button = nullptr;
    /// "Sharper Saws N": the level the next purchase buys.
    TextLabel* title = nullptr;
    /// The price, digits only.
    TextLabel* amount = nullptr;

    // Cells
    IntScriptableData* levelsUnlocked = nullptr;
    IntScriptableData* cashInBank = nullptr;

    void OnEnable() override;
    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// The price of the next level with `owned` levels bought; saturates at the largest int.
    int PriceFor(int owned) const;
    /// Buys the next level when the bank holds its price; does nothing otherwise.
    void Buy();
    /// Shows or hides the button and writes its labels from the save and the bank.
    void Refresh();
};

}  // namespace korvex
