#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// Loads the hub tiles' cash cell when the scene is created and numbers the tiles.
class IdleArcadeManager : public Component {
public:
    // Cells
    /// The cash the tiles are paid from; set from the store's "Cash" only when that key exists.
    IntScriptableData* cashCollected = nullptr;
    /// The cell is loaded from its own key by its owner (the bank from "CashInBank"): a stored "Cash"
    /// is then ignored, logged, instead of overwriting it.
    bool cashLoadedElsewhere = false;

    void Awake() override;

    /// An authoring step: gives every Unlock_Tile of this scene, active or not, its position in
    /// creation order ("0", "1", ...) as its ID.
    void AddIdentifiersToAllBuySections();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
