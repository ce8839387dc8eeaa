#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "platform/Object.h"

namespace korvex {

class GameObject;

/// How the autopilot shops, as a player does: when the bank (shown on the screen) holds enough for
/// something it has seen in a shop, it drives onto that shop's pad with an empty stack, reads the
/// panel and presses one button a look: the gun and the rocket launcher when affordable, the next
/// vehicle when affordable, else the cheapest affordable upgrade; once it has a few upgrades it saves
/// for the next locked weapon (the gun, then the launcher), buying upgrades only with what lies above
/// its price. When nothing more is affordable it closes the panel. It only reads what the screens
/// show and presses visible, interactable buttons.
class AutopilotShopping {
public:
    enum class Shop { Upgrades = 0, Weapons = 1, Garage = 2 };

    // Tuning
    int firstLookCash = 20;         // bank at which a shop never seen is worth a look
    int upgradesBeforeSaving = 4;   // levels bought before it saves up for the next weapon
    float leaveSeconds = 8.0f;      // after closing a shop, seconds to drive off before the next visit

    /// The pad to drive to now, if a shop is worth the trip with `bank` banked cash.
    std::optional<glm::vec3> PadToVisit(int bank);
    /// With a shop panel open: presses its next button (or its close button) and returns true.
    /// False when no shop panel is open.
    bool PressInOpenShop(int bank);
    /// What the bank may spend on upgrades: all of it, or what lies above the next weapon's price while
    /// saving.
    int Spare(int bank) const;
    /// The weapons shop was looked into and showed no weapon left to unlock.
    bool WeaponsOwned() const { return seen[static_cast<size_t>(Shop::Weapons)].looked && !lockedWeaponPrice; }

private:
    /// The cheapest prices a shop showed at the last look (empty: nothing of that kind left).
    struct Seen {
        bool looked = false;
        std::optional<int> cheapestUnlock;  // a weapon or a vehicle
        std::optional<int> cheapestUpgrade;
    };

    std::optional<Shop> OpenShop(GameObject*& panel) const;
    bool WorthVisiting(Shop shop, int bank) const;

    std::array<Seen, 3> seen{};
    /// The cheapest weapon still locked at the last look into the weapons shop (the gun, then the
    /// launcher); empty before the first look and once both are owned.
    std::optional<int> lockedWeaponPrice;
    int levelsBought = 0;
    double closedAt = -1.0e9;  // game time of the last close
    std::array<Ref<GameObject>, 3> pads;
};

}  // namespace korvex
