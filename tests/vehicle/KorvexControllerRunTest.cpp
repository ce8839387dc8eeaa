// Boosts, pickups, death and revival, and the trigger handling.
#include "KorvexControllerTestSupport.h"
#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "retention/RVCollectibleController.h"
#include "retention/RvPickup.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/Animator.h"
#include "vehicle/CameraController.h"
#include "vehicle/SmoothFollowTarget.h"
#include "weapons/DetectZombiesTouchingFront.h"

namespace korvex::test {
namespace {

// Builds the vehicle and runs one frame, but listens to no events; a test that counts events adds
// its own listeners before it triggers them.
class VehicleRun : public KorvexControllerFixture {
protected:
    void SetUp() override {
        KorvexControllerFixture::SetUp();
        BuildVehicle();
        Frames(1);
    }
};

// ---- Boosts

TEST_F(VehicleRun, ASecondSpeedPickupGivesSixtySecondsFromTheSecond) {
    // Taken before the boost starts, as it serves both as the base of the doubling and as the
    // speed to return to at the end.
    const float normal = controller->ComputeTargetSpeed();
    controller->StartSpeedBoost();
    EXPECT_FLOAT_EQ(controller->ComputeTargetSpeed(), normal * 2.0f);
    Seconds(30.0);
    controller->StartSpeedBoost();
    // This is 89.5 seconds after the first pickup and 59.5 after the second, so the boost would be
    // over if the second had been ignored. At 60.1 seconds after the second it must have ended, so
    // the two times are not added up either.
    Seconds(59.5);
    EXPECT_TRUE(controller->speedBoostEnabled);
    Seconds(0.6);
    EXPECT_FALSE(controller->speedBoostEnabled);
    EXPECT_FLOAT_EQ(driving->targetSpeed, normal);
}

TEST_F(VehicleRun, TheMagnetTriplesTheRadiusAndRestoresTheRadiusOfTheLevelCurrentWhenItEnds) {
    const std::vector<float>& radii = controller->moneyVacuumRadiuses;
    controller->StartMagnetBoost();
    EXPECT_FLOAT_EQ(controller->currentCollectRadius, radii[0] * 3.0f);
    // The level changes while the magnet is running. At the end the radius has to be looked up
    // again for level 2; a radius remembered from the start would bring back the entry for level
    // 0.
    cells.korvexCapacityLevel.SetValue(2);
    Seconds(KorvexController::kMagnetBoostSeconds + 0.1);
    EXPECT_FALSE(controller->magnetBoostEnabled);
    EXPECT_FLOAT_EQ(controller->currentCollectRadius, radii[2]);
}

TEST_F(VehicleRun, AutomaticBankingBanksTheWholeStackAndSavesTheBank) {
    cells.cashInBank.SetValue(100);
    // 80 bills fill the stack, which the assertion below confirms. Without a full stack the later
    // checks that the full state has ended would prove nothing.
    AddBills(80);
    ASSERT_TRUE(cells.moneyFull.Value());
    const int cart = cells.cashInCart.Value();
    controller->StartAutoBankBoost();
    // The 100 already banked plus the 80 stacked bills. No time passes between the start of the
    // boost and this check, so banking and saving happen within the call itself. The cart cell
    // keeps its value although the stack is emptied.
    EXPECT_EQ(cells.cashInBank.Value(), 180);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 180);
    EXPECT_EQ(controller->StackedCashCount(), 0);
    EXPECT_FALSE(controller->cashFlashingRed);
    EXPECT_FALSE(controller->filledUpCash);
    EXPECT_FALSE(cells.moneyFull.Value());
    EXPECT_EQ(cells.cashInCart.Value(), cart);
    Seconds(KorvexController::kAutoBankBoostSeconds + 0.1);
    EXPECT_FALSE(controller->autoBankEnabled);
}

struct SpeedCase {
    float frontModifier;
    int speedLevel;
    bool boosted;
    float expected;
};

class TargetSpeed : public VehicleRun, public testing::WithParamInterface<SpeedCase> {};

// The speed is built from three parts, then doubled, then limited. Base speed and gain per level
// are fixed here to 8 and 1, so the cases do not depend on the tuning.
TEST_P(TargetSpeed, IsBasePlusFrontPlusLevelDoubledByTheBoostAndNeverBelowOneMetrePerSecond) {
    const SpeedCase& c = GetParam();
    DetectZombiesTouchingFront front;
    // The instance points at a local object, so it has to be cleared before the test returns. The
    // check in between is an EXPECT, which lets the test run on to that line even when it fails.
    DetectZombiesTouchingFront::instance = &front;
    front.speedModifier = c.frontModifier;
    controller->driveSpeed = 8.0f;
    controller->boostPerSpeedLevel = 1.0f;
    cells.currentLevelSpeedUpgrade.SetValue(c.speedLevel);
    if (c.boosted) controller->StartSpeedBoost();
    // The driving controller gets its target speed during a frame, so the value is compared only
    // after one has run.
    Frames(1);
    EXPECT_FLOAT_EQ(driving->targetSpeed, c.expected);
    DetectZombiesTouchingFront::instance = nullptr;
}

// With a front modifier of -3 and level 2 the speed is 8 - 3 + 2 = 7, or 14 with the boost. A
// modifier of -20 gives -12, raised to 1; the boosted case also expects 1, not 2, so the limit
// comes after the doubling. -7.5 leaves 0.5 and is raised, while -6.5 leaves 1.5 and is kept.
INSTANTIATE_TEST_SUITE_P(Cases, TargetSpeed,
                         testing::Values(SpeedCase{0.0f, 0, false, 8.0f}, SpeedCase{-3.0f, 2, false, 7.0f},
                                         SpeedCase{-3.0f, 2, true, 14.0f}, SpeedCase{-20.0f, 0, false, 1.0f},
                                         SpeedCase{-20.0f, 0, true, 1.0f}, SpeedCase{-8.0f, 0, false, 1.0f},
                                         SpeedCase{-7.5f, 0, false, 1.0f}, SpeedCase{-6.5f, 0, false, 1.5f}));

// ---- Death and revival

TEST_F(VehicleRun, AKillerWhileDrivingReportsAndRaisesDiedThenKilled) {
    journal.Listen(cells.diedByBoss);
    journal.Listen(cells.killPlayer);
    cells.currentLevel.SetValue(3);
    controller->OnTriggerEnter(TaggedCollider("KillPlayer"));
    // The whole list is compared, so the order counts: the cause of death is raised before the
    // kill itself.
    EXPECT_EQ(journal.raised, (std::vector<std::string>{"diedByBoss", "killPlayer"}));
    EXPECT_EQ(AnalyticsCount("KilledByCharger 3"), 1);

    // With driving switched off a second killer must change nothing, so the journal stays at its
    // two entries.
    driving->SetCantWalk();
    controller->OnTriggerEnter(TaggedCollider("KillPlayer"));
    EXPECT_EQ(journal.raised.size(), 2u);
}

struct ReviveCase {
    int stacked;
    int left;
};

class Revival : public VehicleRun, public testing::WithParamInterface<ReviveCase> {};

// The number of bills lost is rounded down, so an odd one stays with the player: 11 bills lose 5
// and keep 6, and a single bill loses none. A death has to come first, as revival does nothing
// without one.
TEST_P(Revival, CostsTheNewerHalfOfTheStackRoundedDown) {
    const ReviveCase& c = GetParam();
    AddBills(c.stacked);
    // A copy of the list in stacking order, made before the death, to compare the surviving bills
    // with one by one.
    const std::vector<GameObject*> before = controller->stackedCash;
    controller->KillPlayerNow();
    controller->RevivePlayerFromDeath();
    ASSERT_EQ(controller->StackedCashCount(), c.left);
    for (int i = 0; i < c.left; ++i) EXPECT_EQ(controller->stackedCash[i], before[i]);  // the oldest stay
    // With one bill or none nothing is lost, and the cart cell is left unchecked. After a loss it
    // must match the bills that remain.
    if (c.left != c.stacked) {
        EXPECT_EQ(cells.cashInCart.Value(), c.left);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Revival,
                         testing::Values(ReviveCase{10, 5}, ReviveCase{11, 6}, ReviveCase{1, 1}, ReviveCase{0, 0},
                                         ReviveCase{80, 40}));

// Death comes here with a full stack and a nearly empty tank. Losing 40 of the 80 bills has to end
// the full state with its red flashing, and the refill has to clear the low fuel warning too.
TEST_F(VehicleRun, RevivalRefillsTheTankAndEndsTheFullStack) {
    AddBills(80);
    controller->gasFillAmount = 0.05f;
    cells.lowOnGas.SetValue(true);
    controller->KillPlayerNow();
    controller->RevivePlayerFromDeath();
    EXPECT_FLOAT_EQ(controller->gasFillAmount, 1.0f);
    EXPECT_FALSE(cells.lowOnGas.Value());
    EXPECT_FALSE(controller->cashFlashingRed);
    EXPECT_FALSE(cells.moneyFull.Value());
}

// Guards against a stray call: without a death before it, neither the stack is halved nor the tank
// refilled.
TEST_F(VehicleRun, RevivalWithoutADeathDoesNothing) {
    AddBills(10);
    controller->gasFillAmount = 0.4f;
    controller->RevivePlayerFromDeath();
    EXPECT_EQ(controller->StackedCashCount(), 10);
    EXPECT_FLOAT_EQ(controller->gasFillAmount, 0.4f);
}

TEST_F(VehicleRun, ResettingToBasePutsTheVehicleOnTheStartAtItsOwnHeightAndStopped) {
    // The controller is never handed this object, so it has to find it in the scene by its name;
    // renaming it would lead to the case of the next test.
    GameObject* start = GameObject::Create("Start Pos");
    start->transform.SetPosition({12.0f, 5.0f, -7.0f});
    start->transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    vehicle->transform.SetPosition({1.0f, 2.0f, 3.0f});
    body->SetVelocity({4.0f, 0.0f, 4.0f});
    controller->KillPlayerNow();
    controller->ResetGameplayToBase();
    EXPECT_FALSE(controller->playerDead);
    EXPECT_FALSE(driving->canWalk);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    // x and z come from the start position, but the height stays at the vehicle's own 2 and does
    // not become the 5 of the start. The turn to 90 degrees is taken over as well.
    EXPECT_NEAR(glm::distance(vehicle->transform.Position(), glm::vec3(12.0f, 2.0f, -7.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(vehicle->transform.EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(VehicleRun, ResettingWithoutAStartPositionLogsAndStaysPut) {
    vehicle->transform.SetPosition({1.0f, 2.0f, 3.0f});
    controller->KillPlayerNow();
    controller->ResetGameplayToBase();
    // The death ends even though there is no place to go to; only the move is left out.
    EXPECT_FALSE(controller->playerDead);
    EXPECT_EQ(Log::Count("no \"Start Pos\""), 1);
    EXPECT_NEAR(glm::distance(vehicle->transform.Position(), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-4f);
}

// ---- Rewarded-video pickups

class Pickups : public VehicleRun {
protected:
    void SetUp() override {
        VehicleRun::SetUp();
        journal.Listen(cells.pickedUpRVPickup);
        GameObject* cameraObject = GameObject::Create("Camera Rig");
        camera = cameraObject->AddComponent<CameraController>();
        camera->rvCollectibleCameraTarget = GameObject::Create("Pickup Spot", &cameraObject->transform);
        offers = GameObject::Create("Pickup Screen")->AddComponent<RVCollectibleController>();
        // The holder carries the boost type and the follower, while the child carries the tag and
        // the animator. The controller is given the child, so it has to climb to the holder for
        // the rest.
        Engine::Get().Templates().Register("Test/Pickup", [](Transform* parent) {
            GameObject* holder = GameObject::Create("Pickup", parent);
            holder->AddComponent<RvPickup>()->boostType = RVCollectibleController::BoostType::MoneyMagnet;
            holder->AddComponent<SmoothFollowTarget>();
            GameObject* touch = GameObject::Create("Touch", &holder->transform);
            touch->SetTag("RVPickup");
            touch->AddComponent<Animator>();
            return holder;
        });
    }
    GameObject* TakePickup() { return Engine::Get().Pool().Take("Test/Pickup", {0.0f, 0.0f, 20.0f}); }
    // The collider is parented to the holder, so a test can send it through OnTriggerEnter and the
    // controller still finds the pickup above it.
    Collider& TouchOf(GameObject* holder) { return TaggedCollider("RVPickup", &holder->transform); }

    CameraController* camera = nullptr;
    RVCollectibleController* offers = nullptr;
};

TEST_F(Pickups, TouchingAPickupStopsTheVehicleAndParksThePickupBeforeTheCamera) {
    GameObject* holder = TakePickup();
    GameObject& touch = holder->transform.Find("Touch")->gameObject();
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    // Called directly with the template's own child, so its animator can be checked afterwards and
    // the tag handling stays out of this test.
    controller->CollectRVPickup(touch);
    EXPECT_EQ(controller->rvCollectibleInScreen.Get(), &touch);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(journal.Count("pickedUpRVPickup"), 1);
    EXPECT_FALSE(controller->coll->Enabled());
    EXPECT_FALSE(driving->canWalk);
    EXPECT_FALSE(touch.GetComponent<Animator>()->Enabled());
    EXPECT_EQ(holder->GetComponent<SmoothFollowTarget>()->target.Get(), camera->rvCollectibleCameraTarget.Get());
    EXPECT_EQ(offers->currentBoostType, RVCollectibleController::BoostType::MoneyMagnet);
}

// The offer switches the body collider off; nothing may then let the vehicle sink through the ground.
TEST_F(Pickups, AVehicleOnTheGroundStaysOnItWhileAnOfferIsShown) {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at height 0. The vehicle starts above
    // it and gets two seconds to settle; its resting height is then measured rather than assumed.
    ground->transform.SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    body->SetUseGravity(true);
    vehicle->transform.SetPosition({0.0f, 1.0f, 0.0f});
    Seconds(2.0);
    const float resting = vehicle->transform.Position().y;

    GameObject* holder = TakePickup();
    controller->OnTriggerEnter(TouchOf(holder));
    Seconds(3.0);  // the player reads the offer
    // Three seconds of free fall would be tens of metres, so this narrow tolerance shows that the
    // vehicle is held while its collider is off.
    EXPECT_NEAR(vehicle->transform.Position().y, resting, 0.01f);
    controller->CloseRVCollectibleScreen();
    Seconds(1.0);
    // The collider is back and gravity acts again, so a little settling is allowed, but no drop
    // and no remaining vertical speed.
    EXPECT_NEAR(vehicle->transform.Position().y, resting, 0.05f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.1f);
    EXPECT_TRUE(body->UseGravity());
}

TEST_F(Pickups, AnotherPickupIsIgnoredWhileOneIsShown) {
    GameObject* first = TakePickup();
    controller->OnTriggerEnter(TouchOf(first));
    GameObject* second = TakePickup();
    controller->OnTriggerEnter(TouchOf(second));
    EXPECT_EQ(journal.Count("pickedUpRVPickup"), 1);
    // The collider belongs to a child of the holder, so the check asks whether the shown object
    // lies under the first pickup instead of comparing it with the holder.
    EXPECT_TRUE(controller->rvCollectibleInScreen.Get()->transform.IsChildOf(first->transform));
}

TEST_F(Pickups, ClosingReturnsThePickupAndDrivesOnAndASecondCloseDoesNothing) {
    GameObject* holder = TakePickup();
    controller->OnTriggerEnter(TouchOf(holder));
    controller->CloseRVCollectibleScreen();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(controller->rvCollectibleInScreen);
    EXPECT_TRUE(driving->canWalk);
    EXPECT_TRUE(controller->coll->Enabled());

    driving->SetCantWalk();  // the lose screen, say
    // Closing turns driving back on only when an offer is shown. Otherwise this second call would
    // set the vehicle moving while something else holds it still.
    controller->CloseRVCollectibleScreen();
    EXPECT_FALSE(driving->canWalk);
}

// ---- Trigger handling

TEST_F(VehicleRun, EnteringTheHubSetsTheHubCellLeavingClearsItAndOtherTagsChangeNothing) {
    Collider& hub = TaggedCollider("HubArea");
    Collider& other = TaggedCollider("Zombie");
    // The other tag is tried once outside the hub and once inside, so neither entering nor leaving
    // may react to it in either state.
    controller->OnTriggerEnter(other);
    EXPECT_FALSE(cells.inHubArea.Value());
    controller->OnTriggerEnter(hub);
    EXPECT_TRUE(cells.inHubArea.Value());
    controller->OnTriggerExit(other);
    EXPECT_TRUE(cells.inHubArea.Value());
    controller->OnTriggerExit(hub);
    EXPECT_FALSE(cells.inHubArea.Value());
}

TEST_F(VehicleRun, EnteringASurvivorStandOpensItsChoiceOrRescuesAtOnceWithAutomaticRescue) {
    for (bool autoRescue : {false, true}) {
        SCOPED_TRACE(autoRescue ? "automatic rescue" : "rescue choice");
        cells.autoPickupSurvivors.SetValue(autoRescue);
        GameObject* standObject = GameObject::Create("Stand");
        auto* stand = standObject->AddComponent<SurvivorStandController>();
        // The collider sits below the stand, so the controller has to look for the stand among its
        // parents. Each pass builds a new stand, which must replace the one kept from the pass
        // before.
        Collider& volume = TaggedCollider("SurvivorStand", &standObject->transform);
        controller->OnTriggerEnter(volume);
        EXPECT_EQ(controller->currentSurvivorStandController.Get(), stand);
        EXPECT_TRUE(stand->makingChoice);
        EXPECT_EQ(stand->choiceMade, autoRescue);  // the automatic rescue has saved already
    }
}

TEST_F(VehicleRun, AVolumeTaggedSurvivorStandWithoutAStandIsLoggedAndIgnored) {
    // Clears earlier lines, so the count of 1 below belongs to this call alone.
    Log::Clear();
    controller->OnTriggerEnter(TaggedCollider("SurvivorStand"));
    EXPECT_FALSE(controller->currentSurvivorStandController);
    EXPECT_EQ(Log::Count("has no stand above it"), 1);
}

TEST_F(VehicleRun, DrivingIntoTheHubVolumeReachesTheControllerThroughPhysics) {
    GameObject* hub = GameObject::Create("Hub Area");
    hub->SetTag("HubArea");
    // The volume is 6 deep and centred at 12, so it reaches from 9 to 15 along z. The vehicle has
    // to be inside after 1.5 seconds and out again after 3, so a change to its speed or
    // acceleration may need new times here.
    hub->transform.SetPosition({0.0f, 0.0f, 12.0f});
    auto* volume = hub->AddComponent<BoxCollider>();
    volume->SetTrigger(true);
    volume->SetSize({10.0f, 4.0f, 6.0f});
    Stick({0.0f, 1.0f});
    Seconds(1.5);
    EXPECT_TRUE(cells.inHubArea.Value());
    Seconds(1.5);
    EXPECT_FALSE(cells.inHubArea.Value());
}

TEST_F(VehicleRun, BecomingActiveClearsTheToughZombieFlagAndTheFrontSlowdown) {
    DetectZombiesTouchingFront front;
    DetectZombiesTouchingFront::instance = &front;
    front.speedModifier = -4.0f;
    cells.hittingToughZombie.SetValue(true);
    // Switching off and on again runs the activation code a second time, now with leftovers to
    // clear: the flag is set and the front modifier stands at -4.
    vehicle->SetActive(false);
    vehicle->SetActive(true);
    EXPECT_FALSE(cells.hittingToughZombie.Value());
    EXPECT_FLOAT_EQ(front.speedModifier, 0.0f);
    DetectZombiesTouchingFront::instance = nullptr;
}

}  // namespace
}  // namespace korvex::test
