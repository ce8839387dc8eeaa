/*
 * Builds a garage of two vehicles, buys and equips through their controllers, and checks the
 * buttons, the bank, the save and the analytics events. Build wires both controllers to the same
 * cells and gives each the list of both, so that equipping one can change the other's buttons.
 * Tests set the cash before Build and run a frame after it before they read any state.
 */
#include <gtest/gtest.h>

#include "economy/SaveKeys.h"
#include "economy/SelectPurchaseButtonController.h"
#include "economy/ShopTestSupport.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace korvex::test {
namespace {

using VehicleType = KorvexController::VehicleType;
// One text has three uses: the save key of the unlock, the name of the rewarded video, and the
// last part of the key that counts the videos watched.
constexpr const char* kBikeKey = "Vehicle Motorbike";

/// The garage row: a free car and a motorbike for 900 or three videos.
class GarageRow : public ShopFixture {
protected:
    struct Item {
        SelectPurchaseButtonController* controller = nullptr;
        GameObject *price = nullptr, *equip = nullptr, *equipped = nullptr, *video = nullptr, *counter = nullptr;
        TextLabel* counterText = nullptr;
        int equips = 0;
    };

    void Build() {
        GameCells& cells = GameCells::Get();
        BuildScope build;
        GameObject* row = GameObject::Create("Garage");
        // The two items are told apart by address, so one loop body wires both and picks the
        // values that differ.
        for (Item* item : {&car, &bike}) {
            GameObject* root = GameObject::Create(item == &car ? "Car" : "Motorbike", &row->transform);
            item->price = GameObject::Create("Price", &root->transform);
            item->equip = GameObject::Create("Equip", &root->transform);
            item->equipped = GameObject::Create("Equipped", &root->transform);
            item->video = GameObject::Create("Video", &root->transform);
            item->counter = GameObject::Create("Counter", &root->transform);
            // The label sits on the counter object itself, so hiding the counter hides its text
            // too.
            item->counterText = item->counter->AddComponent<TextLabel>();
            auto* c = root->AddComponent<SelectPurchaseButtonController>();
            c->playerPrefsName = item == &car ? "Vehicle Car" : kBikeKey;
            c->vehicleType = item == &car ? VehicleType::Car : VehicleType::Motorbike;
            // The car is owned from the start through this override, without a purchase or a saved
            // unlock.
            c->overrideUnlocked = item == &car;
            c->priceToUnlock = item == &car ? 0 : 900;
            c->timesWatchedRVText = item->counterText;
            c->amountOfRVsToUnlockGO = item->counter;
            c->price = item->price;
            c->priceImage = item->price->AddComponent<UiImage>();
            c->equipButton = item->equip;
            c->equippedButton = item->equipped;
            c->rvButton = item->video;
            c->cashInBank = &cells.cashInBank;
            c->rvName = &cells.rvName;
            c->adsEnabled = &cells.adsEnabled;
            c->adsAvailable = &cells.adsAvailable;
            c->currentlyWatchingRV = &cells.currentlyWatchingRV;
            c->watchingRV = &cells.currentlyWatchingRV;
            // The callback holds a pointer to a fixture member, not to a local, so it stays valid
            // after Build returns.
            c->eventOnEquip.Add(c, [item] { ++item->equips; });
            item->controller = c;
        }
        // The lists are filled after the loop, when both controllers exist; during the car's pass
        // the bike's pointer is still null.
        car.controller->selectPurchaseButtonControllers = {car.controller, bike.controller};
        bike.controller->selectPurchaseButtonControllers = {car.controller, bike.controller};
    }

