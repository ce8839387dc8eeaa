#include "economy/UpgradeButtonController.h"

#include <algorithm>

#include "economy/ShopContext.h"
#include "economy/UpgradeEffects.h"
#include "feedback/SFXManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {
constexpr float kSawPunch = 0.2f;
constexpr float kWeaponPunch = 0.5f;

// An unbound cell counts as off.
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }
}  // namespace

void UpgradeButtonController::Awake() { uniqueRVName = AnalyticsName(Level() + 1); }

void UpgradeButtonController::OnEnable() {
    CheckRV();
    SetUpgradeButtonText();
    UpdateMeter();
    AdService::Instance().AddRewardEarnedHandler(
        this, [this](const std::string& reward) { OnRewardedVideoAdRewardedEvent(reward); });
    // Another purchase, a stash or a reward while the screen is open changes what is affordable.
    if (cashInBank) cashInBank->OnValueChange.Add(this, &UpgradeButtonController::CashChanged);
}

void UpgradeButtonController::OnDisable() {
    AdService::Instance().RemoveRewardEarnedHandler(this);
    if (cashInBank) cashInBank->OnValueChange.Remove(this, &UpgradeButtonController::CashChanged);
}

void UpgradeButtonController::CashChanged(const int&) { ShowAffordability(); }

void UpgradeButtonController::ShowAffordability() {
    if (!priceImage) return;
    const int cash = cashInBank ? cashInBank->Value() : 0;
    priceImage->SetColor(cash < NextPrice() ? priceImageNotEnoughCash : priceImageEnoughCash);
}

int UpgradeButtonController::Level() const {
    const int stored = upgradeLevel ? upgradeLevel->Value() : 0;
    // The floor of 0 keeps the clamp's bounds in order for an empty list, where the last index
    // would be -1. With five prices a stored 9 reads as 4.
    const int last = std::max(0, static_cast<int>(prices.size()) - 1);
    const int level = std::clamp(stored, 0, last);
    // Level() runs several times per refresh, so the logged value is remembered and a repeat of it
    // stays quiet.
    if (level != stored && loggedOutOfRange != stored) {
        loggedOutOfRange = stored;
        Log::Write("UpgradeButtonController: level " + std::to_string(stored) + " of \"" + upgradePlayerPrefName +
                   "\" is outside its " + std::to_string(prices.size()) + " prices; reading it as " +
                   std::to_string(level));
    }
    return level;
}

bool UpgradeButtonController::MaxedOut() const { return Level() >= static_cast<int>(prices.size()) - 1; }

// When not maxed out the level is at most prices.size() - 2, so the index exists. An empty list
// counts as maxed out and is never indexed.
int UpgradeButtonController::NextPrice() const { return MaxedOut() ? 0 : prices[static_cast<size_t>(Level())]; }

std::string UpgradeButtonController::VideoName() const { return upgradeLevel ? upgradeLevel->Name() : std::string(); }

// The vehicle name follows the level number without a separator: a cell named Gun, world 2, level
// 3 and a car give "UpgradeGun:2:3Car".
std::string UpgradeButtonController::AnalyticsName(int levelNumber) const {
    return "Upgrade" + VideoName() + ":" + std::to_string(ShopContext::OneBasedWorld()) + ":" +
           std::to_string(levelNumber) + ShopContext::EquippedVehicleName();
}

void UpgradeButtonController::CheckRV() {
    ShowVideoButton();
    // Reported under the card's analytics name whenever ads are on, maxed or not, so the offers
    // can be read per upgrade level.
    if (IsOn(adsEnabled)) ShopContext::SuggestVideo(uniqueRVName);
}

void UpgradeButtonController::ShowVideoButton() {
    ShowAffordability();
    if (!rvButton) return;
    // A level just bought by a video may have been the last: nothing is left to offer then.
    rvButton->gameObject().SetActive(IsOn(adsEnabled) && !MaxedOut());
}

void UpgradeButtonController::SetUpgradeButtonText() {
    // Levels count from 0 but are shown from 1.
    if (upgradeLevelText) upgradeLevelText->SetText(std::to_string(Level() + 1));
    const bool maxed = MaxedOut();
    if (priceText) priceText->SetText(maxed ? std::string() : std::to_string(NextPrice()));
    if (maxedOut) maxedOut->SetActive(maxed);
    // A vehicle switch can hand over a longer price list: the price comes back then.
    if (priceImage) priceImage->gameObject().SetActive(!maxed);
    // This only hides the button. Showing it again is left to CheckRV, so a change of price list
    // needs both calls.
    if (maxed && rvButton) rvButton->gameObject().SetActive(false);
}

