#include "app/HeadlessLoop.h"

#include "app/RunStats.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/ZombieManager.h"
#include "platform/Time.h"

namespace korvex {

std::string HeadlessLoop::Run(int frames) {
    Engine& engine = Engine::Get();
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameTime);
    return Summary();
}

namespace {

// Levels bought over the ten upgrades (the vehicle's two for the equipped vehicle).
int UpgradeLevels(GameCells& cells) {
    int levels = 0;
    for (const IntScriptableData* level :
         {&cells.currentLevelSawUpgradeQuantity, &cells.sawQualityLevel, &cells.fireRateLevel, &cells.fireDamageLevel,
          &cells.rocketDamageLevel, &cells.boomRadiusLevel, &cells.fuelAmountLevel, &cells.fuelRefillLevel,
          &cells.korvexCapacityLevel, &cells.currentLevelSpeedUpgrade})
        levels += level->Value();
    return levels;
}

std::string Flag(std::string_view key) {
    return SavedFlags::IsTrue(KeyValueStore::Instance(), key) ? "1" : "0";
}

}  // namespace

std::string HeadlessLoop::Summary() {
    GameCells& cells = GameCells::Get();
    ZombieManager* zombies = ZombieManager::instance;
    return "summary frames=" + std::to_string(Time::FrameCount()) +
           " kills=" + std::to_string(zombies ? zombies->KillCount() : 0) +
           " cashInBank=" + std::to_string(cells.cashInBank.Value()) +
           " level=" + std::to_string(cells.currentLevel.Value()) +
           " deaths=" + std::to_string(RunStats::Get().Deaths()) +
           " zombiesTotal=" + std::to_string(cells.totalAmountOfZombiesInLevel.Value()) +
           " objects=" + std::to_string(Engine::Get().ObjectCount()) +
           " upgrades=" + std::to_string(UpgradeLevels(cells)) + " gun=" + Flag(SaveKeys::kUnlockedGun) +
           " rl=" + Flag(SaveKeys::kUnlockedRocketLauncher);
}

}  // namespace korvex
