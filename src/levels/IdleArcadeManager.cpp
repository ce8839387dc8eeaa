/*
 * Restores the saved cash into the tiles' cell on Awake and, as a separate authoring step, numbers
 * the tiles.
 */
#include "levels/IdleArcadeManager.h"

#include <climits>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "levels/SceneComponents.h"
#include "levels/Unlock_Tile.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void IdleArcadeManager::Awake() {
    const KeyValueStore& store = KeyValueStore::Instance();
    // Without a stored key the cell keeps the value it already has, rather than dropping to 0.
    if (!cashCollected || !store.HasKey(SaveKeys::kCash)) return;
    if (cashLoadedElsewhere) {
        Log::Write("IdleArcadeManager: the tiles are paid from a cell with its own saved key; the stored \"" +
                   std::string(SaveKeys::kCash) + "\" is ignored");
        return;
    }
    cashCollected->SetValue(
            SavedNumbers::ReadInt(store, SaveKeys::kCash, 0, INT_MAX, "IdleArcadeManager"));
}

// Each call renumbers from 0 over existing IDs, so a tile created among the others shifts the IDs
// after it.
void IdleArcadeManager::AddIdentifiersToAllBuySections() {
    int index = 0;
    for (Unlock_Tile* tile : FindSceneComponents<Unlock_Tile>(gameObject().GetScene(), false))
        tile->ID = std::to_string(index++);
}

void IdleArcadeManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("cashCollected", cashCollected);
}

}  // namespace korvex
