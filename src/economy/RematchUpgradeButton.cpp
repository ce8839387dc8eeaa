/*
 * Sells saw levels for cash once RematchRound reports the rematch open. Refresh runs on enabling
 * and on each update, and derives visibility, labels and the button's state from the owned level
 * and the bank. Buy repeats those checks itself, then pays, saves the new level and passes it to
 * the running ZombieManager.
 */
#include "economy/RematchUpgradeButton.h"

#include <climits>
#include <cmath>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/ShopContext.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "zombies/RematchRound.h"
#include "zombies/ZombieManager.h"

namespace korvex {

void RematchUpgradeButton::OnEnable() { Refresh(); }

void RematchUpgradeButton::Update() { Refresh(); }

int RematchUpgradeButton::PriceFor(int owned) const {
    // With a base of 100 and a growth of 1.5, owning 2 levels gives 100 × 2.25 = 225; owning none
    // gives the base price.
    const double price = static_cast<double>(basePrice) * std::pow(static_cast<double>(priceGrowth), owned);
    // Compared as a double before rounding, since a large power would not fit an int.
    return price >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(std::lround(price));
}

void RematchUpgradeButton::Refresh() {
    const bool open = RematchRound::Open(levelsUnlocked ? levelsUnlocked->Value() : 0, maxLevels);
    // Called on every update, so the holder is switched only when its state changes.
    if (holder && holder->ActiveSelf() != open) holder->SetActive(open);
    if (!open) return;
    const int owned = RematchRound::SawPowerLevel();
    const int price = PriceFor(owned);
    const int bank = cashInBank ? cashInBank->Value() : 0;
    const bool topped = owned >= RematchRound::kMaxSawPower;
    if (title) title->SetText("Sharper Saws " + std::to_string(owned + 1));
    if (amount) amount->SetText(topped ? "Max" : std::to_string(price));
    if (button) button->SetInteractable(!topped && bank >= price);
}

void RematchUpgradeButton::Buy() {
    if (!cashInBank || !RematchRound::Open(levelsUnlocked ? levelsUnlocked->Value() : 0, maxLevels)) return;
    const int owned = RematchRound::SawPowerLevel();
    const int price = PriceFor(owned);
    if (owned >= RematchRound::kMaxSawPower || cashInBank->Value() < price) return;
    ShopContext::PayFromBank(*cashInBank, price);
    KeyValueStore::Instance().SetInt(SaveKeys::kRematchSawPowerLevel, owned + 1);
    // The level in the save alone would not reach a manager that is already running.
    if (ZombieManager* zombies = ZombieManager::instance) zombies->sawPowerLevel = owned + 1;
    Refresh();
}

void RematchUpgradeButton::RequiredReferences(ReferenceCheck& check) const {
    check.Require("holder", holder);
    check.Require("button", button);
    check.Require("title", title);
    check.Require("amount", amount);
    check.Require("levelsUnlocked", levelsUnlocked);
    check.Require("cashInBank", cashInBank);
}

}  // namespace korvex
