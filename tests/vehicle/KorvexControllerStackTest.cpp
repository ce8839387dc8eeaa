/*
 * Runs the controller's bill stack from both ends: bills go on through AddBills and come off
 * through StashCash, the automatic banking boost or a parked BankBuilding. Results are read from
 * the controller's fields and from what it writes outside itself: the cells, the key-value store,
 * the run statistics and the event journal. A stashed bill leaves the stack count at once but
 * reaches the bank when its jump ends, so a test has to run frames before reading the bank.
 * Automatic banking credits the bank within the call. Many numbers hang on the level 0 capacity of
 * 80, two stacks of 40.
 */
#include <gmock/gmock.h>

#include <climits>
#include <memory>

#include "KorvexControllerTestSupport.h"
#include "app/RunStats.h"
#include "content/hub/HubTuning.h"
#include "economy/SaveKeys.h"
#include "levels/BankBuilding.h"
#include "platform/Log.h"
#include "platform/Sequence.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/MoneyInStack.h"

namespace korvex::test {
namespace {

// Both tutorial events are journalled before a test builds its vehicle, so a raise during building
// would be counted too. Count compares whole event names, so the strings in the tests must match
// the cells' own spelling.
class CashStack : public KorvexControllerFixture {
protected:
    // The base runs first because it resets and reloads the cells whose events are listened to
    // here.
    void SetUp() override {
        KorvexControllerFixture::SetUp();
        journal.Listen(cells.openStashCashTutorail);
        journal.Listen(cells.openUpgradeTutorialEvent);
    }
    // Returns the shared pointer itself, so comparisons tell which material object a bill wears,
    // not merely whether two colours match.
    MaterialPtr MaterialOf(GameObject* bill) const { return bill->GetComponent<MoneyInStack>()->CurrentMaterial(); }
    int IdleBills() const { return Engine::Get().Pool().IdleCount(VehicleTemplates::kStackedBill); }
    /// Stashes the newest bill and waits until it has landed.
    void StashAndLand() {
        // The bill is in the air after this call, and the extra 0.1 s below carries the clock past
        // the end of the jump. On an empty stack the call changes nothing.
        controller->StashCash({0.0f, 0.0f, 30.0f}, false);
        Seconds(KorvexController::kStashJumpSeconds + 0.1);
    }
};

// Walks over the boundary: 79 bills must trigger nothing, and the 80th must set every flag within
// its own call, as no frame runs in between.
TEST_F(CashStack, TheEightiethBillAtLevelZeroFillsTheStackFlashesAndOpensTheTutorial) {
    BuildVehicle();
    ASSERT_EQ(controller->moneyStacks.size(), 2u);  // "Money Stacks" and its one anchor
    ASSERT_EQ(controller->StackCapacity(), 80);

    AddBills(79);
    EXPECT_FALSE(controller->cashFlashingRed);
    EXPECT_FALSE(cells.moneyFull.Value());
    AddBills(1);
    EXPECT_TRUE(controller->cashFlashingRed);
    EXPECT_TRUE(cells.moneyFull.Value());
    EXPECT_TRUE(controller->filledUpCash);
    EXPECT_EQ(journal.Count("openStashCashTutorail"), 1);
}

TEST_F(CashStack, ABillArrivingAtAFullStackStacksNothingAndOnlySynchronises) {
    BuildVehicle();
    AddBills(80);
    // Holding the pointer keeps this material alive, so an equal pointer later cannot be a new
    // material at a reused address.
    const MaterialPtr flashing = controller->moneyLerpingRedMat;
    AddBills(1);
    EXPECT_EQ(controller->StackedCashCount(), 80);
    // While the stack fills, the cart cell trails it by one bill. The 81st arrival adds nothing
    // but brings the cell level with the 80 stacked.
    EXPECT_EQ(cells.cashInCart.Value(), 80);
    EXPECT_EQ(controller->moneyLerpingRedMat, flashing);  // still the same flash, not a new one
    EXPECT_EQ(journal.Count("openStashCashTutorail"), 1);
}

TEST_F(CashStack, ASeenStashTutorialIsNotOpenedAgain) {
    // The saved flag has to be in the store before the vehicle is built. It silences the tutorial
    // but not the flash.
    Store().SetInt(SaveKeys::kStashCashTutorial, 1);
    BuildVehicle();
    AddBills(80);
    EXPECT_TRUE(controller->cashFlashingRed);
    EXPECT_EQ(journal.Count("openStashCashTutorail"), 0);
}

TEST_F(CashStack, BillsRiseOnTheirAnchorAndMoveToTheNextAnchorWhenAStackIsFull) {
    BuildVehicle();
    // 42 bills are one full stack of 40 plus two, enough to see both sides of the change of
    // anchor.
    AddBills(42);
    const float offset = controller->moneyStackOffset;
    const Transform& first = *controller->moneyStacks[0];
    const Transform& second = *controller->moneyStacks[1];
    struct Case {
        int bill;
        const Transform* anchor;
        int height;
    };
    // Height is the bill's index within its own stack: bill 39 is the top of the first anchor at
    // height 39, bill 40 starts the second at height 0, bill 41 lies at height 1.
    for (const Case& c : {Case{0, &first, 0}, Case{39, &first, 39}, Case{40, &second, 0}, Case{41, &second, 1}}) {
        const glm::vec3 expected = c.anchor->Position() + c.anchor->Up() * (offset * c.height);
        const glm::vec3 actual = controller->stackedCash[c.bill]->transform.Position();
        EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << "bill " << c.bill;
        // Bills hang under the shared container, not under the anchor that gives their position.
        EXPECT_EQ(controller->stackedCash[c.bill]->transform.Parent(), controller->moneyStacksContainer);
    }
    EXPECT_EQ(controller->amountInFirstStack, 40);
}

// The cell is written before the arriving bill is counted: the first bill leaves it at 0, the
// second at 1 while the stack holds 2.
TEST_F(CashStack, TheCartCountLagsOneBillBehindTheStack) {
    BuildVehicle();
    AddBills(1);
    EXPECT_EQ(cells.cashInCart.Value(), 0);
    AddBills(1);
    EXPECT_EQ(cells.cashInCart.Value(), 1);
    EXPECT_EQ(controller->StackedCashCount(), 2);
}

TEST_F(CashStack, WithAutomaticBankingEachArrivingBillGoesStraightToTheBankAndIsSaved) {
    BuildVehicle();
    cells.cashInBank.SetValue(10);
    controller->StartAutoBankBoost();
    // No frame runs before the checks, so each call must raise both the cell and the store itself:
    // 10 + 3 = 13.
    AddBills(3);
    EXPECT_EQ(cells.cashInBank.Value(), 13);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 13);
    EXPECT_EQ(controller->StackedCashCount(), 0);
}

// A stash has two moments. The stack shrinks to 79 and the full state ends at once, while the cart
// cell still reads 80 with the bill in flight.
TEST_F(CashStack, StashingFromAFullStackStopsTheFlashingAtOnceWhileTheBillIsInTheAir) {
    BuildVehicle();
    AddBills(80);
    ASSERT_TRUE(controller->cashFlashingRed);
    controller->StashCash({0.0f, 0.0f, 30.0f}, true);
    EXPECT_FALSE(controller->cashFlashingRed);
    EXPECT_FALSE(cells.moneyFull.Value());
    EXPECT_EQ(controller->StackedCashCount(), 79);
    EXPECT_EQ(cells.cashInCart.Value(), 80);
    // All 79 remaining bills must be back on their own material, not just the top one.
    for (GameObject* bill : controller->stackedCash)
        ASSERT_EQ(MaterialOf(bill), bill->GetComponent<MoneyInStack>()->ownMaterial);
}

TEST_F(CashStack, EachLandedBillAddsExactlyOneToTheBankAndSavesIt) {
    BuildVehicle();
    cells.cashInBank.SetValue(5);
    AddBills(3);
    // Taken after the bills were drawn from the pool, so the later difference of 3 is purely the
    // landed bills coming back.
    const int idleBefore = IdleBills();
    StashAndLand();
    EXPECT_EQ(cells.cashInBank.Value(), 6);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 6);
    StashAndLand();
    StashAndLand();
    EXPECT_EQ(cells.cashInBank.Value(), 8);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 8);
    EXPECT_EQ(IdleBills(), idleBefore + 3);  // back in the pool
    StashAndLand();                          // nothing left: nothing changes
    EXPECT_EQ(cells.cashInBank.Value(), 8);
}

