/*
 * Checks how PurchaseManager carries saved counts into the shared cells when its scene is created.
 * A test writes integers to the in-memory store, calls Create and reads the cells, so the writes
 * have to come first. Missing keys load as 0, negative counts load as 0 with a log line, and large
 * levels pass through unchanged.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "economy/PurchaseManager.h"
#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {
namespace {

class PurchaseManagerLoading : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
    }
    // Cells and store are global, so both are reset again after the engine goes down; otherwise
    // values set here would leak into later tests.
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
    }
    // Wires just the three cells these tests read and leaves the manager's other fields at their
    // defaults, so loading must cope with a partly wired manager.
    void Create() {
        GameCells& cells = GameCells::Get();
        BuildScope build;
        auto* manager = GameObject::Create("Purchases")->AddComponent<PurchaseManager>();
        manager->cashInBank = &cells.cashInBank;
        manager->currentLevelSawUpgradeQuality = &cells.sawQualityLevel;
        manager->fuelRefillLevel = &cells.fuelRefillLevel;
    }
};

TEST_F(PurchaseManagerLoading, TheSavedBankAndLevelsReachTheCellsWhenTheSceneIsCreated) {
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetInt(SaveKeys::kCashInBank, 354);
    store.SetInt(SaveKeys::kSawQualityLevel, 2);
    store.SetInt(SaveKeys::kFuelRefillLevel, 3);
    Create();
    GameCells& cells = GameCells::Get();
    EXPECT_EQ(cells.cashInBank.Value(), 354) << "a restart must not start from an empty bank and overwrite the save";
    EXPECT_EQ(cells.sawQualityLevel.Value(), 2);
    EXPECT_EQ(cells.fuelRefillLevel.Value(), 3);
}

TEST_F(PurchaseManagerLoading, AFirstStartLoadsZeros) {
    // Starting the cell at 12 proves that the load really writes 0 for a missing key, and that the
    // result is not just an untouched cell.
    GameCells::Get().cashInBank.SetValue(12);
    Create();
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 0);
}

TEST_F(PurchaseManagerLoading, NegativeSavedCountsStartFromZeroWithOneLogLineEach) {
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetInt(SaveKeys::kCashInBank, -50);
    store.SetInt(SaveKeys::kSawQualityLevel, -3);
    store.SetInt(SaveKeys::kFuelRefillLevel, 7);
    Create();
    GameCells& cells = GameCells::Get();
    EXPECT_EQ(cells.cashInBank.Value(), 0);
    EXPECT_EQ(cells.sawQualityLevel.Value(), 0) << "a negative saw level would slow the vehicle for good";
    EXPECT_EQ(cells.fuelRefillLevel.Value(), 7) << "levels past a list are clamped where the list is read";
    EXPECT_EQ(Log::Count("\"CashInBank\" is -50, below 0"), 1);
    EXPECT_EQ(Log::Count("\"SawQualityLevel\" is -3, below 0"), 1);
    // Two lines in total: one each for -50 and -3, and none for the valid 7.
    EXPECT_EQ(Log::Count("below 0"), 2);
}

}  // namespace
}  // namespace korvex::test
