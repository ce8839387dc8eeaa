/*
 * Runs one item of the vehicle row from locked to unlocked to equipped. Cash and rewarded videos
 * are two ways into the same Unlock, which saves the flag and goes straight on to Equip. Equip
 * saves the choice, resets the other items of the row and then raises the event that the scene
 * listens to. A video's reward comes back through the ad service to the enabled items, and the
 * shared `rvName` cell tells which of them started it. Awake must set `unlocked` first, since both
 * the button states and CheckRV depend on it.
 */
#include "economy/SelectPurchaseButtonController.h"

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "economy/SavedFlags.h"
#include "economy/ShopContext.h"
#include "economy/UpgradeEffects.h"
#include "feedback/SFXManager.h"
#include "platform/GameObject.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace korvex {

namespace {
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void SelectPurchaseButtonController::Awake() {
    unlocked = overrideUnlocked || SavedFlags::IsOne(KeyValueStore::Instance(), playerPrefsName);
    CheckEquipped(KorvexController::instance ? KorvexController::instance->currentVehicleType
                                             : KorvexController::VehicleType::Car);
}

void SelectPurchaseButtonController::OnEnable() {
    // Read again at each enable, so the label and the next reward start from the saved count.
    timesWatchedRV = KeyValueStore::Instance().GetInt(SaveKeys::TimesWatchedRewardedVideoKey(playerPrefsName));
    UpdateRVsWatchedText();
    AdService::Instance().AddRewardEarnedHandler(
        this, [this](const std::string& reward) { OnRewardedVideoAdRewardedEvent(reward); });
    // Sets the price colour for the current cash; CashChanged keeps it right from then on.
    CheckRV();
    // Another purchase, a stash or a reward while the garage is open changes what is affordable.
    if (cashInBank) cashInBank->OnValueChange.Add(this, &SelectPurchaseButtonController::CashChanged);
}

void SelectPurchaseButtonController::OnDisable() {
    // The handler captures `this`, so it is taken off whenever the item is disabled.
    AdService::Instance().RemoveRewardEarnedHandler(this);
    if (cashInBank) cashInBank->OnValueChange.Remove(this, &SelectPurchaseButtonController::CashChanged);
}

void SelectPurchaseButtonController::CashChanged(const int& cash) {
    // Cash equal to the price is enough, as in TryToPurchaseToUnlock: at a price of 500, 499 shows
    // as short and 500 as affordable.
    if (priceImage) priceImage->SetColor(cash < priceToUnlock ? priceImageNotEnoughCash : priceImageEnoughCash);
}

// Changes only what the item shows: nothing is saved and `eventOnEquip` isn't raised, unlike
// Equip.
void SelectPurchaseButtonController::CheckEquipped(KorvexController::VehicleType equippedType) {
    if (equippedType == vehicleType)
        SetUIEquipped();
    else
        SetUIUnequipped();
}

void SelectPurchaseButtonController::CheckRV() {
    if (!unlocked) {
        const bool offer = IsOn(adsEnabled);
        Show(rvButton, offer);
        if (offer) ShopContext::SuggestVideo(playerPrefsName);
    }
    if (priceImage) {
        const int cash = cashInBank ? cashInBank->Value() : 0;
        priceImage->SetColor(cash < priceToUnlock ? priceImageNotEnoughCash : priceImageEnoughCash);
    }
}

void SelectPurchaseButtonController::UpdateRVsWatchedText() {
    if (timesWatchedRVText)
        timesWatchedRVText->SetText(std::to_string(timesWatchedRV) + "/" + std::to_string(amountOfRVsToUnlock));
}

void SelectPurchaseButtonController::Select() {
    if (unlocked)
        Equip();
    else
        TryToPurchaseToUnlock();
}

void SelectPurchaseButtonController::TryToPurchaseToUnlock() {
    // A short purchase is answered on the price itself: a video is offered only by its own button.
    const int cash = cashInBank ? cashInBank->Value() : 0;
    // The cell is tested as well as the amount: without one, cash counts as 0, which would still
    // cover a price of 0, and PurchaseAndUnlock dereferences the cell.
    if (cashInBank && cash >= priceToUnlock) {
        PurchaseAndUnlock();
        return;
    }
    if (SFXManager::instance) SFXManager::instance->PlayNotEnoughCashSound();
    onRefused.Raise();
}

void SelectPurchaseButtonController::PurchaseAndUnlock() {
    ShopContext::PayFromBank(*cashInBank, priceToUnlock);
    Unlock();
}

void SelectPurchaseButtonController::TryToPurchaseUpgradeWithRV() {
    // The watching flag keeps a second tap from starting another video while one is marked as
    // running.
    if (!IsOn(adsEnabled) || IsOn(currentlyWatchingRV)) return;
    // The ready flag may be stale since the garage opened: ask the service.
    const bool ready = AdService::Instance().HasRewardedVideo();
    if (adsAvailable) adsAvailable->SetValue(ready);
    if (ready)
        PlayVideo();
    else
        onNoVideo.Raise();
}

void SelectPurchaseButtonController::PlayVideo() {
    // Must be set before the video plays: the reward handler compares this cell with the item's
    // own key to find its owner.
    if (rvName) rvName->SetValue(playerPrefsName);
    AdService::Instance().PlayRewardedVideo(playerPrefsName);
}

void SelectPurchaseButtonController::OnRewardedVideoAdRewardedEvent(const std::string&) {
    if (!rvName || rvName->Value() != playerPrefsName) return;
    // On for the whole of WatchedAnRv, so listeners of an unlock's `eventOnEquip` run while it is
    // still set.
    if (watchingRV) watchingRV->SetValue(true);
    WatchedAnRv();
    if (watchingRV) watchingRV->SetValue(false);
}

void SelectPurchaseButtonController::WatchedAnRv() {
    timesWatchedRV = SavedNumbers::CountOneMore(timesWatchedRV);
    UpdateRVsWatchedText();
    KeyValueStore::Instance().SetInt(SaveKeys::TimesWatchedRewardedVideoKey(playerPrefsName), timesWatchedRV);
    // With 3 videos needed, the third reward makes 3 >= 3 and unlocks. A reward for an item
    // already unlocked still adds to the saved count but doesn't unlock or equip again.
    if (!unlocked && timesWatchedRV >= amountOfRVsToUnlock) Unlock();
}

void SelectPurchaseButtonController::Unlock() {
    Show(amountOfRVsToUnlockGO, false);
    AdService::Instance().ReportDesignEvent(std::string("Unlock") + ShopContext::VehicleTypeName(vehicleType) + ":" +
                                                std::to_string(ShopContext::OneBasedWorld()),
                                            0.0f);
    // SetUIUnequipped reads this flag later: once another item is equipped, this one shows its
    // equip button instead of the price.
    unlocked = true;
    SavedFlags::SetOne(KeyValueStore::Instance(), playerPrefsName);
    Equip();
}

void SelectPurchaseButtonController::Equip() {
    // Saved before the event is raised, so a listener that reads the store finds the new vehicle.
    KeyValueStore::Instance().SetString(SaveKeys::kVehicleEquipped, ShopContext::VehicleTypeName(vehicleType));
    // The list includes this item, hence the check against `this`. UnEquip only changes the
    // display, so no event is raised for the others.
    for (SelectPurchaseButtonController* other : selectPurchaseButtonControllers)
        if (other && other != this) other->UnEquip();
    SetUIEquipped();
    eventOnEquip.Raise();
    UpgradeEffects::VehicleUpgraded();
}

void SelectPurchaseButtonController::UnEquip() { SetUIUnequipped(); }

void SelectPurchaseButtonController::SetUIEquipped() {
    equipped = true;
    Show(price, false);
    Show(equipButton, false);
    Show(equippedButton, true);
    Show(rvButton, false);
    Show(amountOfRVsToUnlockGO, false);
}

void SelectPurchaseButtonController::SetUIUnequipped() {
    equipped = false;
    Show(price, !unlocked);
    Show(equipButton, unlocked);
    Show(equippedButton, false);
    // A locked item can offer both cash and video; without ads only the price remains.
    Show(rvButton, !unlocked && IsOn(adsEnabled));
    Show(amountOfRVsToUnlockGO, !unlocked);
}

}  // namespace korvex
