#include <gtest/gtest.h>

#include "VehicleTestSupport.h"
#include "cells/components/EventListeners.h"
#include "content/vehicles/MoneyVacuumContent.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TrailRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/FollowTargetWithEasing.h"
#include "vehicle/MoneyVacuum.h"

namespace korvex::test {
namespace {

// The same names serve as template keys and as pool keys, so IdleCount must be asked with exactly
// these strings.
constexpr const char* kBill = "Test/Bill";
constexpr const char* kPuff = "Test/Puff";

class CashFollow : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        UseVehicleStandIn();
        vehicleStandIn.currentCollectRadius = 3.0f;
        // The numbers set here are the ones the tests count on: 0.5 s of delay, arrival within 0.3
        // and a speed of 4, which a reused bill must show again.
        Engine::Get().Templates().Register(kBill, [](Transform* parent) {
            GameObject* bill = GameObject::Create("Bill", parent);
            bill->SetTag("Money");
            bill->AddComponent<SphereCollider>()->SetTrigger(true);
            auto* follow = bill->AddComponent<FollowTargetWithEasing>();
            follow->delayToStartFollowing = 0.5f;
            follow->distanceToArrive = 0.3f;
            follow->smoothSpeed = 4.0f;
            follow->eventToRaiseOnArrive = &GameCells::Get().eventToRaiseOnArrive;
            follow->particlesOnDespawn = kPuff;
            follow->anim = bill->AddComponent<Animator>();
            follow->trail = bill->AddComponent<TrailRenderer>();
            return bill;
        });
        Engine::Get().Templates().Register(
            kPuff, [](Transform* parent) { return GameObject::Create("Puff", parent); });

        vehicle = GameObject::Create("Vehicle");
        vacuum = BuildMoneyVacuum(*vehicle, cells).vacuum;
        BuildScope build;  // the listener registers when it wakes, with its event bound
        auto* arrivals = GameObject::Create("Arrivals")->AddComponent<ScriptableEventListener>();
        arrivals->m_event = &cells.eventToRaiseOnArrive;
        arrivals->OnInvoked.Add(arrivals, std::function<void()>([this] { ++arrived; }));
    }

    // Takes the bill through the pool and does not create it directly, so it can be returned and
    // handed out again. The pointer stays usable after the return, because the pool keeps the
    // object.
    FollowTargetWithEasing* DropBill(const glm::vec3& at) {
        GameObject* bill = Engine::Get().Pool().Take(kBill, at);
        return bill->GetComponent<FollowTargetWithEasing>();
    }
    GameObject* MoneyTarget() const { return vacuum->moneyTarget.Get(); }

    GameObject* vehicle = nullptr;
    MoneyVacuum* vacuum = nullptr;
    int arrived = 0;
};

TEST_F(CashFollow, TheAttractorDetachesFromTheVehicleAndFollowsIt) {
    EXPECT_EQ(MoneyVacuum::instance, vacuum);
    EXPECT_EQ(vacuum->transform().Parent(), nullptr);
    vehicle->transform.SetPosition({5.0f, 0.0f, 2.0f});
    Frames(1);
    // Exact equality: the attractor jumps to the vehicle's position within one frame, with no
    // easing.
    EXPECT_EQ(vacuum->transform().Position(), glm::vec3(5.0f, 0.0f, 2.0f));
}

TEST_F(CashFollow, ABillBesideTheVehicleWaitsOutItsDelayBeforeItCanBePickedUp) {
    FollowTargetWithEasing* bill = DropBill({1.0f, 0.0f, 0.0f});
    // 0.4 s falls short of the 0.5 s delay and the further 0.2 s passes it. At distance 1 the bill
    // is inside the radius of 3, so it starts to follow as soon as the delay ends.
    Seconds(0.4);
    EXPECT_FALSE(bill->canPickUp);
    EXPECT_FALSE(bill->isFollowing);
    Seconds(0.2);
    EXPECT_TRUE(bill->canPickUp);
    EXPECT_TRUE(bill->isFollowing);
    EXPECT_EQ(bill->target.Get(), MoneyTarget());
    EXPECT_FALSE(bill->anim->Enabled());
    EXPECT_TRUE(bill->trail->Enabled());
}

