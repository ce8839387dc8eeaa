/*
 * Loads the saved bank and upgrade levels into shared cells and sells two weapons by two routes
 * that end in the same unlock methods. For cash, TryToPurchase compares the bank with the price,
 * takes the money and calls the unlock. For a video, OfferVideo writes the weapon's video name
 * into rvName and starts the ad, and the reward handler, registered while the component is
 * enabled, reads rvName to pick the unlock. Panel openings passed to RefreshOnPanelOpen make the
 * video buttons and the ready flag up to date.
 */
#include "economy/PurchaseManager.h"

#include <climits>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "economy/SavedNumbers.h"
#include "economy/ShopContext.h"
#include "economy/UpgradeEffects.h"
#include "feedback/SFXManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {

constexpr float kWeaponPunch = 0.5f;

// Nothing the game does makes the bank or a bought-upgrade count negative: such a value was edited in,
// and would show as debt or slow the vehicle through a negative saw level. Zero loses nothing.
int SavedCount(const KeyValueStore& store, std::string_view key, int max) {
    return SavedNumbers::ReadInt(store, key, 0, max, "PurchaseManager");
}

// A cell that is not set reads as off: without adsEnabled no video is offered, while without
// currentlyWatchingRV nothing is held back.
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }

void ShowPair(GameObject* buyPanel, GameObject* upgradePanel, bool unlocked) {
    if (buyPanel) buyPanel->SetActive(!unlocked);
    if (upgradePanel) upgradePanel->SetActive(unlocked);
}

}  // namespace

std::array<IntScriptableData*, 8> PurchaseManager::LevelCells() const {
    // LoadPurchaseData pairs these with SaveKeys::kUpgradeLevelKeys by index. Swapping two entries
    // here alone would load one upgrade's level into another's cell.
    return {currentLevelSawUpgradeQuantity, currentLevelSawUpgradeQuality, currentLevelGunUpgradeFireRate,
            currentLevelGunUpgradeDamage,   currentLevelRLDamage,          currentLevelRLBoomArea,
            fuelAmountLevel,                fuelRefillLevel};
}

void PurchaseManager::LoadPurchaseData() {
    ShowWeaponPanels();
    const KeyValueStore& store = KeyValueStore::Instance();
    // Overwrites whatever the cell held before, so code that adds to the bank has to store its sum
    // as well or lose it at the next load.
    if (cashInBank) cashInBank->SetValue(SavedCount(store, SaveKeys::kCashInBank, INT_MAX));
    const auto cells = LevelCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i])
            cells[i]->SetValue(SavedCount(store, SaveKeys::kUpgradeLevelKeys[i], SavedNumbers::kMaxLevel));
}

void PurchaseManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("cashInBank", cashInBank);
    check.Require("currentLevelSawUpgradeQuantity", currentLevelSawUpgradeQuantity);
    check.Require("currentLevelSawUpgradeQuality", currentLevelSawUpgradeQuality);
    check.Require("currentLevelGunUpgradeFireRate", currentLevelGunUpgradeFireRate);
    check.Require("currentLevelGunUpgradeDamage", currentLevelGunUpgradeDamage);
    check.Require("currentLevelRLDamage", currentLevelRLDamage);
    check.Require("currentLevelRLBoomArea", currentLevelRLBoomArea);
    check.Require("fuelAmountLevel", fuelAmountLevel);
    check.Require("fuelRefillLevel", fuelRefillLevel);
}

void PurchaseManager::ShowWeaponPanels() {
    const KeyValueStore& store = KeyValueStore::Instance();
    ShowPair(buyGunPanel, gunUpgradePanel, SavedFlags::IsTrue(store, SaveKeys::kUnlockedGun));
    ShowPair(buyRLPanel, upgradeRLPanel, SavedFlags::IsTrue(store, SaveKeys::kUnlockedRocketLauncher));
}

void PurchaseManager::OnEnable() {
    // The handler captures this, so it has to be removed before the component goes away; OnDisable
    // does that, using the same owner key.
    AdService::Instance().AddRewardEarnedHandler(
        this, [this](const std::string& reward) { OnRewardedVideoAdRewardedEvent(reward); });
}

void PurchaseManager::OnDisable() { AdService::Instance().RemoveRewardEarnedHandler(this); }

void PurchaseManager::RefreshOnPanelOpen(std::initializer_list<ScriptableEvent*> openings) {
    // The events are used without a null check and have to outlive this component, because
    // OnDestroy goes back to each one to take the handlers off. A handler added here needs its
    // matching Remove there.
    for (ScriptableEvent* open : openings) {
        open->OnInvoked.Add(this, &PurchaseManager::CheckAdsAvailable);
        open->OnInvoked.Add(this, &PurchaseManager::CheckRVGun);
        open->OnInvoked.Add(this, &PurchaseManager::CheckRVRL);
        panelOpenings.push_back(open);
    }
}

void PurchaseManager::OnDestroy() {
    for (ScriptableEvent* open : panelOpenings) {
        open->OnInvoked.Remove(this, &PurchaseManager::CheckAdsAvailable);
        open->OnInvoked.Remove(this, &PurchaseManager::CheckRVGun);
        open->OnInvoked.Remove(this, &PurchaseManager::CheckRVRL);
    }
    panelOpenings.clear();
}

void PurchaseManager::TryToPurchaseGun() {
    TryToPurchase(priceToUnlockGun, onGunRefused, &PurchaseManager::UnlockGun);
}

void PurchaseManager::TryToPurchaseRL() {
    TryToPurchase(priceToUnlockRocketLauncher, onRocketLauncherRefused, &PurchaseManager::UnlockRocketLauncher);
}

