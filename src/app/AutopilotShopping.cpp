/*
 * Turns what the shop screens show into two decisions: which pad to drive to and which button to
 * press. PressInOpenShop stores the cheapest prices of each look, and PadToVisit later weighs
 * those remembered prices against the bank, so a shop is judged by its last look. Shop values
 * index kScreens, kPads, seen and pads alike, so all four must keep the same order. Closing a shop
 * starts a pause during which PadToVisit returns nothing.
 */
#include "app/AutopilotShopping.h"

#include <charconv>
#include <string>

#include "app/DriverPress.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

namespace {

constexpr std::array<const char*, 3> kScreens = {"Upgrade Screen", "Weapons Screen", "Garage Screen"};
constexpr std::array<const char*, 3> kPads = {"Upgrade Pad", "Weapons Shop Pad", "Vehicle Shop Pad"};

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The price a buy button shows, if it shows one.
std::optional<int> ShownPrice(const UiButton& button) {
    for (TextLabel* label : button.gameObject().GetComponentsInChildren<TextLabel>())
        if (label->gameObject().Name() == "Amount") {
            const std::string& text = label->Text();
            int price = 0;
            // The whole text must parse as a number: "250" gives 250, while "1,200" stops at the
            // comma and, like an empty text, counts as no price.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
            if (error == std::errc() && end == text.data() + text.size()) return price;
        }
    return std::nullopt;
}

bool Pressable(const UiButton& button) { return button.Interactable() && button.gameObject().ActiveInHierarchy(); }

void KeepCheapest(std::optional<int>& cheapest, int price) {
    if (!cheapest || price < *cheapest) cheapest = price;
}

}  // namespace

int AutopilotShopping::Spare(int bank) const {
    // With a locked weapon at 500 and enough levels bought, a bank of 620 leaves 120 to spend. A
    // bank of 300 gives -200, which is below any upgrade price from zero up, so no upgrade is
    // bought.
    const bool saving = lockedWeaponPrice && levelsBought >= upgradesBeforeSaving;
    return saving ? bank - *lockedWeaponPrice : bank;
}

bool AutopilotShopping::WorthVisiting(Shop shop, int bank) const {
    const Seen& look = seen[static_cast<size_t>(shop)];
    if (!look.looked) return bank >= firstLookCash;
    // Unlocks are measured against the whole bank and upgrades against Spare, the same limits
    // PressInOpenShop applies. If the two differed, the car could drive to a shop and find nothing
    // it is willing to press.
    return (look.cheapestUnlock && *look.cheapestUnlock <= bank) ||
           (look.cheapestUpgrade && *look.cheapestUpgrade <= Spare(bank));
}

std::optional<glm::vec3> AutopilotShopping::PadToVisit(int bank) {
    if (Time::TimeSinceStart() - closedAt < leaveSeconds) return std::nullopt;
    // A shop never seen comes first: a player looks around before spending everything in one place.
    for (bool unseenPass : {true, false})
        for (size_t i = 0; i < kPads.size(); ++i) {
            // The first pass skips shops already looked into and the second skips those that were
            // not, so each shop is weighed in exactly one pass.
            if (seen[i].looked == unseenPass || !WorthVisiting(static_cast<Shop>(i), bank)) continue;
            if (!pads[i] || !pads[i]->ActiveInHierarchy()) pads[i] = GameObject::Find(kPads[i]);
            if (GameObject* pad = pads[i].Get(); pad && pad->ActiveInHierarchy()) return pad->transform.Position();
        }
    return std::nullopt;
}

std::optional<AutopilotShopping::Shop> AutopilotShopping::OpenShop(GameObject*& panel) const {
    for (size_t i = 0; i < kScreens.size(); ++i) {
        GameObject* root = GameObject::Find(kScreens[i]);
        Transform* child = root ? root->transform.Find("Panel") : nullptr;
        UiScreen* screen = child ? child->gameObject().GetComponent<UiScreen>() : nullptr;
        if (screen && screen->IsInteractable() && !screen->IsTransitioning()) {
            panel = &child->gameObject();
            return static_cast<Shop>(i);
        }
    }
    return std::nullopt;
}

bool AutopilotShopping::PressInOpenShop(int bank) {
    GameObject* panel = nullptr;
    const std::optional<Shop> shop = OpenShop(panel);
    if (!shop) return false;
    Seen& look = seen[static_cast<size_t>(*shop)];
    // The record is cleared before the scan because KeepCheapest only ever lowers a price: an item
    // bought since the last look would otherwise leave its old price behind.
    look = Seen{true, std::nullopt, std::nullopt};
    if (*shop == Shop::Weapons) lockedWeaponPrice.reset();  // until a buy button shows a locked weapon

    // The unlocks (weapons, vehicles) come first when affordable; then the cheapest upgrade the
    // savings allow.
    UiButton* unlock = nullptr;
    UiButton* upgrade = nullptr;
    int unlockPrice = 0, upgradePrice = 0;
    UiButton* close = nullptr;
    for (UiButton* button : panel->GetComponentsInChildren<UiButton>()) {
        if (!Pressable(*button)) continue;
        const std::string& name = button->gameObject().Name();
        if (name == "Close") close = button;
        // The trailing space matters: a name such as "Buy Truck" counts as an unlock, while plain
        // "Buy" fails both prefixes and is taken as an upgrade.
        const bool isUnlock = StartsWith(name, "Unlock ") || StartsWith(name, "Buy ");
        if (!isUnlock && name != "Buy") continue;
        const std::optional<int> price = ShownPrice(*button);
        if (!price) continue;  // maxed out: no price shown
        // Prices are recorded before any check against the bank, since an item too dear now is
        // what decides a later visit and how much to save.
        if (*shop == Shop::Weapons && isUnlock) KeepCheapest(lockedWeaponPrice, *price);
        if (isUnlock) {
            KeepCheapest(look.cheapestUnlock, *price);
            if (*price <= bank && (!unlock || *price < unlockPrice)) unlock = button, unlockPrice = *price;
        } else {
            KeepCheapest(look.cheapestUpgrade, *price);
            if (!upgrade || *price < upgradePrice) upgrade = button, upgradePrice = *price;
        }
    }
    if (unlock) {
        // The reset below makes every shop count as unseen, so firstLookCash decides the next
        // trips and WeaponsOwned stays false until the weapons shop has been read again.
        DriverPress(*unlock);
        // A new weapon or vehicle brings new things to buy (a vehicle's own levels start from
        // nothing): every shop is worth another look.
        for (Seen& other : seen) other = Seen{};
        return true;
    }
    if (upgrade && upgradePrice <= Spare(bank)) {
        DriverPress(*upgrade);
        ++levelsBought;
        return true;
    }
    if (close) DriverPress(*close);
    closedAt = Time::TimeSinceStart();
    return true;
}

}  // namespace korvex
