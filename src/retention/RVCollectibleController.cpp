/*
 * Turns a touched pickup into one boost, granted either from the free button or after a rewarded
 * video. SetCurrentBoostType opens the offer and sets the video identifier, and both grant paths
 * then clear `offerOpen` before they reach GrantBoost. The free path also saves a flag for the
 * kind, which makes later offers of that kind show the video button. The video path answers the ad
 * service's reward handler, registered only between OnEnable and OnDisable.
 */
#include "retention/RVCollectibleController.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "retention/InterstitialManager.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {
// InfoOf indexes this table with the enum value, so the rows must stay in BoostType order. The
// first string also forms the saved key, so renaming it makes a kind count as unseen again.
constexpr std::array<RVCollectibleController::BoostInfo, 4> kBoosts = {{
    {"Speed", "X2 Speed For 60 Seconds", "InitiateSpeedBoost"},
    {"AutoBank", "Automatically Bank Cash For 60 Seconds", "InitiateAutoBankBoost"},
    {"InstantCash", "Instantly Bank $1000", "ReceiveInstantCash"},
    {"MoneyMagnet", "X3 Magnet Distance for 2 Minutes", "InitiateMoneyMagnet"},
}};
}  // namespace

RVCollectibleController* RVCollectibleController::instance = nullptr;

const RVCollectibleController::BoostInfo* RVCollectibleController::InfoOf(BoostType type) {
    // A negative value wraps to a huge index in this cast, so the one comparison below rejects
    // both ends: -1 and 4 each give nullptr.
    const auto index = static_cast<size_t>(type);
    return index < kBoosts.size() ? &kBoosts[index] : nullptr;
}

void RVCollectibleController::Awake() { instance = this; }

void RVCollectibleController::OnEnable() {
    // `this` is the key by which OnDisable removes the handler, whose lambda holds a raw pointer
    // to this object.
    AdService::Instance().AddRewardEarnedHandler(
        this, [this](const std::string& reward) { OnRewardedVideoAdRewardedEvent(reward); });
}

void RVCollectibleController::OnDisable() { AdService::Instance().RemoveRewardEarnedHandler(this); }

void RVCollectibleController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RVCollectibleController::SetCurrentBoostType() {
    const BoostInfo* info = InfoOf(currentBoostType);
    if (!info) {
        Log::Write("RVCollectibleController: unknown boost type " +
                   std::to_string(static_cast<int>(currentBoostType)) + "; the pickup offers nothing");
        // Also ends an offer left open by an earlier pickup, so its buttons cannot grant an
        // unknown kind.
        offerOpen = false;
        return;
    }
    offerOpen = true;
    if (description)
        description->SetText(currentBoostType == BoostType::InstantCash
                                 ? "Instantly Bank $" + std::to_string(InstantCashAmount())
                                 : std::string(info->screenText));
    if (SavedFlags::IsTrue(KeyValueStore::Instance(), SaveKeys::SeenBeforeKey(info->name))) {
        CheckRV();
        if (freeButton) freeButton->SetActive(false);
        if (rvEnabledButton) rvEnabledButton->SetActive(true);
    }
    // Set after CheckRV, yet still in time: WaitAndCheck reads the name only once its end-of-frame
    // wait is over.
    rvNameString = info->videoIdentifier;
}

void RVCollectibleController::CheckRV() {
    if (IsActiveAndEnabled()) StartSequence(WaitAndCheck());
}

Sequence RVCollectibleController::WaitAndCheck() {
    co_await WaitEndOfFrame{};
    const bool available = AdService::Instance().HasRewardedVideo();
    if (adsAvailable) adsAvailable->SetValue(available);
    if (available && InterstitialManager::instance)
        InterstitialManager::instance->ShowSuggestedRV(rvNameString);
}

void RVCollectibleController::CollectForFree() {
    if (!offerOpen) return;
    offerOpen = false;
    // Copied before the close event runs, so the grant keeps the offered kind even if a listener
    // changes `currentBoostType`.
    const BoostType type = currentBoostType;
    if (closeRVPickupScreen) closeRVPickupScreen->Invoke();
    if (const BoostInfo* info = InfoOf(type))
        SavedFlags::SetTrueFalse(KeyValueStore::Instance(), SaveKeys::SeenBeforeKey(info->name), true);
    GrantBoost(type);
}

void RVCollectibleController::WatchRVForPickup() {
    if (rvName) rvName->SetValue(rvNameString);
    AdService::Instance().PlayRewardedVideo(rvName ? rvName->Value() : rvNameString);
}

void RVCollectibleController::OnRewardedVideoAdRewardedEvent(const std::string&) {
    // The cell holds the name of the requested video, so a reward for another offer's video stops
    // here and leaves this offer open.
    if (!rvName || rvName->Value() != rvNameString) return;
    if (!offerOpen) return;  // the screen closed before the reward came: nothing is owed
    offerOpen = false;
    const BoostType type = currentBoostType;
    if (currentlyWatchingRV) currentlyWatchingRV->SetValue(true);
    if (initiateRVPickupBoost) initiateRVPickupBoost->Invoke();
    if (currentlyWatchingRV) currentlyWatchingRV->SetValue(false);
    if (closeRVPickupScreen) closeRVPickupScreen->Invoke();
    GrantBoost(type);
}

void RVCollectibleController::ScreenClosed() { offerOpen = false; }

// Does not look at `offerOpen`, so callers must close the offer first. The timed boosts need a
// vehicle and are skipped without one; cash does not.
void RVCollectibleController::GrantBoost(BoostType type) {
    KorvexController* vehicle = KorvexController::instance;
    switch (type) {
        case BoostType::Speed:
            if (vehicle) vehicle->StartSpeedBoost();
            return;
        case BoostType::AutoBank:
            if (vehicle) vehicle->StartAutoBankBoost();
            return;
        case BoostType::InstantCash:
            if (cashInBank) {
                cashInBank->AddSaturating(InstantCashAmount());
                // Saves the cell's value after the saturating add, so the store and the cell agree
                // even at the limit.
                KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cashInBank->Value());
            }
            return;
        case BoostType::MoneyMagnet:
            if (vehicle) vehicle->StartMagnetBoost();
            return;
    }
}

int RVCollectibleController::InstantCashAmount() const {
    if (instantCashByWorld.empty()) return kInstantCashAmount;
    const int world = currentLevel ? currentLevel->Value() : 0;
    const int last = static_cast<int>(instantCashByWorld.size()) - 1;
    if ((world < 0 || world > last) && !reportedWorld) {
        reportedWorld = true;
        Log::Write("RVCollectibleController: world " + std::to_string(world) + " is past instantCashByWorld (" +
                   std::to_string(last + 1) + " entries); paying its nearest entry");
    }
    // With entries 1000, 2000 and 3000, `last` is 2: world 5 pays 3000 and world -1 pays 1000. The
    // empty list has already returned, so the clamp range is valid.
    return instantCashByWorld[std::clamp(world, 0, last)];
}

// `currentLevel` is left out because InstantCashAmount works without it, reading world 0.
void RVCollectibleController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("description", description);
    check.Require("freeButton", freeButton);
    check.Require("rvEnabledButton", rvEnabledButton);
    check.Require("rvName", rvName);
    check.Require("adsAvailable", adsAvailable);
    check.Require("currentlyWatchingRV", currentlyWatchingRV);
    check.Require("cashInBank", cashInBank);
    check.Require("initiateRVPickupBoost", initiateRVPickupBoost);
    check.Require("closeRVPickupScreen", closeRVPickupScreen);
}

}  // namespace korvex