void PurchaseManager::TryToPurchaseGunWithRV() { OfferVideo(kGunVideoName); }

void PurchaseManager::TryToPurchaseRLWithRV() { OfferVideo(kRocketLauncherVideoName); }

void PurchaseManager::OfferVideo(const char* videoName) {
    CheckAdsAvailable();  // the ready flag may be stale since the panel opened
    // Needs ads switched on, no video already running and one ready to play.
    if (!IsOn(adsEnabled) || IsOn(currentlyWatchingRV) || !IsOn(adsAvailable)) return;
    // Written before the video starts, because the reward handler decides by this cell and ignores
    // the reward text it is given.
    if (rvName) rvName->SetValue(videoName);
    AdService::Instance().PlayRewardedVideo(rvName ? rvName->Value() : videoName);
}

// A short purchase is answered on the price itself: a video is offered only by its own button.
void PurchaseManager::TryToPurchase(int price, ActionList<>& refused, void (PurchaseManager::*unlock)()) {
    if (!cashInBank) return;
    // A bank equal to the price is enough: at a price of 500, 500 buys and 499 is refused.
    if (cashInBank->Value() < price) {
        if (SFXManager::instance) SFXManager::instance->PlayNotEnoughCashSound();
        refused.Raise();
        return;
    }
    // Paid before the unlock, which does no price check of its own.
    ShopContext::PayFromBank(*cashInBank, price);
    (this->*unlock)();
}

void PurchaseManager::OnRewardedVideoAdRewardedEvent(const std::string&) {
    // Rewards of videos started elsewhere arrive here too, so the name in rvName has to match one
    // of the two weapons before anything is unlocked.
    if (!rvName) return;
    void (PurchaseManager::*unlock)() = nullptr;
    if (rvName->Value() == kGunVideoName) unlock = &PurchaseManager::UnlockGun;
    if (rvName->Value() == kRocketLauncherVideoName) unlock = &PurchaseManager::UnlockRocketLauncher;
    if (!unlock) return;  // another component's video
    // On only for the length of the unlock call. The cash route calls the same method without
    // raising it, so code reached from the unlock can tell the two apart.
    if (watchingRV) watchingRV->SetValue(true);
    (this->*unlock)();
    if (watchingRV) watchingRV->SetValue(false);
}

void PurchaseManager::UnlockGun() {
    // The saved flag is what ShowWeaponPanels reads at the next load to choose the upgrade panel.
    // Payment is the caller's business: cash has been taken or a reward received by now.
    SavedFlags::SetTrueFalse(KeyValueStore::Instance(), SaveKeys::kUnlockedGun, true);
    if (KorvexController::instance) KorvexController::instance->SetGun();
    ShowPair(buyGunPanel, gunUpgradePanel, true);
    UpgradedGun();
    // The world is part of the event name, as in "UnlockGun:3" when OneBasedWorld gives 3.
    AdService::Instance().ReportDesignEvent("UnlockGun:" + std::to_string(ShopContext::OneBasedWorld()), 0.0f);
}

void PurchaseManager::UnlockRocketLauncher() {
    ShowPair(buyRLPanel, upgradeRLPanel, true);
    SavedFlags::SetTrueFalse(KeyValueStore::Instance(), SaveKeys::kUnlockedRocketLauncher, true);
    if (KorvexController::instance) KorvexController::instance->SetRL();
    UpgradedRocketLauncher();
    AdService::Instance().ReportDesignEvent("UnlockRocket:" + std::to_string(ShopContext::OneBasedWorld()), 0.0f);
}

void PurchaseManager::UpgradedGun() {
    UpgradeEffects::PartUpgraded(KorvexController::instance ? KorvexController::instance->gun : nullptr, kWeaponPunch);
    // The unlock itself counts as one bought upgrade, even when there is no vehicle to show the
    // effect on.
    ShopContext::CountUpgradeBought();
}

void PurchaseManager::UpgradedRocketLauncher() {
    UpgradeEffects::PartUpgraded(KorvexController::instance ? KorvexController::instance->rocketLauncher : nullptr,
                                 kWeaponPunch);
    ShopContext::CountUpgradeBought();
}

void PurchaseManager::CheckRVGun() {
    // Panel openings stay subscribed while the component is disabled, so a call can come then; no
    // sequence is started for it.
    if (IsActiveAndEnabled()) StartSequence(RefreshVideoButton(rvButtonGun, priceToUnlockGun));
}

void PurchaseManager::CheckRVRL() {
    if (IsActiveAndEnabled()) StartSequence(RefreshVideoButton(rvButtonRL, priceToUnlockRocketLauncher));
}

Sequence PurchaseManager::RefreshVideoButton(GameObject* button, int price) {
    // Waiting for the end of the frame lets other work of the same frame, such as a payment, reach
    // the bank before it is compared.
    co_await WaitEndOfFrame{};
    CheckAdsAvailable();
    const bool cashShort = cashInBank && cashInBank->Value() < price;
    // The video is an alternative for a player who cannot pay: at a price of 500 the button shows
    // with 499 in the bank and hides with 500. Whether a video is ready plays no part here;
    // OfferVideo checks that on the tap.
    if (button) button->SetActive(cashShort && IsOn(adsEnabled));
}

void PurchaseManager::CheckAdsAvailable() {
    // The cell is a snapshot from the moment of this call, so code that depends on it asks again
    // first.
    if (adsAvailable) adsAvailable->SetValue(AdService::Instance().HasRewardedVideo());
}

}  // namespace korvex