// Five prices make four steps: level 1 fills 0.25, and level 4 fills 1 and hides the parent.
void UpgradeButtonController::UpdateMeter() {
    if (!upgradeButtonMeterFill) return;
    const int steps = static_cast<int>(prices.size()) - 1;
    // One price (or none) leaves nothing to buy: the meter is full rather than a division by zero.
    const float fill = steps <= 0 ? 1.0f : static_cast<float>(Level()) / static_cast<float>(steps);
    upgradeButtonMeterFill->SetFillAmount(fill);
    if (Transform* parent = upgradeButtonMeterFill->transform().Parent()) parent->gameObject().SetActive(fill < 1.0f);
}

void UpgradeButtonController::PlayVideo() {
    if (rvName) rvName->SetValue(VideoName());
    AdService::Instance().PlayRewardedVideo(rvName ? rvName->Value() : VideoName());
}

void UpgradeButtonController::TryToPurchaseUpgrade() {
    if (MaxedOut()) return;
    const int price = NextPrice();
    const int cash = cashInBank ? cashInBank->Value() : 0;
    const bool rewarding = IsOn(currentlyWatchingRV);
    // A short purchase is answered on the price itself: a video is offered only by its own button.
    if (cash < price && !rewarding) {
        if (SFXManager::instance) SFXManager::instance->PlayNotEnoughCashSound();
        onRefused.Raise();
        return;
    }
    if (!rewarding && cashInBank) ShopContext::PayFromBank(*cashInBank, price);
    RegisterUpgrade();
    UpgradedCarFX();
    SetUpgradeButtonText();
}

// The new level is computed once, before the cell changes, because Level() reads that cell. The
// cell must then be set before UpdateMeter and CheckRV, which read it back. Buying from level 2
// stores 3 and shows 4.
void UpgradeButtonController::RegisterUpgrade() {
    const int newLevel = Level() + 1;
    KeyValueStore::Instance().SetInt(upgradePlayerPrefName, newLevel);
    if (upgradeLevel) upgradeLevel->SetValue(newLevel);
    if (upgradeLevelText) upgradeLevelText->SetText(std::to_string(newLevel + 1));
    UpdateMeter();
    ShopContext::CountUpgradeBought();
    uniqueRVName = AnalyticsName(newLevel);
    AdService::Instance().ReportDesignEvent(uniqueRVName, 0.0f);
    CheckRV();
    // Raised last, so listeners find the store and the cell already at the new level; the price
    // text follows when the caller refreshes it.
    onLevelBought.Raise();
}

// Without a vehicle the part is null and PartUpgraded does nothing.
void UpgradeButtonController::UpgradedCarFX() {
    KorvexController* vehicle = KorvexController::instance;
    switch (upgradeType) {
        case UpgradeType::Saws:
            UpgradeEffects::PartUpgraded(vehicle ? vehicle->saws : nullptr, kSawPunch);
            return;
        case UpgradeType::Gun:
            UpgradeEffects::PartUpgraded(vehicle ? vehicle->gun : nullptr, kWeaponPunch);
            return;
        case UpgradeType::RocketLauncher:
            UpgradeEffects::PartUpgraded(vehicle ? vehicle->rocketLauncher : nullptr, kWeaponPunch);
            return;
        case UpgradeType::Vehicle:
            UpgradeEffects::VehicleUpgraded();
            return;
    }
}

void UpgradeButtonController::TryToPurchaseUpgradeWithRV() {
    if (IsOn(adsEnabled) && !IsOn(currentlyWatchingRV) && IsOn(adsAvailable)) PlayVideo();
}

void UpgradeButtonController::UpgradeWithRV() {
    if (!rvButton || !rvButton->gameObject().ActiveSelf()) return;
    // The ready flag may be stale since the screen opened: ask the service.
    if (adsAvailable) adsAvailable->SetValue(AdService::Instance().HasRewardedVideo());
    if (!IsOn(adsAvailable)) {
        CheckRV();
        return;
    }
    if (rvName) rvName->SetValue(VideoName());
    if (AdService::Instance().HasRewardedVideo()) AdService::Instance().PlayRewardedVideo(VideoName());
}

// Every enabled button hears each reward, so the name picks out the one whose video it was. The
// watching cell is true only around the raise; left on, later purchases would be free too.
void UpgradeButtonController::OnRewardedVideoAdRewardedEvent(const std::string&) {
    if (!rvName || rvName->Value() != VideoName()) return;
    if (watchingRV) watchingRV->SetValue(true);
    upgradeEvent.Raise();
    if (watchingRV) watchingRV->SetValue(false);
    CheckRV();
}

// Only the key for later writes changes; the level cell is not reloaded here.
void UpgradeButtonController::ChangeUpgradePlayerPrefsName(const std::string& newName) {
    upgradePlayerPrefName = newName;
}

void UpgradeButtonController::ChangePrices(const std::vector<int>& newPrices) {
    prices = newPrices;
    // The display follows at once: the vehicle-type check may run after this button became active.
    if (!IsActiveAndEnabled()) return;
    // Becoming active has reported the offer already.
    ShowVideoButton();
    SetUpgradeButtonText();
    UpdateMeter();
}

}  // namespace korvex
