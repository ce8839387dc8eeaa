/*
 * Runs many spawn areas whose fat zombie and charger templates are not registered, and checks that
 * the crowd still comes out at its expected size. All areas share one container and one set of
 * cells, so a single count of children and a single total cover every spawner. The spawners do
 * their work when the build scope closes, after their fields are filled in.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"

namespace korvex::test {
namespace {

constexpr const char* kRegular = "Test/Zombie";
constexpr const char* kMissingFat = "Missing/Fat Zombie";
constexpr const char* kMissingCharger = "Missing/Charger";

// A later world names the fat zombie and the charger before their templates may exist: a draw that
// picks a missing one is logged and skipped, and the crowd and the level's total stay right.
TEST(MissingSpecialZombies, ADrawOfAMissingTemplateIsLoggedAndSkippedAndNotCounted) {
    // There is no fixture here, so the test clears the engine, log and cells itself, and does so
    // again at the end for whatever runs next.
    Engine::Reset();
    Log::Clear();
    // A fixed seed makes the draws the same on each run, so whether both missing kinds come up
    // does not vary.
    Random::Seed(1234);
    CellStores::ResetAll();
    GameCells& cells = GameCells::Get();
    cells.Reload();
    cells.spawnFatZombie.SetValue(true);
    cells.spawnChargerZombie.SetValue(true);
    cells.currentLevel.SetValue(3);
    Engine::Get().Templates().Register(kRegular, [](Transform* parent) {
        GameObject* root = GameObject::Create("Zombie", parent);
        root->AddComponent<ZombieController>();
        return root;
    });
    constexpr int kAreas = 120;  // enough draws that both kinds come up
    GameObject* container = GameObject::Create("Character Container");
    int budgets = 0;
    {
        // The inner block ends the scope before the checks. Closing it any later would leave them
        // looking at spawners that have not yet run.
        BuildScope build;
        for (int i = 0; i < kAreas; ++i) {
            GameObject* area = GameObject::Create("Spawn Area");
            auto* box = area->AddComponent<BoxCollider>();
            box->SetSize({4.0f, 3.0f, 4.0f});
            box->SetEnabled(false);
            auto* spawner = area->AddComponent<SpawnZombies>();
            spawner->zombie = kRegular;
            spawner->bigZombie = kMissingFat;
            spawner->chargerZombie = kMissingCharger;
            spawner->boxColl = box;
            spawner->populationDensity = 0.5f;  // 8 a square of 4 x 4 m
            spawner->zombieContainer = container;
            spawner->spawnDoubleZombie = &cells.spawnDoubleZombie;
            spawner->spawnFatZombie = &cells.spawnFatZombie;
            spawner->spawnChargerZombie = &cells.spawnChargerZombie;
            spawner->currentLevel = &cells.currentLevel;
            spawner->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
            // Each area is expected to yield 7 zombies, one below the 8 its density gives, so 120
            // areas make 840.
            budgets += 8 - 1;
        }
    }
    // The quotes are part of the search text, so the message has to name the exact template that
    // was missing.
    EXPECT_GE(Log::Count(std::string("\"") + kMissingFat + "\""), 1);
    EXPECT_GE(Log::Count(std::string("\"") + kMissingCharger + "\""), 1);
    // The container and the level total are checked separately. A skipped draw that was still
    // counted would leave the children right but push the total above them.
    EXPECT_EQ(static_cast<int>(container->transform.Children().size()), budgets) << "only the regulars";
    EXPECT_EQ(cells.totalAmountOfZombiesInLevel.Value(), budgets);
    Engine::Reset();
    CellStores::ResetAll();
    cells.Reload();
}

}  // namespace
}  // namespace korvex::test
