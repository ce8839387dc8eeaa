#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/StringScriptableData.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "vehicle/KorvexController.h"

namespace korvex {

class GameObject;
class TextLabel;
class UiImage;

/// One vehicle of the garage row. A locked item is bought for banked cash or unlocked by
/// `amountOfRVsToUnlock` rewarded videos (the count survives restarts); an unlocked item is equipped
/// with its main button, and exactly one item of the row shows as equipped. Unlocking equips at once.
class SelectPurchaseButtonController : public Component {
public:
    // Authored
    /// The item's store key (int 1 = unlocked); also its video's name and its counter's key suffix.
    std::string playerPrefsName;
    KorvexController::VehicleType vehicleType = KorvexController::VehicleType::Car;
    /// The free default vehicle: unlocked whatever the store says.
    bool overrideUnlocked = false;
    int priceToUnlock = 0;
    int amountOfRVsToUnlock = 3;
    glm::vec4 priceImageEnoughCash{0.25f, 0.75f, 0.3f, 1.0f};
    glm::vec4 priceImageNotEnoughCash{0.55f, 0.3f, 0.3f, 1.0f};

    // Scene references
    TextLabel* timesWatchedRVText = nullptr;  // "watched/needed"
    GameObject* amountOfRVsToUnlockGO = nullptr;
    GameObject* price = nullptr;
    UiImage* priceImage = nullptr;
    GameObject* equipButton = nullptr;
    GameObject* equippedButton = nullptr;
    GameObject* rvButton = nullptr;
    /// Every item of the row, this one included.
    std::vector<SelectPurchaseButtonController*> selectPurchaseButtonControllers;
    /// Raised when this item is equipped; the scene binds the vehicle's EquipCar, EquipBike or
    /// EquipFlyingCar.
    ActionList<> eventOnEquip;
    /// Raised when a tap on the price is refused for lack of cash (after the not-enough-cash
    /// sound), for the price's visible cue.
    ActionList<> onRefused;
    /// Raised when the video button is tapped while no video is ready, for its visible cue.
    ActionList<> onNoVideo;

    // Cells
    IntScriptableData* cashInBank = nullptr;
    StringScriptableData* rvName = nullptr;
    BoolScriptableData* adsEnabled = nullptr;
    BoolScriptableData* adsAvailable = nullptr;
    BoolScriptableData* currentlyWatchingRV = nullptr;  // the same cell as watchingRV
    BoolScriptableData* watchingRV = nullptr;

    // Run-time state
    bool unlocked = false;
    int timesWatchedRV = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The main button: equips an unlocked item, else buys it for cash or says that the cash is
    /// short; it never starts a video.
    void Select();
    /// The watch-video button: plays the item's video when one is ready, else says so.
    void TryToPurchaseUpgradeWithRV();
    /// Shows the item as not equipped.
    void UnEquip();
    bool Equipped() const { return equipped; }

    void CheckEquipped(KorvexController::VehicleType equippedType);
    void CheckRV();
    void OnRewardedVideoAdRewardedEvent(const std::string& reward);

private:
    void UpdateRVsWatchedText();
    void WatchedAnRv();
    void Unlock();
    void TryToPurchaseToUnlock();
    void PurchaseAndUnlock();
    void Equip();
    void SetUIEquipped();
    void SetUIUnequipped();
    void PlayVideo();
    void CashChanged(const int& cash);

    bool equipped = false;
};

}  // namespace korvex
