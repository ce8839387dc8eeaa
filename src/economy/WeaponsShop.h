#pragma once

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"

namespace korvex {

class Transform;

/// A shop's trigger volume in the hub. Driving in with an empty cash stack opens the shop's panel and
/// parks the vehicle; with bills still on the stack it asks the player to bank them first.
class WeaponsShop : public Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    // Authored
    Transform* upgradePlayerPos = nullptr;  // where the vehicle parks
    bool moveToUpgradePos = true;

    // Cells and events
    ScriptableEvent* openPanelEvent = nullptr;
    /// Raised instead while the console's fake interface is on.
    ScriptableEvent* openFakePanelEvent = nullptr;
    ScriptableEvent* stashCashFirst = nullptr;
    BoolScriptableData* fakeUIEnabled = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvex
