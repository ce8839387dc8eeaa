/*
 * Tests the game's catalogue of data cells twice: on its own, and as the built game scene hands
 * the cells to its components. The catalogue tests check starting values and that cells stay apart
 * unless both value type and name agree. The scene test then writes through one component's handle
 * and reads through the others, which works only if they were all given the same cell. Cells and
 * their stores outlive a test, so both fixtures reset the stores and reload the cells, in that
 * order, when they finish.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeinfo>
#include <vector>

#include "console/UAConsoleController.h"
#include "economy/OfflineRewardsController.h"
#include "levels/LevelManager.h"
#include "levels/ProgressBarController.h"
#include "vehicle/CameraController.h"
#include "vehicle/FuelDepot.h"
#include "weapons/GunController.h"
#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "cells/DataAccessor.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/PurchaseManager.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "retention/DailyEventsController.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

class GameCatalogue : public ::testing::Test {
protected:
    // The same reset as in TearDown runs here too, because an earlier test in the process may have
    // left values behind in the shared cells.
    void SetUp() override {
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    void TearDown() override {
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    // A reference to the one shared catalogue, not a copy: what a test sets here is seen by the
    // whole process until the next reload.
    GameCells& cells = GameCells::Get();
};

TEST_F(GameCatalogue, CellsReadTheirAuthoredValuesOnceLoaded) {
    EXPECT_EQ(cells.cashInBank.Value(), 0);
    EXPECT_TRUE(cells.soundOn.Value());
    EXPECT_TRUE(cells.adsEnabled.Value());
    EXPECT_FLOAT_EQ(cells.gasFillAmountSO.Value(), 1.0f);
    EXPECT_FLOAT_EQ(cells.bossHealth.Value(), 1.0f);
    EXPECT_EQ(cells.rvName.Value(), "");
}

// The check runs both ways: writing 4 to the first leaves the second at 1, then writing 2.5 to the
// second leaves the first at 4. Their value types differ, and that keeps them apart.
TEST_F(GameCatalogue, TheTwoGunDamageLevelsShareANameButNotAValue) {
    cells.fireDamageLevel.SetValue(4);
    EXPECT_FLOAT_EQ(cells.fireDamageLevelForZombies.Value(), 1.0f);
    cells.fireDamageLevelForZombies.SetValue(2.5f);
    EXPECT_EQ(cells.fireDamageLevel.Value(), 4);
}

TEST_F(GameCatalogue, NoTwoRowsOfOneTypeShareAKeySoNoFactLeaksIntoAnother) {
    // Two cells of one value type named alike would be one cell: a purchase of one upgrade would
    // raise another. Walk every member through the catalogue's own load list.
    std::map<std::string, std::set<std::string>> namesByType;
    int duplicates = 0;
    auto check = [&](const ScriptableDataBase& cell) {
        // Through the base reference, typeid gives the cell's real class, so names are compared
        // only within one class. The two gun damage levels therefore pass, while two int cells of
        // one name would not: the second insert returns false.
        auto [it, inserted] = namesByType[typeid(cell).name()].insert(cell.Name());
        if (!inserted) {
            ++duplicates;
            ADD_FAILURE() << "two cells of one type are named " << cell.Name();
        }
    };
    for (const ScriptableDataBase* cell : cells.All()) check(*cell);
    EXPECT_EQ(duplicates, 0);
    // An empty or badly cut load list would have no duplicates either, so a minimum size keeps the
    // check above from passing on nothing.
    EXPECT_GT(cells.All().size(), 60u);
}

/// The game scene as a launch builds it, on an empty store.
class GameSceneCells : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave();
        Frames(1);
    }
    // The engine side is torn down first, and the stores are reset after it, so nothing written
    // while the scene goes down reaches the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    template <class T>
    static T* InScene() {
        // The first object that has a T wins, so this suits components the scene holds once. When
        // there is none, the failure names the type and the caller gets null.
        for (GameObject* object : Engine::Get().Objects())
            if (T* component = object->GetComponent<T>()) return component;
        ADD_FAILURE() << "the game scene holds no " << typeid(T).name();
        return nullptr;
    }
};

// The components that share a row must each be handed that row's one object: a builder that binds
// a copy would split a purchase from what it upgrades.
TEST_F(GameSceneCells, OneObjectPerRowCarriesAWriteToEveryWriterAndReaderBoundToIt) {
    auto* purchases = InScene<PurchaseManager>();
    auto* front = InScene<DetectZombiesTouchingFront>();
    auto* zombies = InScene<ZombieManager>();
    auto* vehicle = InScene<KorvexController>();
    auto* missions = InScene<DailyEventsController>();
    auto* console = InScene<UAConsoleController>();
    auto* levels = InScene<LevelManager>();
    auto* bar = InScene<ProgressBarController>();
    auto* cameras = InScene<CameraController>();
    auto* gun = InScene<GunController>();
    auto* depot = InScene<FuelDepot>();
    auto* offline = InScene<OfflineRewardsController>();
    // The table below dereferences all of these pointers while it is being built, so a missing
    // component has to end the test here.
    ASSERT_TRUE(purchases && front && zombies && vehicle && missions && console && levels && bar && cameras && gun &&
                depot && offline);
    // Each row: its writers and readers, from the purchase, the console and every Part that reads it.
    const struct {
        // Serves as the trace label and as the key for DataAccessor, so it must be the cell's
        // exact name. The components' own field names may differ: korvexCapacityLevel is
        // vehicleLoadLevel on the console.
        const char* row;
        IntScriptableData* written;
        std::vector<IntScriptableData*> readers;
    } rows[] = {
        {"sawQualityLevel", purchases->currentLevelSawUpgradeQuality,
         {front->sawQualityLevel, zombies->sawQualityLevel, console->sawQualityLevel}},
        {"cashInBank", purchases->cashInBank, {vehicle->cashInBank, missions->cashInBank, console->cashInBank, offline->cashInBank}},
        {"currentLevel", levels->currentLevel,
         {console->currentLevel, missions->currentLevel, bar->currentLevel, vehicle->currentLevel, depot->currentLevel}},
        {"korvexCapacityLevel", vehicle->korvexCapacityLevel,
         {console->vehicleLoadLevel, cameras->currentCapacityLevel, cameras->vehicleLoadLevel}},
        {"fireRateLevel", purchases->currentLevelGunUpgradeFireRate, {gun->fireRateLevel, console->gunFireRateLevel}},
        {"boomRadiusLevel", purchases->currentLevelRLBoomArea, {console->rocketLauncherBlastRadius}},
    };
    // Each row writes a new number, 4 for the first up to 9 for the sixth. A reader bound to an
    // earlier row's cell would thus show a smaller number and fail.
    int value = 3;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        ASSERT_NE(row.written, nullptr);
        row.written->SetValue(++value);
        for (IntScriptableData* reader : row.readers) {
            ASSERT_NE(reader, nullptr);
            EXPECT_EQ(reader->Value(), value);
        }
        // A text accessor of the same name reaches it too.
        EXPECT_EQ(DataAccessor<int>(row.row).Value(), value);
    }
}

}  // namespace
}  // namespace korvex::test
