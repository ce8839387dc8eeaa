/*
 * Tests the movement components a step or a frame at a time: a walking controller driven by the
 * joystick, a follower that steers a Rigidbody to a target's pose, and two plain followers that
 * move their Transform. The first two are advanced in physics steps and the plain ones in frames,
 * so a test has to use the matching clock. Targets and speeds are assigned before the first step,
 * and results are read from the body, the Transform or the Animator's parameter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VehicleTestSupport.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"
#include "vehicle/FollowTarget.h"
#include "vehicle/PhysicsFollower.h"
#include "vehicle/PlayerTopDownController.h"
#include "vehicle/SmoothFollowTarget.h"

namespace korvex::test {
namespace {

// ---- Walking controller

class Walking : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        walker = GameObject::Create("Walker");
        body = FloatingBody(*walker);
        // The Animator sits on a child and is not handed to the controller, which has to find it
        // there to write the speed parameter.
        figure = GameObject::Create("Figure", &walker->transform)->AddComponent<Animator>();
        walking = walker->AddComponent<PlayerTopDownController>();
        walking->joystick = joystick;
        walking->rb = body;
        walking->speed = 4.0f;
    }
    GameObject* walker = nullptr;
    Rigidbody* body = nullptr;
    Animator* figure = nullptr;
    PlayerTopDownController* walking = nullptr;
};

TEST_F(Walking, TheFacingMovesAFixedShareTowardTheStickAndTheBodyWalksAlongIt) {
    Stick({1.0f, 0.0f});
    PhysicsSteps(1);
    // facing (0,0,1) + ((1,0,0) - (0,0,1)) x 0.1 = (0.1, 0, 0.9)
    const glm::vec3 expected = glm::normalize(glm::vec3(0.1f, 0.0f, 0.9f));
    // One step turns the facing by only about 6 degrees (0.1 sideways to 0.9 ahead), yet the body
    // already moves at the full speed of 4.
    EXPECT_NEAR(glm::dot(walker->transform.Forward(), expected), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(body->Velocity()), 4.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(figure->GetFloat(PlayerTopDownController::Velocity), 4.0f, 1e-3f);
}

TEST_F(Walking, WithTheStickAtRestTheWalkerStandsStill) {
    // Starts with some speed, so the zero afterwards shows that the controller brakes the body and
    // does not just skip its work.
    body->SetVelocity({2.0f, 0.0f, 2.0f});
    PhysicsSteps(1);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(figure->GetFloat(PlayerTopDownController::Velocity), 0.0f);
}

TEST_F(Walking, StoppingClearsTheHorizontalSpeedAndTheParameter) {
    Stick({0.0f, 1.0f});
    PhysicsSteps(2);
    // The downward speed of 3 must survive the stop, so that a falling walker goes on falling;
    // only x and z are cleared.
    body->SetVelocity({1.0f, -3.0f, 4.0f});
    walking->SetCantWalk();
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f, -3.0f, 0.0f));
    EXPECT_EQ(figure->GetFloat(PlayerTopDownController::Velocity), 0.0f);
    // The stick still points ahead, so a controller that went on driving would force the speed
    // back to 4.
    body->SetVelocity({0.0f, 0.0f, 1.0f});
    PhysicsSteps(2);
    EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-4f);  // no longer driven
}

// ---- Physics follower

class PhysicsFollowing : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        follower = GameObject::Create("Follower");
        // The body is added first because the follower works on the Rigidbody of its own object.
        // The target is left unassigned so that one test can run without it.
        follower->AddComponent<Rigidbody>();
        follow = follower->AddComponent<PhysicsFollower>();
        target = GameObject::Create("Target");
        target->transform.SetPosition({2.0f, 1.0f, -1.0f});
        // 20 degrees in one 0.02 s step is 17 rad/s, inside the 30 rad/s limit.
        target->transform.SetEulerAngles({0.0f, 20.0f, 0.0f});
    }
    GameObject* follower = nullptr;
    PhysicsFollower* follow = nullptr;
    GameObject* target = nullptr;
};

TEST_F(PhysicsFollowing, SwitchesGravityOffAndRaisesTheAngularLimit) {
    // Read without running a step: the follower changes the body as soon as it is added.
    const Rigidbody* body = follower->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->UseGravity());
    EXPECT_FLOAT_EQ(body->MaxAngularVelocity(), 30.0f);
}

TEST_F(PhysicsFollowing, WithFullStrengthsTheBodyReachesTheTargetPoseInOneStep) {
    follow->target = target;
    // The target is about 2.45 away, so covering it in one 0.02 s step takes a speed of roughly
    // 122 units per second.
    PhysicsSteps(1);
    EXPECT_NEAR(glm::distance(follower->transform.Position(), target->transform.Position()), 0.0f, 1e-3f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(follower->transform.Rotation(), target->transform.Rotation())), 1.0f,
                1e-4f);
}

TEST_F(PhysicsFollowing, WeakerStrengthsLagBehind) {
    follow->target = target;
    follow->positionStrength = 0.9f;
    PhysicsSteps(1);
    const float left = glm::distance(follower->transform.Position(), target->transform.Position());
    EXPECT_GT(left, 0.1f);
    // The follower starts at the origin, so the length of the target's position is the gap before
    // the step. The body must have closed part of it, but not all.
    EXPECT_LT(left, glm::length(target->transform.Position()));
}

TEST_F(PhysicsFollowing, WithoutATargetTheBodyIsLeftAlone) {
    follower->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 1.0f});
    PhysicsSteps(1);
    // The speed it was given is kept, so with no target the follower writes no velocity at all.
    EXPECT_NEAR(follower->GetComponent<Rigidbody>()->Velocity().z, 1.0f, 1e-4f);
}

// ---- Plain followers

class Following : public VehicleFixture {};

TEST_F(Following, ASmoothFollowerEasesTowardItsTargetAndRaisesOnDisable) {
    GameObject* target = GameObject::Create("Target");
    target->transform.SetPosition({6.0f, 0.0f, 0.0f});
    target->transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject* floating = GameObject::Create("Floating");
    auto* smooth = floating->AddComponent<SmoothFollowTarget>();
    smooth->target = target;
    smooth->smoothSpeed = 6.0f;
    smooth->followRotation = true;
    int disabled = 0;
    smooth->eventOnDisable.Add(floating, std::function<void()>([&disabled] { ++disabled; }));
    Frames(1);
    // A speed of 6 over a frame of 1/60 s covers a tenth of the gap: 0.6 of the 6 units.
    EXPECT_NEAR(floating->transform.Position().x, 6.0f * 0.1f, 1e-4f);
    EXPECT_GT(floating->transform.EulerAngles().y, 1.0f);
    smooth->RemoveTarget();
    const glm::vec3 stopped = floating->transform.Position();
    Frames(1);
    // The gap is still more than 5 units here, so standing still shows that the target was dropped
    // and not that it was reached.
    EXPECT_EQ(floating->transform.Position(), stopped);
    floating->SetActive(false);
    EXPECT_EQ(disabled, 1);
}

TEST_F(Following, AFollowerSitsOnItsTargetEachFrame) {
    GameObject* target = GameObject::Create("Target");
    auto* follow = GameObject::Create("Follower")->AddComponent<FollowTarget>();
    follow->target = target;
    // Moved after the target was assigned, so the follower has to read the position in the frame
    // itself. It lands there exactly, without easing.
    target->transform.SetPosition({1.0f, 2.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(follow->transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace korvex::test
