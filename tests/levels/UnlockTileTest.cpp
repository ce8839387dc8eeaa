/*
 * Tests tiles that the player buys bit by bit from the bank. While paying, a tile takes a growing
 * amount about every 0.1 s, limited by the bank and by the remaining price, and saves both after
 * each step; reaching zero unlocks it for good. On start a tile reads its saved purchase flag and
 * remaining price, unless an override replaces them. The fixture gives these tests an in-memory
 * store and reset cells, and MakeTile builds a complete tile around the shared bank cell.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "levels/IdleArcadeManager.h"
#include "levels/Unlock_Tile.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"

namespace korvex::test {
namespace {

TEST(UnlockTileStep, PaysHalfTheSquareOfTheStepTimeRoundedToEven) {
    struct Case {
        double t;
        int amount;
    };
    for (Case c : {Case{1.0, 0}, Case{1.1, 1}, Case{1.7, 1}, Case{1.8, 2}, Case{2.0, 2}, Case{2.3, 3},
                   Case{3.0, 4}, Case{5.0, 12}, Case{10.0, 50}})
        EXPECT_EQ(Unlock_Tile::StepAmount(c.t), c.amount) << "t = " << c.t;
}

class UnlockTile : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // Tests reuse tile IDs such as "0", so each needs a store without the prices and flags
        // saved by another.
        store = &KeyValueStore::OpenInstanceInMemory();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    /// A tile of `price` paid from the bank, with its displays, unlock object and one blocker.
    Unlock_Tile* MakeTile(const std::string& id, int price) {
        BuildScope scope;  // the tile wakes with its fields set
        GameObject* root = GameObject::Create("Tile " + id);
        GameObject* canvas = GameObject::Create("Price", &root->transform);
        GameObject* unlocked = GameObject::Create("Unlocked", &root->transform);
        // The unlock object starts off and the blocker starts on; an unlock swaps the two and
        // hides the canvas that holds the price and fill.
        unlocked->SetActive(false);
        GameObject* blocker = GameObject::Create("Rubble", &root->transform);
        auto* tile = root->AddComponent<Unlock_Tile>();
        tile->ID = id;
        tile->value = price;
        tile->cashCollected = &bank();
        tile->cashSaveKey = std::string(SaveKeys::kCashInBank);
        tile->valueText = canvas->AddComponent<TextLabel>();
        tile->fillImage = canvas->AddComponent<FillImage>();
        tile->fillImage->SetFillAmount(0.0f);
        tile->unlockObject = unlocked;
        tile->unlockCanvas = canvas;
        tile->deactivateOnUnlock = {blocker};
        // The counters belong to the fixture, not to the tile, so they add up over all tiles a
        // test makes. The first counts purchases made by paying, the second unlocks applied at
        // start.
        tile->eventOnUnlock.Add(root, [this] { ++unlockEvents; });
        tile->eventOnOverrideUnlock.Add(root, [this] { ++overrideEvents; });
        return tile;
    }
    IntScriptableData& bank() { return GameCells::Get().cashInBank; }

    KeyValueStore* store = nullptr;
    int unlockEvents = 0;
    int overrideEvents = 0;
};

TEST_F(UnlockTile, PricedFivePaidFromThreeEndsAtTwoWithNoCashAndStaysLocked) {
    // The bank runs out before the price does. Three of five are paid, so the fill is 3 / 5 = 0.6
    // and the price left is 2; the purchase key must not be written for a part payment.
    bank().SetValue(3);
    Unlock_Tile* tile = MakeTile("0", 5);
    Frames();
    tile->StartPaying();
    Seconds(2.0);
    EXPECT_EQ(tile->value, 2);
    EXPECT_EQ(bank().Value(), 0);
    EXPECT_FALSE(tile->alreadyPurchased);
    EXPECT_FALSE(tile->paymentCR.IsRunning()) << "an empty cash cell ends the payment";
    EXPECT_EQ(tile->valueText->Text(), "2");
    EXPECT_FLOAT_EQ(tile->fillAmount, 0.6f);
    EXPECT_FALSE(store->HasKey(SaveKeys::HubTilePurchasedKey("0")));
}

TEST_F(UnlockTile, FirstPaymentStepPaysNothingAndTheNextPaysOne) {
    bank().SetValue(50);
    Unlock_Tile* tile = MakeTile("0", 40);
    Frames();
    tile->StartPaying();
    // The step time begins at 1.0, whose amount rounds to 0, so the first step moves no money. The
    // waits end midway between steps, which keeps frame timing from changing how many have run.
    Seconds(0.15);  // the first step ran at 0.1 s
    EXPECT_EQ(tile->value, 40);
    EXPECT_EQ(bank().Value(), 50);
    Seconds(0.1);  // the second at 0.2 s
    EXPECT_EQ(tile->value, 39);
    EXPECT_EQ(bank().Value(), 49);
}

TEST_F(UnlockTile, EveryPaymentStepSavesTheBankAndTheRemainingPriceInThatFrame) {
    bank().SetValue(20);
    Unlock_Tile* tile = MakeTile("7", 100);
    Frames();
    tile->StartPaying();
    // Two steps have run by now, paying 0 and then 1. Bank and price are saved together, so
    // quitting between steps can neither lose money nor pay twice.
    Seconds(0.25);
    ASSERT_EQ(tile->value, 99);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 19);
    EXPECT_EQ(store->GetInt(SaveKeys::HubTilePriceRemainingKey("7")), 99);
    Seconds(1.0);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), bank().Value());
    EXPECT_EQ(store->GetInt(SaveKeys::HubTilePriceRemainingKey("7")), tile->value);
}

TEST_F(UnlockTile, ARestartedTileContinuesFromTheSavedRemainingPrice) {
    bank().SetValue(4);
    Unlock_Tile* first = MakeTile("3", 30);
    Frames();
    first->StartPaying();
    Seconds(2.0);
    ASSERT_EQ(first->value, 26);
    // The first tile has to be gone before another with the same ID is made; what it paid survives
    // in the store alone.
    Destroy(&first->gameObject());
    Frames();

    Unlock_Tile* again = MakeTile("3", 30);
    Frames();
    EXPECT_EQ(again->value, 26);
    // The full price stays at 30 while 26 remain. The fill is measured against the full price, so
    // it resumes at 4 / 30, about 0.13, rather than at zero.
    EXPECT_EQ(again->originalValue, 30);
    EXPECT_EQ(again->valueText->Text(), "26");
    // The image started at zero and gets half a second to reach the fill amount before it is read.
    Seconds(0.5);
    EXPECT_NEAR(again->fillImage->FillAmount(), 4.0f / 30.0f, 1e-5f);
}

TEST_F(UnlockTile, StartingTwiceDrainsNoFasterThanStartingOnce) {
    bank().SetValue(1000);
    Unlock_Tile* once = MakeTile("a", 500);
    Frames();
    once->StartPaying();
    Seconds(3.0);
    const int paidOnce = 500 - once->value;
    once->StopPaying();

    bank().SetValue(1000);
    // A new ID starts from the full 500; reusing "a" would load the price that the first run left
    // behind.
    Unlock_Tile* twice = MakeTile("b", 500);
    Frames();
    twice->StartPaying();
    // The second call must not leave two payments running: they would drain the bank faster, and
    // StopPaying could miss one of them.
    twice->StartPaying();
    Seconds(3.0);
    EXPECT_EQ(500 - twice->value, paidOnce);
    EXPECT_EQ(bank().Value(), 1000 - paidOnce);
    twice->StopPaying();
    const int stoppedAt = twice->value;
    Seconds(1.0);
    EXPECT_EQ(twice->value, stoppedAt) << "StopPaying stops the only payment running";
}

TEST_F(UnlockTile, LeavingAndComingBackContinuesFromTheReducedPriceWithSmallStepsAgain) {
    bank().SetValue(1000);
    Unlock_Tile* tile = MakeTile("0", 800);
    Frames();
    tile->StartPaying();
    Seconds(2.0);
    tile->StopPaying();
    const int left = tile->value;
    ASSERT_LT(left, 800);
    tile->StartPaying();
    // Long enough for two steps, which pay 0 and 1 after a fresh start. Had the step time carried
    // on from before the stop, more than 1 would be gone.
    Seconds(0.25);
    EXPECT_EQ(tile->value, left - 1) << "the step time starts again at 1.0";
}

TEST_F(UnlockTile, PayingThePriceUnlocksForGoodAndSavesLowerCaseTrue) {
    bank().SetValue(100);
    // Later steps offer more than is left of a price of 6, so the amount is cut to the remainder
    // and the bank ends at exactly 94.
    Unlock_Tile* tile = MakeTile("5", 6);
    GameObject* blocker = tile->deactivateOnUnlock[0];
    Frames();
    tile->StartPaying();
    Seconds(2.0);
    EXPECT_TRUE(tile->alreadyPurchased);
    EXPECT_EQ(tile->value, 0);
    EXPECT_EQ(bank().Value(), 94) << "never more than the remaining price";
    EXPECT_EQ(store->GetString(SaveKeys::HubTilePurchasedKey("5")), "true");
    EXPECT_TRUE(tile->unlockObject->ActiveSelf());
    EXPECT_FALSE(tile->unlockCanvas->ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_EQ(overrideEvents, 0);

    // The bank is refilled so that an unwanted payment would have money to take and would show.
    bank().SetValue(100);
    tile->StartPaying();
    Seconds(1.0);
    EXPECT_EQ(bank().Value(), 100) << "a bought tile takes no more money";
}

TEST_F(UnlockTile, AFreeTileUnlocksOnItsFirstStepWithoutDividingByZero) {
    bank().SetValue(10);
    // A price of zero makes the paid fraction 0 / 0. The fill must come out as 1, and the tile
    // unlocks although the first step pays nothing.
    Unlock_Tile* tile = MakeTile("0", 0);
    Frames();
    tile->StartPaying();
    Seconds(0.5);
    EXPECT_TRUE(tile->alreadyPurchased);
    EXPECT_EQ(bank().Value(), 10);
    EXPECT_FLOAT_EQ(tile->fillAmount, 1.0f);
    EXPECT_FALSE(std::isnan(tile->fillImage->FillAmount()));
}

TEST_F(UnlockTile, AStoredPurchaseFlagUnlocksAtStartWhateverItsCase) {
    struct Case {
        const char* stored;
        bool unlocked;
        bool logged;
    };
    // Letter case and surrounding spaces are ignored. Text that is neither word leaves the tile
    // locked and logs a line, while a plain "false" stays silent.
    for (Case c : {Case{"true", true, false}, Case{"True", true, false}, Case{" TRUE ", true, false},
                   Case{"false", false, false}, Case{"yes", false, true}}) {
        Log::Clear();
        store->SetString(SaveKeys::HubTilePurchasedKey("9"), c.stored);
        // The counter is shared between tiles, so it is set back to zero for each case.
        overrideEvents = 0;
        Unlock_Tile* tile = MakeTile("9", 50);
        Frames();
        EXPECT_EQ(tile->alreadyPurchased, c.unlocked) << c.stored;
        EXPECT_EQ(tile->unlockObject->ActiveSelf(), c.unlocked) << c.stored;
        EXPECT_EQ(tile->unlockCanvas->ActiveSelf(), !c.unlocked) << c.stored;
        EXPECT_EQ(tile->deactivateOnUnlock[0]->ActiveSelf(), !c.unlocked) << c.stored;
        EXPECT_EQ(overrideEvents, c.unlocked ? 1 : 0) << c.stored;
        EXPECT_EQ(Log::Count("is not true or false"), c.logged ? 1 : 0) << c.stored;
        Destroy(&tile->gameObject());
        Frames();
    }
}

TEST_F(UnlockTile, OverrideUnlockIgnoresTheStore) {
    store->SetString(SaveKeys::HubTilePurchasedKey("1"), "true");
    store->SetInt(SaveKeys::HubTilePriceRemainingKey("1"), 3);
    Unlock_Tile* locked = MakeTile("1", 50);
    // The overrides are set after the tile has woken but before its first frame, which is early
    // enough for its start to obey them.
    locked->overrideUnlock = true;
    Unlock_Tile* unlocked = MakeTile("2", 50);
    unlocked->overrideUnlock = true;
    unlocked->overrideUnlockValue = true;
    Frames();
    EXPECT_FALSE(locked->alreadyPurchased);
    // The stored flag and the stored price of 3 are both passed over, so the full 50 stands.
    EXPECT_EQ(locked->value, 50);
    EXPECT_TRUE(unlocked->alreadyPurchased);
    EXPECT_EQ(overrideEvents, 1);
}

TEST_F(UnlockTile, ASavedRemainingPriceOutsideThePriceIsClampedWithOneLogLine) {
    struct Case {
        int stored;
        int value;
    };
    // The saved price is held between 0 and the full 50: -40 becomes 0 and 999 becomes 50, with
    // one log line each, while 20 is kept without one.
    for (Case c : {Case{-40, 0}, Case{999, 50}, Case{20, 20}}) {
        Log::Clear();
        store->SetInt(SaveKeys::HubTilePriceRemainingKey("4"), c.stored);
        Unlock_Tile* tile = MakeTile("4", 50);
        Frames();
        EXPECT_EQ(tile->value, c.value) << c.stored;
        EXPECT_EQ(Log::Count("saved remaining price"), c.stored == c.value ? 0 : 1) << c.stored;
        Destroy(&tile->gameObject());
        Frames();
    }
}

TEST_F(UnlockTile, TheArcadeManagerLoadsCashOnlyWhenSavedAndNumbersEveryTile) {
    bank().SetValue(77);
    IdleArcadeManager* manager = nullptr;
    {
        BuildScope scope;
        manager = GameObject::Create("Idle Arcade")->AddComponent<IdleArcadeManager>();
        // Set inside the scope because the manager loads its cash as it wakes, when the scope
        // closes; no frame runs before the check.
        manager->cashCollected = &bank();
    }
    EXPECT_EQ(bank().Value(), 77) << "no \"Cash\" key: the cell keeps its value";

    store->SetInt(SaveKeys::kCash, 12);
    {
        BuildScope scope;
        GameObject::Create("Idle Arcade 2")->AddComponent<IdleArcadeManager>()->cashCollected = &bank();
    }
    EXPECT_EQ(bank().Value(), 12);
    Unlock_Tile* a = MakeTile("x", 1);
    Unlock_Tile* b = MakeTile("y", 1);
    b->gameObject().SetActive(false);
    Unlock_Tile* c = MakeTile("z", 1);
    // Numbers follow creation order and replace the IDs given above. Tile ID is part of the save
    // keys, so a skipped inactive tile would shift the keys of those after it.
    manager->AddIdentifiersToAllBuySections();
    EXPECT_EQ(a->ID, "0");
    EXPECT_EQ(b->ID, "1") << "inactive tiles are numbered too";
    EXPECT_EQ(c->ID, "2");
}

}  // namespace
}  // namespace korvex::test
