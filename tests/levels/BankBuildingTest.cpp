/*
 * Checks how a bank takes bills from the vehicle's stack while the vehicle is inside its trigger,
 * and what it reports afterwards. The tests call the trigger handlers directly with a tagged
 * collider, then run frames so that bills leave the stack tick by tick and land in the bank a
 * little later. Results are read from four places: the stack count, the bank's own fields, the
 * cash cells with their saved value, and the captured analytics lines. A visit runs from the first
 * enter to the exit, or to the end of the grace time when one is set.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "levels/BankBuilding.h"
#include "levels/LevelManager.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "retention/AdTestSupport.h"
#include "retention/DormantVehicle.h"

namespace korvex::test {
namespace {

TEST(BankTick, BillsPerTickGrowWithTheTimeInTheBankUpToTheMaximum) {
    BankBuilding bank;
    bank.speedUpFactorForTimeStashing = 0.1f;
    bank.maxMultipleCount = 6;
    struct Case {
        float inBank;
        float sinceTick;
        int bills;
    };
    // The expected counts fit time in bank * factor / time since the tick, rounded with halves
    // going to the even number and capped at 6: 2.5 gives 2, 3.5 gives 4, and 30 is cut to 6. A
    // zero time since the tick must give 0 instead of a division by zero.
    for (Case c : {Case{0.1f, 0.1f, 0}, Case{2.5f, 0.1f, 2}, Case{3.5f, 0.1f, 4}, Case{4.0f, 0.1f, 4},
                   Case{30.0f, 0.1f, 6}, Case{1.0f, 0.0f, 0}})
        EXPECT_EQ(bank.BillsForTick(c.inBank, c.sinceTick), c.bills) << c.inBank << " s in, " << c.sinceTick;
}

// The collider sits on its own object and not on the vehicle, so a test decides when the bank sees
// an enter or an exit, while the bills come from the dormant vehicle's stack.
class Bank : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        store = &KeyValueStore::OpenInstanceInMemory();
        capture = std::make_unique<AnalyticsCapture>();
        vehicle = std::make_unique<DormantVehicle>();
        GameObject* bankObject = GameObject::Create("Bank");
        bankObject->transform.SetPosition({0, 0, 20});
        bank = bankObject->AddComponent<BankBuilding>();
        bank->ticToStashCash = 0.1f;
        bank->speedUpFactorForTimeStashing = 0.05f;
        bank->maxMultipleCount = 4;
        bank->cashInCart = &GameCells::Get().cashInCart;
        GameObject* body = GameObject::Create("Vehicle Body");
        body->SetTag("Player");
        playerCollider = body->AddComponent<BoxCollider>();
    }
    void TearDown() override {
        // The vehicle owns a scene object, so it goes before the engine is torn down; the capture
        // is kept until after that.
        vehicle.reset();
        EngineFixture::TearDown();
        capture.reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    KeyValueStore* store = nullptr;
    std::unique_ptr<AnalyticsCapture> capture;
    std::unique_ptr<DormantVehicle> vehicle;
    BankBuilding* bank = nullptr;
    BoxCollider* playerCollider = nullptr;
};

TEST_F(Bank, AVehicleThatStaysReachesTheMostBillsPerTickAndNoMore) {
    // More than can be moved: 12 s holds at most 120 ticks of 4 bills, which is 480. An emptied
    // stack would end in a smaller tick and break the checks on the last value and on the order.
    vehicle->Stack(600);
    bank->OnTriggerEnter(*playerCollider);
    std::vector<int> perTick;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const int before = vehicle->Stacked();
        Frames();
        // Frames between ticks move nothing and are left out, so each entry is the size of one
        // drop in the stack.
        if (before != vehicle->Stacked()) perTick.push_back(before - vehicle->Stacked());
    }
    ASSERT_FALSE(perTick.empty());
    EXPECT_EQ(perTick.front(), 1) << "every tick moves at least one bill";
    EXPECT_EQ(perTick.back(), bank->maxMultipleCount);
    EXPECT_EQ(*std::max_element(perTick.begin(), perTick.end()), bank->maxMultipleCount);
    EXPECT_TRUE(std::is_sorted(perTick.begin(), perTick.end())) << "bills per tick only grow while it stays";
}

TEST_F(Bank, LeavingAfterTwelveBillsInTheFirstWorldReportsTwelve) {
    // One bill per 0.1 s tick empties twelve bills in little more than a second, well within the
    // three seconds run below.
    bank->maxMultipleCount = 1;
    vehicle->Stack(12);
    bank->OnTriggerEnter(*playerCollider);
    Seconds(3.0);
    EXPECT_EQ(vehicle->Stacked(), 0);
    bank->OnTriggerExit(*playerCollider);
    // No frame has run since the exit, so the report must be sent by the exit itself. Without a
    // level manager in the scene the world number is 1.
    const std::vector<std::string> deposits = capture->DesignEvents("MoneyDeposit:1");
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_THAT(deposits[0], ::testing::HasSubstr("\"value\":12.000"));
    EXPECT_EQ(bank->moneyStashedThisSequence, 0);
    EXPECT_FLOAT_EQ(bank->timeStashingCash, 0.0f);

    // The stack is already empty, so this second visit has nothing to add to the report count.
    bank->OnTriggerEnter(*playerCollider);
    Seconds(1.0);
    bank->OnTriggerExit(*playerCollider);
    EXPECT_EQ(capture->LinesWith({"MoneyDeposit:"}).size(), 1u)
        << "a visit that stashed nothing reports nothing";
}

TEST_F(Bank, ABriefExitKeepsTheVisitAtItsRateAndOnlyALongerOneEndsAndReportsIt) {
    bank->exitGraceSeconds = 0.5f;
    vehicle->Stack(300);
    bank->OnTriggerEnter(*playerCollider);
    Seconds(3.0);
    bank->OnTriggerExit(*playerCollider);
    const int atExit = vehicle->Stacked();
    Seconds(0.3);
    EXPECT_LT(vehicle->Stacked(), atExit) << "still parked on the edge: stashing goes on";
    bank->OnTriggerEnter(*playerCollider);
    Seconds(1.0);
    // 3.0 s before the exit, 0.3 s outside and 1.0 s after the return add up to 4.3 s; a restarted
    // visit would read about 1.0.
    EXPECT_NEAR(bank->timeStashingCash, 4.3f, 0.05f) << "no restart from the slow first rate";
    EXPECT_TRUE(capture->LinesWith({"MoneyDeposit:"}).empty());

    // A second collider of the vehicle leaving while the first stays is no exit at all.
    GameObject* wheel = GameObject::Create("Vehicle Wheel");
    wheel->SetTag("Player");
    BoxCollider* second = wheel->AddComponent<BoxCollider>();
    // The bank now has two player colliders inside, so the exit of the first must not start the
    // grace time.
    bank->OnTriggerEnter(*second);
    bank->OnTriggerExit(*playerCollider);
    Seconds(1.0);
    EXPECT_TRUE(capture->LinesWith({"MoneyDeposit:"}).empty());
    bank->OnTriggerExit(*second);
    Seconds(0.4);
    EXPECT_TRUE(capture->LinesWith({"MoneyDeposit:"}).empty()) << "within the grace";
    const int stashed = 300 - vehicle->Stacked();
    // Brings the time since the last collider left to 0.6 s, past the grace of 0.5 s.
    Seconds(0.2);
    const std::vector<std::string> deposits = capture->DesignEvents("MoneyDeposit:1");
    ASSERT_EQ(deposits.size(), 1u) << "one visit, one report";
    EXPECT_THAT(deposits[0], ::testing::HasSubstr("\"value\":" + std::to_string(stashed) + ".000"));
    const int afterVisit = vehicle->Stacked();
    Seconds(1.0);
    EXPECT_EQ(vehicle->Stacked(), afterVisit) << "the visit is over";
    EXPECT_FALSE(bank->stashingCash);
}

TEST_F(Bank, TheDepositIsNumberedByTheWorldBeingPlayed) {
    // The cell counts worlds from zero and the event from one, so 2 is reported as 3.
    GameCells::Get().currentLevel.SetValue(2);
    {
        BuildScope scope;
        GameObject::Create("Level Manager")->AddComponent<LevelManager>()->currentLevel =
            &GameCells::Get().currentLevel;
    }
    vehicle->Stack(3);
    bank->OnTriggerEnter(*playerCollider);
    Seconds(1.0);
    bank->OnTriggerExit(*playerCollider);
    EXPECT_EQ(capture->DesignEvents("MoneyDeposit:3").size(), 1u);
}

TEST_F(Bank, EveryBillThatLandsAddsOneToTheBankAndSavesIt) {
    GameCells::Get().cashInBank.SetValue(100);
    vehicle->Stack(12);
    bank->OnTriggerEnter(*playerCollider);
    // Longer than the stack needs to empty, because a bill counts only when it lands, some time
    // after it has left the stack.
    Seconds(4.0);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 112);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 112);
}

TEST_F(Bank, ASingleBillIsBankedThoughTheCartCellStillReadsZero) {
    vehicle->Stack(1);
    // Set after stacking, so the cell reads zero whatever stacking did to it. The bank must go by
    // the bills really on the vehicle, or this one would stay there.
    GameCells::Get().cashInCart.SetValue(0);
    bank->OnTriggerEnter(*playerCollider);
    Seconds(0.5);
    EXPECT_EQ(vehicle->Stacked(), 0);
    Seconds(1.0);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 1);
}

TEST_F(Bank, OnlyThePlayerStartsOrEndsStashing) {
    vehicle->Stack(5);
    // The same collider changes its tag between calls, so the tag is the only difference between
    // an ignored call and an accepted one.
    playerCollider->gameObject().SetTag("Zombie");
    bank->OnTriggerEnter(*playerCollider);
    Seconds(1.0);
    EXPECT_EQ(vehicle->Stacked(), 5);
    playerCollider->gameObject().SetTag("Player");
    bank->OnTriggerEnter(*playerCollider);
    playerCollider->gameObject().SetTag("Zombie");
    bank->OnTriggerExit(*playerCollider);
    EXPECT_TRUE(bank->stashingCash);
}

TEST_F(Bank, StoppedTimeStashesNothingAndDividesByNothing) {
    // With no interval to wait for, a tick can fall due in a frame where no time has passed, which
    // is the case where the rate would divide by zero.
    bank->ticToStashCash = 0.0f;
    vehicle->Stack(5);
    Time::SetTimeScale(0.0f);
    bank->OnTriggerEnter(*playerCollider);
    Frames(30);
    EXPECT_EQ(vehicle->Stacked(), 5);
    // Shows that the frames at zero time did not spoil the visit: stashing starts without a new
    // enter.
    Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_LT(vehicle->Stacked(), 5);
}

}  // namespace
}  // namespace korvex::test
