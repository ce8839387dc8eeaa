#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "cells/StringScriptableData.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class GameObject;

/// The upgrade screens' manager: loads the saved bank and upgrade levels into their shared cells
/// when the game scene is created (so every consumer starts from the stored values), sells the two
/// one-time weapon unlocks for banked cash or a rewarded video, and shows each weapon's panel in
/// its "buy" form until it is bought and in its "upgrade" form after.
class PurchaseManager : public Component {
public:
    static constexpr const char* kGunVideoName = "UnlockGunRV";
    static constexpr const char* kRocketLauncherVideoName = "UnlockRocketLauncherRV";

    // Authored
    int priceToUnlockGun = 0;
    int priceToUnlockRocketLauncher = 0;

    // Scene references: exactly one panel of each pair is shown.
    GameObject* buyGunPanel = nullptr;
    GameObject* gunUpgradePanel = nullptr;
    GameObject* buyRLPanel = nullptr;
    GameObject* upgradeRLPanel = nullptr;
    GameObject* rvButtonGun = nullptr;
    GameObject* rvButtonRL = nullptr;

    // Cells
    IntScriptableData* cashInBank = nullptr;
    IntScriptableData* currentLevelSawUpgradeQuantity = nullptr;
    IntScriptableData* currentLevelSawUpgradeQuality = nullptr;
    IntScriptableData* currentLevelGunUpgradeFireRate = nullptr;
    IntScriptableData* currentLevelGunUpgradeDamage = nullptr;
    IntScriptableData* currentLevelRLDamage = nullptr;
    IntScriptableData* currentLevelRLBoomArea = nullptr;
    IntScriptableData* fuelAmountLevel = nullptr;
    IntScriptableData* fuelRefillLevel = nullptr;
    StringScriptableData* rvName = nullptr;
    BoolScriptableData* adsEnabled = nullptr;
    BoolScriptableData* adsAvailable = nullptr;
    /// The same cell as `watchingRV`.
    BoolScriptableData* currentlyWatchingRV = nullptr;
    BoolScriptableData* watchingRV = nullptr;
    /// Raised when a tap on the gun's or the rocket launcher's price is refused for lack of cash
    /// (after the not-enough-cash sound), for the price's visible cue.
    ActionList<> onGunRefused;
    ActionList<> onRocketLauncherRefused;
    /// The panel openings this component listens to (RefreshOnPanelOpen).
    std::vector<ScriptableEvent*> panelOpenings;

    void Awake() override { LoadPurchaseData(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The video buttons and availability are looked at each time one of these panel openings fires;
    /// the handlers go with this component (a world change reloads the scene, the events stay).
    void RefreshOnPanelOpen(std::initializer_list<ScriptableEvent*> openings);

    /// The buy buttons.
    /// The price buttons: buy for cash, or say that the cash is short. They never start a video.
    void TryToPurchaseGun();
    void TryToPurchaseRL();
    /// The video buttons: the weapon for a rewarded video, when one is ready.
    void TryToPurchaseGunWithRV();
    void TryToPurchaseRLWithRV();
    /// Refresh each buy panel's video button at the end of this frame.
    void CheckRVGun();
    void CheckRVRL();
    void CheckAdsAvailable();
    void OnRewardedVideoAdRewardedEvent(const std::string& reward);

    void LoadPurchaseData();
    void RequiredReferences(ReferenceCheck& check) const override;
    /// The panels of both weapons after their saved unlock flags (what loading does first; the
    /// scene calls it again once it has handed over the panels).
    void ShowWeaponPanels();

private:
    /// The eight level cells in the order of their saved keys.
    std::array<IntScriptableData*, 8> LevelCells() const;
    void TryToPurchase(int price, ActionList<>& refused, void (PurchaseManager::*unlock)());
    void OfferVideo(const char* videoName);
    void UnlockGun();
    void UnlockRocketLauncher();
    void UpgradedGun();
    void UpgradedRocketLauncher();
    Sequence RefreshVideoButton(GameObject* button, int price);
};

}  // namespace korvex
