#pragma once
#include <string>

#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "cells/StringScriptableData.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class GameObject;
class TextLabel;

/// The rewarded-video pickup offer: describes the boost of the pickup the vehicle touched, gives
/// the first one of each kind for free and later ones for a rewarded video. One per scene.
///
/// An offer opens with SetCurrentBoostType and closes with its first grant or with ScreenClosed;
/// a closed offer grants nothing, so a second press or a reward that arrives after the screen
/// closed gives no second boost.
class RVCollectibleController : public Component {
public:
    enum class BoostType { Speed = 0, AutoBank = 1, InstantCash = 2, MoneyMagnet = 3 };

    /// What the screen says, the video identifier and the saved-key name of one kind.
    struct BoostInfo {
        const char* name;  // "Speed", ...: suffix of its "SeenBefore" key
        const char* screenText;
        const char* videoIdentifier;
    };
    /// The kind's entry, or nullptr for a value outside the enumeration.
    static const BoostInfo* InfoOf(BoostType type);

    static RVCollectibleController* instance;

    /// What instant cash banks where no per-world amount is authored.
    static constexpr int kInstantCashAmount = 1000;
    static constexpr const char* kDefaultRvName = "RVPickup";

    // Authored tuning
    std::string rvNameString = kDefaultRvName;  // this controller's video identifier, set per kind
    /// Cash the instant-cash pickup banks, by world index (the `currentLevel` cell): later worlds pay
    /// more. Empty: kInstantCashAmount everywhere; a world past the list takes its last entry.
    std::vector<int> instantCashByWorld;

    // Scene references
    TextLabel* description = nullptr;
    GameObject* freeButton = nullptr;
    GameObject* rvEnabledButton = nullptr;

    // Cells and events
    StringScriptableData* rvName = nullptr;
    BoolScriptableData* adsAvailable = nullptr;
    BoolScriptableData* currentlyWatchingRV = nullptr;
    IntScriptableData* cashInBank = nullptr;
    IntScriptableData* currentLevel = nullptr;  // zero-based world index; none reads as world 0
    ScriptableEvent* initiateRVPickupBoost = nullptr;
    ScriptableEvent* closeRVPickupScreen = nullptr;

    // Run-time state
    BoostType currentBoostType = BoostType::Speed;  // written by the vehicle controller
    bool offerOpen = false;                         // a pickup screen is up and has granted nothing yet
    mutable bool reportedWorld = false;             // a world past `instantCashByWorld` was logged

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The vehicle controller has just set `currentBoostType`: opens the offer for that kind.
    void SetCurrentBoostType();
    /// What instant cash banks in the current world.
    int InstantCashAmount() const;
    /// Bound to the free button.
    void CollectForFree();
    /// Bound to the video button: plays a rewarded video named `rvNameString`.
    void WatchRVForPickup();
    /// Starts the availability check.
    void CheckRV();
    void OnRewardedVideoAdRewardedEvent(const std::string& reward);
    /// Bound to the close event: whatever closed the screen, the offer is over.
    void ScreenClosed();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence WaitAndCheck();
    void GrantBoost(BoostType type);
};

}  // namespace korvex
