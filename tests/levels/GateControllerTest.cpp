/*
 * Checks how a vehicle touching the gate's trigger opens it away from itself and how the leaves
 * follow. GateController turns the vehicle's side into one of two animator bools on entry and
 * clears both on exit; GateLeaves reads the same animator and swings over time. The tests call the
 * trigger methods by hand, so only the swing needs frames to pass.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "levels/GateController.h"
#include "levels/GateLeaves.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/Animator.h"

namespace korvex::test {
namespace {

class Gate : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* gateObject = GameObject::Create("Gate");
        // Off the origin, so a side worked out from the vehicle's world z alone, without the
        // gate's position, would fail the case at 6.
        gateObject->transform.SetPosition({0, 0, 10});
        anim = gateObject->AddComponent<Animator>();
        gate = gateObject->AddComponent<GateController>();
        gate->anim = anim;
        vehicle = GameObject::Create("Vehicle");
        vehicle->SetTag("Player");
        vehicleCollider = vehicle->AddComponent<BoxCollider>();
        vehicleCollider->SetTrigger(true);
    }
    bool Inwards() const { return anim->GetBool(GateController::kOpenInwards); }
    bool Outwards() const { return anim->GetBool(GateController::kOpenOutwards); }

    Animator* anim = nullptr;
    GateController* gate = nullptr;
    GameObject* vehicle = nullptr;
    BoxCollider* vehicleCollider = nullptr;
};

TEST_F(Gate, OpensAwayFromTheSideTheVehicleComesFrom) {
    struct Case {
        float vehicleZ;
        bool inwards;
        bool outwards;
    };
    // Relative to the gate at z 10 the vehicle stands at +4, -4 and 0. Level with the gate it has
    // no side, and neither bool is set.
    for (Case c : {Case{14.0f, true, false}, Case{6.0f, false, true}, Case{10.0f, false, false}}) {
        vehicle->transform.SetPosition({0, 0, c.vehicleZ});
        gate->OnTriggerEnter(*vehicleCollider);
        EXPECT_EQ(Inwards(), c.inwards) << c.vehicleZ;
        EXPECT_EQ(Outwards(), c.outwards) << c.vehicleZ;
        gate->OnTriggerExit(*vehicleCollider);
        EXPECT_FALSE(Inwards());
        EXPECT_FALSE(Outwards());
    }
}

TEST_F(Gate, IgnoresEverythingButThePlayer) {
    vehicle->SetTag("Zombie");
    vehicle->transform.SetPosition({0, 0, 14});
    gate->OnTriggerEnter(*vehicleCollider);
    EXPECT_FALSE(Inwards());
    // Set by hand, as though the vehicle had already opened the gate.
    anim->SetBool(GateController::kOpenInwards, true);
    gate->OnTriggerExit(*vehicleCollider);
    EXPECT_TRUE(Inwards()) << "a zombie leaving does not shut the gate on the vehicle";
}

TEST_F(Gate, LeavesSwingAwayFromTheVehicleAndShutAgain) {
    GameObject* left = GameObject::Create("Left Leaf", &gate->transform());
    GameObject* tip = GameObject::Create("Tip", &left->transform);
    // The tip is 2 m from the hinge, so its z shows the swing: 10 when shut, 8 at a full 90
    // degrees. The limit of 8.1 below needs a turn of about 72 degrees or more.
    tip->transform.SetLocalPosition({2, 0, 0});
    auto* leaves = gate->gameObject().AddComponent<GateLeaves>();
    leaves->anim = anim;
    leaves->leftLeaf = &left->transform;

    vehicle->transform.SetPosition({0, 0, 14});
    gate->OnTriggerEnter(*vehicleCollider);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(leaves->currentAngle, leaves->openAngle);
    EXPECT_LT(tip->transform.Position().z, 10.0f - 1.9f) << "the vehicle at +z pushes the leaf toward -z";

    gate->OnTriggerExit(*vehicleCollider);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(leaves->currentAngle, 0.0f);
    EXPECT_NEAR(tip->transform.Position().z, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace korvex::test