    Item car, bike;
};

TEST_F(GarageRow, TheEquippedCarAndTheLockedBikeShowTheirStates) {
    VideoReady();
    Build();
    Frames(1);
    EXPECT_TRUE(car.equipped->ActiveSelf());
    EXPECT_FALSE(car.equip->ActiveSelf());
    EXPECT_FALSE(car.price->ActiveSelf());
    EXPECT_TRUE(bike.price->ActiveSelf());
    EXPECT_TRUE(bike.video->ActiveSelf());
    EXPECT_TRUE(bike.counter->ActiveSelf());
    EXPECT_FALSE(bike.equip->ActiveSelf());
    EXPECT_EQ(bike.counterText->Text(), "0/3");
}

TEST_F(GarageRow, CashEqualToThePriceBuysAndEquipsTheBikeAndLeavesASavedZero) {
    // The save and the cell both start at 900, so the saved zero further down proves that the
    // purchase wrote it.
    store->SetInt("CashInBank", 900);
    GameCells::Get().cashInBank.SetValue(900);
    Build();
    Frames(1);
    // A single Select both buys and equips: the bank, the unlock, the equipped vehicle and the
    // callback all change from this call.
    bike.controller->Select();
    EXPECT_EQ(Bank(), 0);
    EXPECT_EQ(SavedBank(), 0) << "a restart would hand the spent cash back";
    EXPECT_EQ(store->GetInt(kBikeKey), 1);
    EXPECT_EQ(store->GetString(SaveKeys::kVehicleEquipped), "Motorbike");
    EXPECT_EQ(bike.equips, 1);
    EXPECT_TRUE(bike.equipped->ActiveSelf());
    EXPECT_FALSE(car.equipped->ActiveSelf());
    EXPECT_TRUE(car.equip->ActiveSelf());
    EXPECT_EQ(capture->DesignEvents("UnlockMotorbike:1").size(), 1u);

    // The purchase has already sent design events, so the count is taken here and compared after
    // the equip instead of expecting none.
    const size_t designEvents = capture->LinesWith({"\"type\":\"design\""}).size();
    car.controller->Select();  // equipping alone sends nothing
    EXPECT_EQ(store->GetString(SaveKeys::kVehicleEquipped), "Car");
    EXPECT_EQ(car.equips, 1);
    EXPECT_EQ(capture->LinesWith({"\"type\":\"design\""}).size(), designEvents);
}

TEST_F(GarageRow, ThreeVideosUnlockAndEquipTheBikeWhileAnotherVideoCountsNothing) {
    GameCells& cells = GameCells::Get();
    // 100 is far below the price of 900, so the unlock can come only from the videos, and the bank
    // must still hold 100 at the end.
    cells.cashInBank.SetValue(100);
    VideoReady();
    Build();
    Frames(1);
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        // Each pass first waits out the ready delay. The counter then goes from 0/3 to 1/3, 2/3
        // and 3/3, and the third video unlocks the bike.
        AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
        bike.controller->TryToPurchaseUpgradeWithRV();  // the video button
        // Asserted because a video playing under another name would count nothing and make the
        // checks below misleading.
        ASSERT_EQ(cells.rvName.Value(), kBikeKey);
        WatchToTheEnd();
        EXPECT_EQ(bike.counterText->Text(), std::to_string(watched) + "/3");
        EXPECT_EQ(store->GetInt("TimesWatchedRV: Vehicle Motorbike"), watched);
    }
    EXPECT_TRUE(bike.controller->unlocked);
    EXPECT_FALSE(bike.counter->ActiveSelf()) << "the counter hides once unlocked";
    EXPECT_EQ(bike.equips, 1);
    EXPECT_EQ(Bank(), 100);

    AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
    // A fourth video runs under a name that belongs to neither vehicle, so the bike's count must
    // stay at 3 and the car's at 0.
    cells.rvName.SetValue("UnlockGunRV");
    AdService::Instance().PlayRewardedVideo("UnlockGunRV");
    WatchToTheEnd();
    EXPECT_EQ(store->GetInt("TimesWatchedRV: Vehicle Motorbike"), 3);
    EXPECT_EQ(store->GetInt("TimesWatchedRV: Vehicle Car"), 0);
}

}  // namespace
}  // namespace korvex::test
