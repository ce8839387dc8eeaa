#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/StringScriptableData.h"
#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

class FillImage;
class GameObject;
class TextLabel;
class UiButton;
class UiImage;

/// Chooses the effect played after a purchase.
enum class UpgradeType { Saws = 0, Gun = 1, RocketLauncher = 2, Vehicle = 3 };

/// One level-by-level upgrade on the upgrade screen: shows the level and the next level's price,
/// buys the next level for banked cash or for a rewarded video, and writes the new level to the
/// store and to the upgrade's level cell (whose consumers react on their own).
///
/// `prices[n]` is the price of going from level n to n + 1: N prices allow N - 1 purchases and the
/// last entry is never charged. A level outside the list (a hand-edited save, the console) is read
/// as the nearest end of the list, with one log line; one price or none means nothing to buy.
class UpgradeButtonController : public Component {
public:
    // Authored
    std::vector<int> prices;
    std::string upgradePlayerPrefName;  // store key of the level
    UpgradeType upgradeType = UpgradeType::Saws;
    glm::vec4 priceImageEnoughCash{0.25f, 0.75f, 0.3f, 1.0f};
    glm::vec4 priceImageNotEnoughCash{0.55f, 0.3f, 0.3f, 1.0f};

    // Scene references
    UiButton* rvButton = nullptr;
    TextLabel* upgradeLevelText = nullptr;
    TextLabel* priceText = nullptr;
    GameObject* maxedOut = nullptr;
    UiImage* priceImage = nullptr;
    /// Its parent is hidden once the meter is full.
    FillImage* upgradeButtonMeterFill = nullptr;

    // Cells and events
    IntScriptableData* cashInBank = nullptr;
    /// The level, from 0; its name also names the upgrade's rewarded video.
    IntScriptableData* upgradeLevel = nullptr;
    StringScriptableData* rvName = nullptr;
    BoolScriptableData* adsEnabled = nullptr;
    BoolScriptableData* adsAvailable = nullptr;
    /// The same cell as `watchingRV`: while true a purchase is free.
    BoolScriptableData* currentlyWatchingRV = nullptr;
    BoolScriptableData* watchingRV = nullptr;
    /// Raised when this upgrade's video paid out; the scene binds it to this button's
    /// TryToPurchaseUpgrade and to nothing else.
    ActionList<> upgradeEvent;
    /// Raised after each level is registered, for consumers that do not watch the level cell
    /// (the vehicle's rebuild after a capacity level).
    ActionList<> onLevelBought;
    /// Raised when a tap on the price is refused for lack of cash (after the not-enough-cash
    /// sound), for the price's visible cue.
    ActionList<> onRefused;

    // Run-time state
    std::string uniqueRVName;  // the analytics name of the last level

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The buy button: buys for cash, or says that the cash is short; it never starts a video.
    /// Also what `upgradeEvent` runs after a video.
    void TryToPurchaseUpgrade();
    void TryToPurchaseUpgradeWithRV();
    void UpgradeWithRV();
    void ChangeUpgradePlayerPrefsName(const std::string& newName);
    /// Replaces the price list; an active button shows the new list at once.
    void ChangePrices(const std::vector<int>& newPrices);

    /// The level as the price list reads it: within 0 .. prices.size() - 1.
    int Level() const;
    bool MaxedOut() const;
    /// The price of the next level; 0 when maxed out.
    int NextPrice() const;

    /// Shows or hides the video button and reports the offer under `uniqueRVName` while ads are on.
    void CheckRV();
    void SetUpgradeButtonText();
    void UpdateMeter();
    void OnRewardedVideoAdRewardedEvent(const std::string& reward);

private:
    /// Colours the price by whether the bank can pay it now.
    void ShowAffordability();
    /// The price colour and the video button, without reporting an offer.
    void ShowVideoButton();
    void CashChanged(const int& cash);
    void RegisterUpgrade();
    void UpgradedCarFX();
    void PlayVideo();
    std::string VideoName() const;
    std::string AnalyticsName(int levelNumber) const;

    mutable int loggedOutOfRange = -1;  // the out-of-list level already logged
};

}  // namespace korvex
