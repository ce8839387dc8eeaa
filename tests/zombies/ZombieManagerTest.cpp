/*
 * Tests the level-wide zombie registry: its census, the tuning values it copies out of cells, the
 * kill count and the restyling calls. SetUp fills the cells first, then builds the manager and
 * five zombies inside one BuildScope and runs a frame, so each test starts with the census and the
 * copies already made. From there a test changes a cell, calls the manager method that applies it,
 * and reads the result off the manager, the zombies or another cell. Cells live in the GameCells
 * singleton and outlast engine objects, so both SetUp and TearDown reset them.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "levels/UpdateKillCount.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// A manager bound to the catalogue cells, three zombies in an active container and two in a
/// switched-off one, each with a body sharing one material and a skinned part.
class ZombieRegistry : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        GameCells& cells = GameCells::Get();
        cells.sawQualityLevel.SetValue(2);
        cells.sawDamageAmountPerLevel.SetValue(25.0f);
        cells.fireDamageLevelForZombies.SetValue(3.0f);
        cells.fireDamageValueMultiplier.SetValue(5.0f);
        body = Material::Make(ShaderKind::Lit, "Zombie Body");
        {
            // The manager's cell pointers are assigned after AddComponent, so everything is built
            // in one scope. The tests expect the finished manager to hold values read through
            // those pointers.
            BuildScope build;
            manager = GameObject::Create("Zombie Manager")->AddComponent<ZombieManager>();
            manager->sawQualityLevel = &cells.sawQualityLevel;
            manager->sawDamageAmountPerLevel = &cells.sawDamageAmountPerLevel;
            manager->fireDamageLevel = &cells.fireDamageLevelForZombies;
            manager->fireDamageValueMultiplier = &cells.fireDamageValueMultiplier;
            manager->zombieScale = &cells.zombieScale;
            manager->blackAndWhiteTheme = &cells.blackAndWhiteTheme;
            GameObject* near = GameObject::Create("Near Container");
            GameObject* far = GameObject::Create("Far Container");
            for (int i = 0; i < 3; ++i) awake.push_back(MakeZombie(near));
            for (int i = 0; i < 2; ++i) asleep.push_back(MakeZombie(far));
            // Switched off only after its zombies are in place, and still within the scope, so the
            // census finds five zombies of which three are active.
            far->SetActive(false);
        }
        Frames(1);
    }
    // Without this second reset, values written by a test, such as a saw level of 4 or the theme
    // flag, would remain in the singleton for whichever suite runs next.
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    // The body renderer is assigned to the controller by hand, while the arms are only a child
    // object that the manager has to find through the hierarchy. Both start on the same shared
    // material, which lets a test notice painting that leaks into it.
    ZombieController* MakeZombie(GameObject* container) {
        GameObject* root = GameObject::Create("Zombie", &container->transform);
        auto* zombie = root->AddComponent<ZombieController>();
        zombie->renderer = root->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Capsule), body);
        GameObject::Create("Arms", &root->transform)
            ->AddComponent<SkinnedMeshRenderer>()
            ->SetSharedMaterial(body);
        return zombie;
    }

    MaterialPtr body;
    ZombieManager* manager = nullptr;
    std::vector<ZombieController*> awake;
    std::vector<ZombieController*> asleep;
};

TEST_F(ZombieRegistry, TheCensusCountsActiveZombiesAndListsEveryOne) {
    EXPECT_EQ(manager->totalZombies, 3);
    EXPECT_EQ(manager->zombies.size(), 5u);
    EXPECT_EQ(ZombieManager::instance, manager);
}

// Writing a cell changes nothing on the manager until an update call. After the two calls the saw
// level goes from 2 to 4 and the fire level from 3 to 6, while the multiplier stays 5 with its
// cell at 9 and the damage per level stays 25 with its cell at 40.
TEST_F(ZombieRegistry, OnlyTheQualityAndFireDamageLevelsAreReReadDuringALevel) {
    EXPECT_EQ(manager->sawQualityLevelValue, 2);
    EXPECT_FLOAT_EQ(manager->sawDamageAmountPerLevelValue, 25.0f);
    EXPECT_FLOAT_EQ(manager->fireDamageLevelValue, 3.0f);
    EXPECT_FLOAT_EQ(manager->fireDamageValueMultiplierValue, 5.0f);

    GameCells& cells = GameCells::Get();
    cells.sawQualityLevel.SetValue(4);
    cells.fireDamageLevelForZombies.SetValue(6.0f);
    cells.fireDamageValueMultiplier.SetValue(9.0f);
    cells.sawDamageAmountPerLevel.SetValue(40.0f);
    EXPECT_EQ(manager->sawQualityLevelValue, 2) << "a hit reads no cell";
    manager->UpdateSawQualityValue();
    manager->UpdateFireDamageValue();
    EXPECT_EQ(manager->sawQualityLevelValue, 4);
    EXPECT_FLOAT_EQ(manager->fireDamageLevelValue, 6.0f);
    EXPECT_FLOAT_EQ(manager->fireDamageValueMultiplierValue, 5.0f) << "kept until the next level";
    EXPECT_FLOAT_EQ(manager->sawDamageAmountPerLevelValue, 25.0f) << "kept until the next level";
}

TEST_F(ZombieRegistry, EachKillRefreshesTheKillCounterWhenThereIsOne) {
    manager->SetKillCount(manager->KillCount() + 1);  // no displays: nothing to refresh
    EXPECT_EQ(manager->KillCount(), 1);
    GameCells::Get().totalAmountOfZombiesInLevel.SetValue(5);
    auto* counter = GameObject::Create("Kill Count")->AddComponent<UpdateKillCount>();
    counter->killCountText = counter->gameObject().AddComponent<TextLabel>();
    counter->totalZombiesInLevel = &GameCells::Get().totalAmountOfZombiesInLevel;
    // The counter did not exist at the first kill, yet must show 2 and not 1, so its text has to
    // come from the manager's running count and not from the updates it has received.
    manager->SetKillCount(manager->KillCount() + 1);
    EXPECT_EQ(counter->killCountText->Text(), "2/5");
}

TEST_F(ZombieRegistry, TheKilledCellFollowsEachKillAndTheNextLevelsManagerStartsItAtZero) {
    IntScriptableData& killed = GameCells::Get().zombiesKilled;
    manager->zombiesKilled = &killed;
    manager->SetKillCount(manager->KillCount() + 1);
    manager->SetKillCount(manager->KillCount() + 1);
    EXPECT_EQ(killed.Value(), 2);

    Destroy(&manager->gameObject());
    // Runs a frame so that the destroyed manager is gone before its successor is built.
    Frames(1);
    {
        BuildScope build;
        auto* next = GameObject::Create("Next Level's Manager")->AddComponent<ZombieManager>();
        next->zombiesKilled = &killed;
    }
    // No frame runs after the scope closes, so the new manager must have cleared the cell, which
    // held 2, while starting up and not in a later update.
    EXPECT_EQ(killed.Value(), 0) << "the cell outlives the level; its count does not";
}

TEST_F(ZombieRegistry, RestylingSkipsDestroyedZombiesAndReachesSleepingOnes) {
    Destroy(&awake[0]->gameObject());
    Frames(1);
    GameCells::Get().zombieScale.SetValue(1.5f);
    manager->ChangeZombieScale();
    manager->SetZombieColor({0.2f, 0.9f, 0.3f, 1.0f});
    manager->SetZombieOutline({0.0f, 0.0f, 1.0f, 1.0f});
    // The first awake zombie is left out because its pointer is stale once destroyed. The manager
    // may still list it, and the restyling calls above must get past that entry to reach the
    // remaining four.
    for (ZombieController* zombie : {awake[1], awake[2], asleep[0], asleep[1]}) {
        EXPECT_EQ(zombie->transform().LocalScale(), glm::vec3(1.5f));
        EXPECT_EQ(zombie->renderer->SharedMaterial()->Color(), glm::vec4(0.2f, 0.9f, 0.3f, 1.0f));
        // The true argument includes inactive objects, without which the arms of the two sleeping
        // zombies would not be found.
        auto* arms = zombie->gameObject().GetComponentInChildren<SkinnedMeshRenderer>(true);
        EXPECT_EQ(arms->SharedMaterial()->GetColor(MaterialProperty::OutlineColor), glm::vec4(0, 0, 1, 1));
    }
    EXPECT_EQ(body->Color(), glm::vec4(1.0f)) << "each zombie paints its own copy";
    EXPECT_EQ(manager->ZombieColor(), glm::vec4(0.2f, 0.9f, 0.3f, 1.0f));
}

TEST_F(ZombieRegistry, TheBlackAndWhiteThemeGivesEveryZombieOneOfTheConsoleMaterials) {
    auto* console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
    console->whiteMat = Material::Make(ShaderKind::Lit, "White");
    console->blackMat = Material::Make(ShaderKind::Lit, "Black");
    GameCells::Get().blackAndWhiteTheme.SetValue(true);
    // Setting the cell does not repaint by itself; this call applies it. Either material is
    // accepted below because the pick varies from zombie to zombie.
    manager->SetColorZombies();
    for (ZombieController* zombie : {awake[0], awake[1], awake[2]}) {
        const MaterialPtr& shown = zombie->renderer->SharedMaterial();
        EXPECT_TRUE(shown == console->whiteMat || shown == console->blackMat);
    }
    GameCells::Get().blackAndWhiteTheme.SetValue(false);
    manager->SetColorZombies();
    for (ZombieController* zombie : {awake[0], awake[1], awake[2]})
        EXPECT_EQ(zombie->renderer->SharedMaterial(), zombie->originalMat);
}

}  // namespace
}  // namespace korvex::test
