/*
 * Checks how the vehicle burns fuel, runs dry and is filled up again, by fuel cans and at a depot.
 * The fixture builds the vehicle and runs one frame; a test then writes the tank or the level
 * cells, moves time on, and reads the outcome from the controller, the cells, the event journal,
 * the analytics or the log. The depot fixture adds a station and calls its trigger handlers by
 * hand, so a visit needs no driving. A full tank is 1, and expected amounts come from the tuning
 * lists rather than fixed numbers.
 */
#include "KorvexControllerTestSupport.h"
#include "content/economy/EconomyTuning.h"
#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "vehicle/FuelDepot.h"

namespace korvex::test {
namespace {

class Fuel : public KorvexControllerFixture {
protected:
    void SetUp() override {
        KorvexControllerFixture::SetUp();
        journal.Listen(cells.ranOutOfGas);
        BuildVehicle();
        Frames(1);
    }
    /// Full stick straight ahead: the driving controller keeps the body above the threshold.
    void DriveAhead() {
        Stick({0.0f, 1.0f});
        Seconds(0.5);
        ASSERT_GT(glm::length(body->Velocity()), controller->thresholdToConsumeGas);
    }
    // Entry 0 belongs to fuel level 0, so this is the expected burn only in tests that leave the
    // level cell alone.
    float BurnRate() const { return controller->gasFillDecreaseRateByLevel[0]; }
};

TEST_F(Fuel, DrivingAtFullStickBurnsTheLevelsRatePerSecond) {
    DriveAhead();
    // Read only once the vehicle is up to speed, so the half second of acceleration stays out of
    // the difference.
    const float before = controller->gasFillAmount;
    Seconds(2.0);
    EXPECT_NEAR(before - controller->gasFillAmount, BurnRate() * 2.0f, BurnRate() * 0.05f);
}

TEST_F(Fuel, InTheHubNoFuelBurnsAndTheTankCannotRunDry) {
    cells.inHubArea.SetValue(true);
    // Below the 0.1 at which a tank runs dry elsewhere, so the hub has to hold back the dry check
    // as well as the burning.
    controller->gasFillAmount = 0.05f;
    DriveAhead();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(controller->gasFillAmount, 0.05f);
    EXPECT_EQ(journal.Count("ranOutOfGas"), 0);
    EXPECT_TRUE(driving->canWalk);
}

TEST_F(Fuel, ACoastingVehicleWithTheStickReleasedBurnsNothing) {
    DriveAhead();
    Stick({0.0f, 0.0f});
    // Lets the released stick take effect before the start value is read, or a last frame of
    // burning could slip into the difference.
    Frames(2);
    const float before = controller->gasFillAmount;
    Seconds(0.5);
    // Still above the threshold after the wait, so the missing burn is due to the stick and not to
    // a vehicle that has slowed down.
    EXPECT_GT(glm::length(body->Velocity()), controller->thresholdToConsumeGas);
    EXPECT_FLOAT_EQ(controller->gasFillAmount, before);
}

// The limit is inclusive. Three frames pass with the tank at the limit, so a count of 1 shows that
// the event and the report are not repeated every frame.
TEST_F(Fuel, ATankAtExactlyOneTenthRunsDryOnceAndStopsTheRun) {
    controller->gasFillAmount = 0.1f;
    Frames(3);
    EXPECT_EQ(journal.Count("ranOutOfGas"), 1);
    EXPECT_TRUE(cells.outOfFuel.Value());
    EXPECT_FALSE(driving->canWalk);
    EXPECT_EQ(AnalyticsCount("Level_1:RanOutOfGas"), 1);
}

TEST_F(Fuel, ATankJustAboveOneTenthGoesOnButIsLow) {
    controller->gasFillAmount = 0.1001f;
    Frames(3);
    EXPECT_EQ(journal.Count("ranOutOfGas"), 0);
    EXPECT_TRUE(cells.lowOnGas.Value());
    EXPECT_TRUE(driving->canWalk);
}

TEST_F(Fuel, AFuelLevelPastTheBurnListBurnsAtTheLastRateWithOneLogLine) {
    cells.fuelAmountLevel.SetValue(99);
    DriveAhead();
    // The rate is needed throughout the drive, before and after this point, yet the log may hold
    // one line for level 99 at the end.
    const float before = controller->gasFillAmount;
    Seconds(1.0);
    const float last = controller->gasFillDecreaseRateByLevel.back();
    EXPECT_NEAR(before - controller->gasFillAmount, last, last * 0.1f);
    EXPECT_EQ(Log::Count("fuel level 99"), 1);
}

TEST_F(Fuel, AFuelCanFillsTheTankAndGoesBackToThePool) {
    GameObject* can = Engine::Get().Pool().Take(EffectPaths::kGasCan, {0.0f, 0.0f, 40.0f});
    ASSERT_NE(can, nullptr);
    controller->gasFillAmount = 0.2f;
    cells.lowOnGas.SetValue(true);
    Collider* volume = can->transform.Find("Pickup Volume")->gameObject().GetComponent<Collider>();
    // The handler gets the collider of a child, but the whole can has to go back to the pool, so
    // the controller must find the can from it.
    controller->OnTriggerEnter(*volume);
    EXPECT_FLOAT_EQ(controller->gasFillAmount, 1.0f);
    EXPECT_FALSE(cells.lowOnGas.Value());
    EXPECT_FALSE(can->ActiveSelf());
    EXPECT_EQ(Engine::Get().Pool().IdleCount(EffectPaths::kGasCan), 1);
}

TEST_F(Fuel, DrivingThroughACanInTheLevelRefuelsThroughPhysics) {
    GameObject* can = Engine::Get().Pool().Take(EffectPaths::kGasCan, {0.0f, 0.0f, 6.0f});
    controller->gasFillAmount = 0.5f;
    Stick({0.0f, 1.0f});
    Seconds(2.0);
    EXPECT_FALSE(can->ActiveSelf());
    // The touch fills the tank to 1 and the vehicle then burns fuel as it drives on, so only a
    // lower bound can be checked.
    EXPECT_GT(controller->gasFillAmount, 0.98f);
}

// ---- Depot

class Depot : public Fuel {
protected:
    void SetUp() override {
        Fuel::SetUp();
        station = GameObject::Create("Station");
        depot = AddFuelDepot(*station, cells);
        player = controller->coll;  // the body, on the root tagged "Player"
    }
    void Enter() { depot->OnTriggerEnter(*player); }
    void Leave() { depot->OnTriggerExit(*player); }
    // The refill level adds a bonus; it does not scale the capacity step. Both levels index the
    // lists directly and must lie inside them.
    float StepAmount(int fuelLevel, int refillLevel) const {
        return depot->amountToFuelPerTicPerCapacityLevel[fuelLevel] * FuelDepot::kBaseRefillFactor +
               depot->refillBonusPerTicBySpeedLevel[refillLevel];
    }
    /// The scene's daily missions with a refuelling one among the three drawn; returns it.
    DailyEvent* BuildRefuelMission(int refuels) {
        cells.currentLevel.SetValue(1);  // the first level counts no progress
        BuildScope build;
        auto* missions = GameObject::Create("Daily Events")->AddComponent<DailyEventsController>();
        missions->cashInBank = &cells.cashInBank;
        missions->currentLevel = &cells.currentLevel;
        // Three events for three slots, so the draw cannot leave out the refuelling one. The list
        // owns the events, and the pointer returned below is valid only as long as they live.
        missions->allDailyEventTypes = {
            std::make_shared<DailyEvent>("Refuel", DailyEventType::RefuelXTimes, refuels, 40),
            std::make_shared<DailyEvent>("Kill 3 zombies", DailyEventType::KillXZombies, 3, 100),
            std::make_shared<DailyEvent>("Buy an upgrade", DailyEventType::BuyXUpgrades, 1, 70)};
        for (int i = 0; i < 3; ++i)
            missions->slots.push_back(GameObject::Create("Row", &missions->transform())->AddComponent<DailyEventSlot>());
        return missions->allDailyEventTypes.front().get();
    }
    GameObject* station = nullptr;
    FuelDepot* depot = nullptr;
    Collider* player = nullptr;
};

TEST_F(Depot, EnteringWithFuelToTakeCountsOneRefuelAndAFullTankCountsNothing) {
    DailyEvent* refuel = BuildRefuelMission(5);
    ASSERT_EQ(refuel->amountToCompleteRuntime, 5);
    // The counter carries over between visits: a full tank leaves 5, 0.6 takes it to 4, 0.99 to 3,
    // and the last full tank leaves 3.
    const struct {
        float tank;
        int left;  // refuels still missing after entering
    } visits[] = {{1.0f, 5}, {0.6f, 4}, {0.99f, 3}, {1.0f, 3}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(::testing::Message() << "tank " << visit.tank);
        controller->gasFillAmount = visit.tank;
        Enter();
        EXPECT_EQ(refuel->amountToCompleteRuntime, visit.left);
        Seconds(2.0);
        Leave();
        EXPECT_EQ(refuel->amountToCompleteRuntime, visit.left) << "a visit counts once, however long";
    }
}

TEST_F(Depot, EnteringWithAFullTankStartsNoRefuelling) {
    controller->gasFillAmount = 1.0f;
    Enter();
    EXPECT_FALSE(cells.fuelingUp.Value());
    Seconds(1.0);
    EXPECT_FLOAT_EQ(depot->amountFueledUp, 0.0f);
}

TEST_F(Depot, EachTicAddsTheLevelsStepUntilTheTankIsFull) {
    cells.fuelAmountLevel.SetValue(2);
    controller->gasFillAmount = 0.3f;
    Enter();
    ASSERT_TRUE(cells.fuelingUp.Value());
    // Called before any frame runs, so exactly one step is in the tank when it is compared.
    depot->FuelUpStep();
    EXPECT_NEAR(controller->gasFillAmount, 0.3f + StepAmount(2, 0), 1e-5f);
    Seconds(10.0);
    EXPECT_FLOAT_EQ(controller->gasFillAmount, 1.0f);
    EXPECT_FALSE(cells.fuelingUp.Value());
}

TEST_F(Depot, EveryRefillSpeedLevelTakesAStepOffFillingAnEmptyTankAtEveryFuelAmountLevel) {
    // The price lists set the range, so a new price adds a level to the sweep, and the depot's
    // tuning must make that level faster.
    const int topRefill = static_cast<int>(EconomyTuning::kFuelRefillPrices.size()) - 1;
    const int topAmount = static_cast<int>(EconomyTuning::kFuelAmountPrices.size()) - 1;
    for (int amount = 0; amount <= topAmount; ++amount) {
        // Also the cap of the loop below: a tank that never fills stops at 1000 steps and fails
        // the comparison instead of hanging the test.
        int previousSteps = 1000;
        for (int refill = 0; refill <= topRefill; ++refill) {
            SCOPED_TRACE(testing::Message() << "fuel amount level " << amount << ", refill level " << refill);
            cells.fuelAmountLevel.SetValue(amount);
            cells.fuelRefillLevel.SetValue(refill);
            controller->gasFillAmount = 0.0f;
            Enter();
            int steps = 0;
            while (cells.fuelingUp.Value() && steps < 1000) {
                depot->FuelUpStep();
                ++steps;
            }
            Leave();
            EXPECT_LT(steps, previousSteps) << "this refill level buys nothing";
            previousSteps = steps;
        }
        EXPECT_LE(previousSteps * depot->ticToFuelUp, 1.0f) << "the top level fills in about a second";
    }
}

TEST_F(Depot, AStepThatWouldOverfillSetsExactlyFullAndClearsLowFuel) {
    cells.fuelRefillLevel.SetValue(7);  // the top level's bonus
    cells.lowOnGas.SetValue(true);
    // Half a step short of full, so an unlimited step would end half a step above 1.
    controller->gasFillAmount = 1.0f - StepAmount(0, 7) * 0.5f;
    Enter();
    depot->FuelUpStep();
    EXPECT_EQ(controller->gasFillAmount, 1.0f);
    EXPECT_FALSE(cells.fuelingUp.Value());
    EXPECT_FALSE(cells.lowOnGas.Value());
}

TEST_F(Depot, LeavingAfterARefillReportsTheTankAndLeavingWithoutOneReportsNothing) {
    cells.currentLevel.SetValue(2);
    controller->gasFillAmount = 1.0f;
    Enter();
    Leave();
    EXPECT_EQ(AnalyticsCount("RefillVehicle:"), 0);

    controller->gasFillAmount = 0.5f;
    Enter();
    Seconds(1.0);
    Leave();
    EXPECT_EQ(AnalyticsCount("RefillVehicle:3"), 1);
    EXPECT_FALSE(cells.fuelingUp.Value());
    EXPECT_FLOAT_EQ(depot->timerForTic, 0.0f);
    EXPECT_FLOAT_EQ(depot->amountFueledUp, 0.0f);
}

TEST_F(Depot, AFuelLevelPastTheRefillListUsesTheLastEntryWithOneLogLine) {
    cells.fuelAmountLevel.SetValue(40);
    controller->gasFillAmount = 0.0f;
    Enter();
    for (int i = 0; i < 5; ++i) depot->FuelUpStep();
    // The sum leaves out the speed bonus, so it relies on a bonus of about zero at refill level 0
    // and on five steps not filling the tank.
    EXPECT_NEAR(controller->gasFillAmount, 5 * depot->amountToFuelPerTicPerCapacityLevel.back() * FuelDepot::kBaseRefillFactor,
                1e-4f);
    EXPECT_EQ(Log::Count("FuelDepot amountToFuelPerTicPerCapacityLevel"), 1);
}

TEST_F(Depot, OtherCollidersAreIgnored) {
    controller->gasFillAmount = 0.5f;
    depot->OnTriggerEnter(TaggedCollider("Zombie"));
    EXPECT_FALSE(cells.fuelingUp.Value());
}

}  // namespace
}  // namespace korvex::test
