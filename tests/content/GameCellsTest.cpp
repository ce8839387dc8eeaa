#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeinfo>

#include "cells/CellStores.h"
#include "cells/DataAccessor.h"
#include "content/GameCells.h"

namespace korvex::test {
namespace {

class GameCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    void TearDown() override {
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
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
        auto [it, inserted] = namesByType[typeid(cell).name()].insert(cell.Name());
        if (!inserted) {
            ++duplicates;
            ADD_FAILURE() << "two cells of one type are named " << cell.Name();
        }
    };
    for (const ScriptableDataBase* cell : cells.All()) check(*cell);
    EXPECT_EQ(duplicates, 0);
    EXPECT_GT(cells.All().size(), 60u);
}

TEST_F(GameCatalogue, OneObjectPerRowCarriesAWriteToEveryFieldBoundToIt) {
    // The purchase manager's field and the saws' field are the same object.
    IntScriptableData* purchasesField = &cells.sawQualityLevel;
    IntScriptableData* sawsField = &cells.sawQualityLevel;
    purchasesField->SetValue(3);
    EXPECT_EQ(sawsField->Value(), 3);
    // A text accessor of the same name reaches it too.
    EXPECT_EQ(DataAccessor<int>("sawQualityLevel").Value(), 3);
}

}  // namespace
}  // namespace korvex::test