// The run report's "banked": what the vehicle put in, by either way, whatever is spent of it later.
TEST_F(CashStack, TheRunCountsEveryBillTheVehicleBanksAndSpendingDoesNotUncountIt) {
    BuildVehicle();
    RunStats::Get().Begin();
    // Setting the bank cell directly is not banking by the vehicle, so these 50 must not show up
    // in the run's count.
    cells.cashInBank.SetValue(50);
    AddBills(3);
    StashAndLand();
    StashAndLand();
    EXPECT_EQ(RunStats::Get().Banked(), 2);
    cells.cashInBank.SetValue(0);  // spent in a shop
    controller->StartAutoBankBoost();  // the bill still on the stack goes in at once
    EXPECT_EQ(RunStats::Get().Banked(), 3);
    // With the boost on, these four are banked on arrival: the run reaches 3 + 4 = 7, while the
    // emptied bank holds 1 + 4 = 5.
    AddBills(4);
    EXPECT_EQ(RunStats::Get().Banked(), 7);
    EXPECT_EQ(cells.cashInBank.Value(), 5);
    RunStats::Get().Begin();
    EXPECT_EQ(RunStats::Get().Banked(), 0) << "a new run counts from zero";
}

TEST_F(CashStack, ABankAtTheLargestIntStaysThereInsteadOfTurningNegative) {
    BuildVehicle();
    // The first landing reaches INT_MAX and the second would overflow, which is undefined for a
    // signed int. The third bill then goes through automatic banking, so both ways into the bank
    // must hold at the limit.
    cells.cashInBank.SetValue(INT_MAX - 1);
    AddBills(3);
    StashAndLand();
    StashAndLand();
    EXPECT_EQ(cells.cashInBank.Value(), INT_MAX);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), INT_MAX);
    controller->StartAutoBankBoost();
    EXPECT_EQ(cells.cashInBank.Value(), INT_MAX);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), INT_MAX);
}