TEST_F(CashFollow, AnArrivingBillRaisesItsEventOnceAndGoesBackToThePoolWithAPuff) {
    FollowTargetWithEasing* bill = DropBill({2.0f, 0.0f, 0.0f});
    // Stops at the frame of the arrival, so the puff's 2 s can be timed from there: 1.9 s is too
    // early and 2.1 s is past it. The cap of 300 frames ends the loop if the bill never arrives.
    for (int frame = 0; frame < 300 && arrived == 0; ++frame) Frames(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(bill->gameObject().ActiveSelf());
    EXPECT_EQ(Engine::Get().Pool().IdleCount(kBill), 1);
    EXPECT_EQ(Engine::Get().Pool().IdleCount(kPuff), 0);  // the puff lives 2 s
    Seconds(1.9);
    EXPECT_EQ(Engine::Get().Pool().IdleCount(kPuff), 0);
    Seconds(0.2);
    EXPECT_EQ(Engine::Get().Pool().IdleCount(kPuff), 1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(CashFollow, ABillLingeringAtItsTargetReportsItsArrivalOnce) {
    FollowTargetWithEasing* bill = DropBill({2.0f, 0.0f, 0.0f});
    // The bill stays within the arrival distance for the rest of the 4 s, so the arrival condition
    // holds frame after frame while the event may be raised once.
    bill->despawnOnArrive = false;
    Seconds(4.0);
    EXPECT_TRUE(bill->gameObject().ActiveSelf());
    EXPECT_LT(glm::distance(bill->transform().Position(), MoneyTarget()->transform.Position()), 0.3f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(CashFollow, BillsInFlightFreezeWhileTheStackFlashesFullAndGoOnAfterwards) {
    FollowTargetWithEasing* bill = DropBill({2.5f, 0.0f, 0.0f});
    Seconds(0.6);
    // Without this a bill that had never started would pass the freeze check too. After 0.6 s it
    // has flown for only about 0.1 s and is still on its way.
    ASSERT_TRUE(bill->isFollowing);
    vehicleStandIn.cashFlashingRed = true;
    const glm::vec3 frozen = bill->transform().Position();
    Seconds(1.0);
    EXPECT_EQ(bill->transform().Position(), frozen);
    vehicleStandIn.cashFlashingRed = false;
    Seconds(3.0);
    EXPECT_EQ(arrived, 1);
}

TEST_F(CashFollow, BillsFreezeWhileThePlayerIsDead) {
    FollowTargetWithEasing* bill = DropBill({2.5f, 0.0f, 0.0f});
    vehicleStandIn.playerDead = true;
    // Far longer than the 0.5 s delay, so it is the death and not the delay that holds the bill
    // back.
    Seconds(2.0);
    EXPECT_FALSE(bill->isFollowing);
    EXPECT_EQ(arrived, 0);
}

TEST_F(CashFollow, ABillBeyondTheCollectRadiusStaysUntilTheRadiusGrows) {
    FollowTargetWithEasing* bill = DropBill({8.0f, 0.0f, 0.0f});
    vacuum->coll->SetRadius(0.5f);  // keep the sphere out of it
    // The delay is over by now, so only the distance of 8 against the radius of 3 keeps the bill
    // lying; a radius of 9 then takes it in.
    Seconds(1.0);
    EXPECT_FALSE(bill->isFollowing);
    vehicleStandIn.currentCollectRadius = 9.0f;  // a magnet boost
    Seconds(0.1);
    EXPECT_TRUE(bill->isFollowing);
    EXPECT_TRUE(bill->beingPicked);
}

TEST_F(CashFollow, TouchingTheSpherePullsABillFromBeyondTheCollectRadius) {
    // A collect radius of 0 silences the distance check, which leaves the sphere as the only thing
    // that can pull the bill.
    vehicleStandIn.currentCollectRadius = 0.0f;
    vacuum->coll->SetRadius(6.0f);
    FollowTargetWithEasing* bill = DropBill({5.0f, 0.0f, 0.0f});
    Seconds(0.6);  // still inside the sphere when it becomes pickable: only a new touch pulls it
    EXPECT_FALSE(bill->isFollowing);
    bill->transform().SetPosition({20.0f, 0.0f, 0.0f});
    // Time spent outside lets physics register the exit; without it the move back would not count
    // as a new touch.
    Seconds(0.1);
    bill->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Seconds(0.1);
    EXPECT_TRUE(bill->isFollowing);
    EXPECT_FALSE(bill->beingPicked);  // the sphere, not the distance check
}

TEST_F(CashFollow, TheSphereDoesNotPullWhileTheStackIsFull) {
    vehicleStandIn.currentCollectRadius = 0.0f;
    cells.moneyFull.SetValue(true);
    // Waits out its delay far away and is moved close only once it is pickable, so the full stack
    // is the one reason left for refusing it.
    FollowTargetWithEasing* bill = DropBill({20.0f, 0.0f, 0.0f});
    Seconds(0.6);
    bill->transform().SetPosition({2.0f, 0.0f, 0.0f});
    Seconds(0.2);
    EXPECT_FALSE(bill->isFollowing);
}

TEST_F(CashFollow, TheDistanceCheckClaimsBillsWhileFullButTheyWaitOutTheFlashing) {
    // A full stack stops the sphere but not the distance check: the bill at 2 is still claimed,
    // and only the flashing holds it in place.
    cells.moneyFull.SetValue(true);
    FollowTargetWithEasing* bill = DropBill({2.0f, 0.0f, 0.0f});
    Seconds(0.6);
    EXPECT_TRUE(bill->beingPicked);
    vehicleStandIn.cashFlashingRed = true;
    const glm::vec3 waiting = bill->transform().Position();
    Seconds(0.5);
    EXPECT_EQ(bill->transform().Position(), waiting);
}

TEST_F(CashFollow, CollectMoneyPullsOnlyABillThatCanBePickedUp) {
    // Together with the small sphere this rules out both automatic ways of pulling, so a flight
    // can only come from CollectMoney. The first call falls within the delay and does nothing; the
    // second comes after it.
    vehicleStandIn.currentCollectRadius = 0.0f;
    vacuum->coll->SetRadius(0.5f);
    FollowTargetWithEasing* bill = DropBill({10.0f, 0.0f, 0.0f});
    vacuum->CollectMoney(bill);
    EXPECT_FALSE(bill->isFollowing);
    Seconds(0.6);
    vacuum->CollectMoney(bill);
    EXPECT_TRUE(bill->isFollowing);
    // There is nothing to compare afterwards; the call must simply return when given no bill.
    vacuum->CollectMoney(nullptr);
}

TEST_F(CashFollow, AReusedBillStartsAfreshFromThePool) {
    FollowTargetWithEasing* bill = DropBill({2.0f, 0.0f, 0.0f});
    Seconds(3.0);
    ASSERT_EQ(arrived, 1);
    FollowTargetWithEasing* again = DropBill({30.0f, 0.0f, 0.0f});
    // Proves that the pool handed back the used object; a new one would pass the checks below
    // without any reset. No frame runs after the drop, so the reset has to be complete by the time
    // Take returns.
    ASSERT_EQ(again, bill);
    EXPECT_FALSE(again->canPickUp);
    EXPECT_FALSE(again->isFollowing);
    EXPECT_FALSE(again->eventAlreadyInvoked);
    EXPECT_FLOAT_EQ(again->smoothSpeed, 4.0f);
    EXPECT_TRUE(again->anim->Enabled());
    EXPECT_FALSE(again->trail->Enabled());
}

TEST_F(CashFollow, ABillTakenOutOfPlayMidFlightDoesNotKeepItsSpeedUp) {
    FollowTargetWithEasing* bill = DropBill({2.9f, 0.0f, 0.0f});
    Seconds(0.7);
    ASSERT_TRUE(bill->isFollowing);
    // Leaves play without arriving, so restoring the speed must not depend on the arrival having
    // run.
    Engine::Get().Pool().Return(&bill->gameObject());
    FollowTargetWithEasing* again = DropBill({30.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(again->smoothSpeed, 4.0f);
    EXPECT_FALSE(again->isFollowing);
}

TEST_F(CashFollow, DespawningTheParentReturnsTheWholePickup) {
    Engine::Get().Templates().Register("Test/Wrapped Bill", [](Transform* parent) {
        GameObject* pickup = GameObject::Create("Pickup", parent);
        // The inner bill comes from the template and not from the pool, so only the outer pickup
        // has a place to return to. That is why the bill is told to despawn its parent.
        Engine::Get().Templates().Instantiate(kBill, &pickup->transform);
        return pickup;
    });
    GameObject* pickup = Engine::Get().Pool().Take("Test/Wrapped Bill", {2.0f, 0.0f, 0.0f});
    auto* bill = pickup->GetComponentInChildren<FollowTargetWithEasing>();
    bill->despawnParentInsteadOfThis = true;
    Seconds(3.0);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Engine::Get().Pool().IdleCount("Test/Wrapped Bill"), 1);
}

}  // namespace
}  // namespace korvex::test
