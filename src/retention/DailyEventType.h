#pragma once

namespace korvex {

/// Which reported action advances a daily mission. The values are fixed: saved missions refer to
/// list positions, but scenes and tools name these numbers.
enum class DailyEventType {
    KillXZombies = 0,         // every zombie kill, special zombies included
    KillBossXTimes = 1,       // a boss destroyed
    RefuelXTimes = 2,         // entering a fuel depot with the tank not full
    BuyXUpgrades = 3,         // an upgrade, gun or rocket launcher upgrade bought
    KillXBoomers = 4,         // a fat zombie killed
    KillXChargers = 5,        // a charger killed
    RescueXSurvivors = 6,     // a survivor dropped off at the hub
    KillXZombiesWithGun = 7,  // a gun shot kills a zombie
    KillXZombiesWithRL = 8,   // a zombie caught in a rocket explosion
    ClearXWorlds = 9,         // the level's kill percentage reaches 100
};

}  // namespace korvex