TEST_F(CashStack, TheBankReachesTheSaveFileInTheFrameTheBillLands) {
    // Swaps the in-memory store for one on disk before the vehicle is built. The hook below then
    // commits it at each frame end.
    KeyValueStore::OpenInstanceAt(folder.Path());
    Engine::Get().AddHook(FramePhase::EndOfFrame, [] { KeyValueStore::Instance().CommitFrame(); });
    BuildVehicle();
    cells.cashInBank.SetValue(41);
    AddBills(1);
    controller->StartAutoBankBoost();
    Frames(1);
    // A second store opened on the same folder sees what was committed to disk, not what the first
    // still holds in memory. 41 + 1 = 42 therefore proves the write.
    KeyValueStore reader(folder.Path());
    EXPECT_EQ(reader.GetInt(SaveKeys::kCashInBank), 42);
}

TEST_F(CashStack, ReloadingTheBankCellDoesNotOverwriteTheSavedBank) {
    Store().SetInt(SaveKeys::kCashInBank, 500);
    BuildVehicle();
    // If a change of the cell were simply copied to the store, this reset to 0 would wipe the
    // saved 500.
    GameCells::Get().Reload();  // the cell takes its authored 0 again, as at every scene load
    Frames(2);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 500);
}

// The expected result is stashStepSeen and not tutorialSeen. The bill count varies to show that it
// has no say.
struct UpgradeTutorialCase {
    int bills;  // 80 fill the stack at level 0
    bool stashStepSeen;
    bool tutorialSeen;
    bool opens;
};

class UpgradeTutorialAtTheBank : public CashStack, public testing::WithParamInterface<UpgradeTutorialCase> {
protected:
    /// A bank with the hub's tuning, which only stashes while a bill is on the vehicle.
    BankBuilding* BuildBank() {
        GameObject* pad = GameObject::Create("Bank Stash Pad");
        pad->transform.SetPosition({0.0f, 0.0f, 30.0f});
        auto* bank = pad->AddComponent<BankBuilding>();
        bank->ticToStashCash = HubTuning::kBankTicSeconds;
        bank->speedUpFactorForTimeStashing = HubTuning::kBankSpeedUpFactor;
        bank->maxMultipleCount = HubTuning::kBankMaxBillsPerTick;
        // The bank reads the same cell the controller writes, which is how it learns whether there
        // is anything to stash.
        bank->cashInCart = &cells.cashInCart;
        return bank;
    }
};

// However few bills were carried: a new player's trips rarely fill the stack.
TEST_P(UpgradeTutorialAtTheBank, OpensAsTheLastBillLandsOnceTheStashStepWasShownAndOnlyWhileTheTutorialIsNew) {
    const UpgradeTutorialCase& c = GetParam();
    Store().SetInt(SaveKeys::kUpgradeCarTutorial, c.tutorialSeen ? 1 : 0);
    if (c.stashStepSeen) Store().SetInt(SaveKeys::kStashCashTutorial, 1);
    BuildVehicle();
    BankBuilding* bank = BuildBank();
    std::vector<int> bankWhenOpened;
    // Records the bank's value at the moment of the raise. That checks the order as well as the
    // count: an event raised before the last bill was credited would record a smaller number.
    cells.openUpgradeTutorialEvent.OnInvoked.Add(&journal, "bank when opened",
                                                 [&] { bankWhenOpened.push_back(cells.cashInBank.Value()); });
    AddBills(c.bills);
    ASSERT_EQ(controller->filledUpCash, c.bills >= controller->StackCapacity());

    // The trigger callback is called by hand, so the test does not depend on driving or on physics
    // contacts.
    bank->OnTriggerEnter(*controller->coll);  // the vehicle parks on the pad
    Seconds(20.0);
    ASSERT_EQ(controller->StackedCashCount(), 0);
    ASSERT_EQ(cells.cashInBank.Value(), c.bills) << "every bill landed";
    EXPECT_EQ(cells.cashInCart.Value(), 0) << "the cart is synchronised to the empty stack";
    if (c.opens)
        EXPECT_THAT(bankWhenOpened, testing::ElementsAre(c.bills)) << "once, as the last bill landed";
    else
        EXPECT_TRUE(bankWhenOpened.empty());
}

// The case without the stash step carries 20 bills, because filling the stack to 80 would open
// that step by itself.
INSTANTIATE_TEST_SUITE_P(Cases, UpgradeTutorialAtTheBank,
                         testing::Values(UpgradeTutorialCase{80, true, false, true}, UpgradeTutorialCase{20, true, false, true},
                                         UpgradeTutorialCase{20, false, false, false},
                                         UpgradeTutorialCase{80, true, true, false}));

TEST_F(CashStack, TheFullStackFlashesTowardRedAndBack) {
    BuildVehicle();
    AddBills(80);
    const glm::vec4 own = controller->originalColor;
    // One sample near the red end and one half a second later on the way back. The checks compare
    // distances between colours, so they do not depend on exact shades.
    Seconds(0.45);
    const glm::vec4 reddest = controller->moneyLerpingRedMat->Color();
    EXPECT_GT(glm::distance(reddest, own), 0.3f);
    EXPECT_LT(glm::distance(reddest, controller->flashingRedColor), glm::distance(own, controller->flashingRedColor));
    Seconds(0.5);
    EXPECT_LT(glm::distance(controller->moneyLerpingRedMat->Color(), own), glm::distance(reddest, own));
    EXPECT_EQ(MaterialOf(controller->stackedCash.front()), controller->moneyLerpingRedMat);
}

TEST_F(CashStack, TheFlashMaterialLivesUntilItsCycleEndsAndRefillingLeaksNone) {
    BuildVehicle();
    AddBills(80);
    // Weak pointers watch the materials without keeping them alive; a shared pointer here would
    // hide a leak.
    std::weak_ptr<Material> first = controller->moneyLerpingRedMat;
    // The baseline with exactly one flash running, compared again at the end when one flash runs
    // once more.
    const size_t sequencesWhileFlashing = Engine::Get().Sequences().RunningCount();

    controller->StashCash({0.0f, 0.0f, 30.0f}, false);
    Frames(3);
    EXPECT_FALSE(first.expired()) << "the running cycle still paints on it";

    // Refill within the cycle, many times over.
    std::vector<std::weak_ptr<Material>> flashes{first};
    // The stack stands at 79, so each round fills it to 80, starts a new flash and ends it again.
    // Twenty rounds of five frames take about 1.7 s, so cycles overlap.
    for (int fill = 0; fill < 20; ++fill) {
        AddBills(1);
        flashes.push_back(controller->moneyLerpingRedMat);
        controller->StashCash({0.0f, 0.0f, 30.0f}, false);
        Frames(5);
    }
    // Starts a last flash that is left out of the list. After the wait the 21 listed materials
    // must be gone while this one goes on flashing.
    AddBills(1);
    Seconds(2.5);
    int alive = 0;
    for (const std::weak_ptr<Material>& flash : flashes) alive += flash.expired() ? 0 : 1;
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(controller->cashFlashingRed);
    EXPECT_EQ(Engine::Get().Sequences().RunningCount(), sequencesWhileFlashing);
}

TEST_F(CashStack, ABillReusedFromThePoolStartsInItsOwnLook) {
    BuildVehicle();
    AddBills(80);
    controller->StartAutoBankBoost();  // the flashing bills go back to the pool as they are
    // The boost has to run out first. While it lasts an added bill goes straight to the bank, and
    // stackedCash.front() below would read an empty vector.
    Seconds(KorvexController::kAutoBankBoostSeconds + 0.1);
    AddBills(1);
    GameObject* reused = controller->stackedCash.front();
    EXPECT_EQ(MaterialOf(reused), reused->GetComponent<MoneyInStack>()->ownMaterial);
}

TEST_F(CashStack, RebuildingTheModelMovesTheBillsOntoTheNewMoneyStacks) {
    BuildVehicle();
    AddBills(10);
    const std::vector<GameObject*> bills = controller->stackedCash;
    GameObject* oldModel = Model();

    cells.korvexCapacityLevel.SetValue(1);
    controller->SetNewCapacityLevel();
    // The old model is destroyed by the end of this frame, and a bill still parented under it
    // would go with it.
    Frames(1);  // the old model is gone now

    ASSERT_NE(Model(), oldModel);
    ASSERT_EQ(controller->StackedCashCount(), 10);
    for (int i = 0; i < 10; ++i) {
        Ref<GameObject> bill(controller->stackedCash[i]);
        ASSERT_TRUE(bill) << "bill " << i;
        EXPECT_EQ(bill.Get(), bills[i]);
        EXPECT_TRUE(bill->transform.IsChildOf(Model()->transform));
        // Level 1 holds 44 bills to a stack, so all ten belong on the first anchor of the new
        // model.
        const Transform& anchor = *controller->moneyStacks[0];
        EXPECT_NEAR(glm::distance(bill->transform.Position(), anchor.Position() + anchor.Up() * (controller->moneyStackOffset * i)),
                    0.0f, 1e-4f);
    }
    StashAndLand();
    EXPECT_EQ(cells.cashInBank.Value(), 1);
}

TEST_F(CashStack, ABiggerModelEndsTheFullStateOfAStackThatFitsNow) {
    BuildVehicle();
    AddBills(80);
    ASSERT_TRUE(cells.moneyFull.Value());
    cells.korvexCapacityLevel.SetValue(1);  // 2 x 44 bills
    controller->SetNewCapacityLevel();
    EXPECT_FALSE(controller->cashFlashingRed);
    EXPECT_FALSE(cells.moneyFull.Value());
    // 80 + 8 = 88 is the new capacity of 2 x 44, so the stack is full again and the flash must
    // restart.
    AddBills(8);
    EXPECT_TRUE(controller->cashFlashingRed);
}

}  // namespace
}  // namespace korvex::test
