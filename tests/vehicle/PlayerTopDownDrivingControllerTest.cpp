/*
 * Checks how the driving controller turns a joystick push into speed, facing and animation, one
 * physics step of 0.02 seconds at a time. The stick's deflection scales the speed, its direction
 * only steers the facing, and the body then moves along that facing. The turning rate builds up
 * between steps and depends on the last turning direction, so the order of pushes matters.
 * Parameterised cases at the end cover the rounding of the animated speed and the choice of
 * turning side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleTestSupport.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

using Turning = PlayerTopDownDrivingController::TurningDirection;

class Driving : public VehicleFixture {
protected:
    // The base set-up runs first because the joystick handed to the controller comes from
    // VehicleFixture. The tuning numbers are fixed here so that expected speeds can be worked out
    // by hand: an acceleration of 3 over a 0.02 second step closes 6 percent of the gap to the
    // target speed of 10.
    void SetUp() override {
        VehicleFixture::SetUp();
        vehicle = GameObject::Create("Vehicle");
        body = FloatingBody(*vehicle);
        driving = vehicle->AddComponent<PlayerTopDownDrivingController>();
        driving->joystick = joystick;
        driving->rb = body;
        driving->accelerationSpeed = 3.0f;
        driving->smoothRotationSpeed = 6.0f;
        driving->rotationAccelerationSpeed = 8.0f;
        driving->targetSpeed = 10.0f;
        driver = GameObject::Create("Driver")->AddComponent<Animator>();
        driving->playerAnimator = driver;
    }
    float Heading() const { return vehicle->transform.EulerAngles().y; }
    /// Seconds until the facing lies within 5 degrees of a stick held `degrees` clockwise of it,
    /// starting at rest facing +Z.
    float SecondsToFaceTheStick(float degrees) {
        // The helper is called several times on one vehicle, so facing, turning rate and last
        // direction are put back first. A leftover rate would give the next angle a head start,
        // and a leftover direction could trigger the reset for reversing.
        vehicle->transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        driving->currentSmoothRotationSpeed = 0.0f;
        driving->lastTurningDirection = Turning::Straight;
        const float radians = glm::radians(degrees);
        // Sine on x and cosine on z measure the angle clockwise from +Z, so 90 degrees is a push
        // along +X.
        const glm::vec3 stick(std::sin(radians), 0.0f, std::cos(radians));
        Stick({stick.x, stick.z});
        constexpr int kMostSteps = 500;
        // The search gives up after 500 steps and returns 10 seconds, a value large enough to fail
        // the callers' limits if the vehicle never comes round.
        for (int step = 1; step <= kMostSteps; ++step) {
            PhysicsSteps(1);
            // Both directions have length one, so their dot product is the cosine of the angle
            // between them, and a larger value means a smaller angle.
            if (glm::dot(vehicle->transform.Forward(), stick) > std::cos(glm::radians(5.0f))) return step * 0.02f;
        }
        return kMostSteps * 0.02f;
    }

    GameObject* vehicle = nullptr;
    Rigidbody* body = nullptr;
    PlayerTopDownDrivingController* driving = nullptr;
    Animator* driver = nullptr;
};

TEST_F(Driving, TheControllerIsTheSceneInstanceUntilDestroyed) {
    EXPECT_EQ(PlayerTopDownDrivingController::instance, driving);
    // The instance is checked a frame after the destroy call, when the controller must have
    // cleared it; otherwise later users would hold a pointer to a destroyed component.
    Destroy(vehicle);
    Frames(1);
    EXPECT_EQ(PlayerTopDownDrivingController::instance, nullptr);
}

TEST_F(Driving, SpeedRampsTowardTheTargetByStepTimesAcceleration) {
    Stick({0.0f, 1.0f});
    PhysicsSteps(1);
    // lerp(0, 10, 0.02 x 3) on the first step
    EXPECT_NEAR(driving->currentSpeed, 0.6f, 1e-4f);
    PhysicsSteps(1);
    // The second step closes 6 percent of the remaining gap, not of the whole target: 0.6 + 9.4 x
    // 0.06 = 1.164.
    EXPECT_NEAR(driving->currentSpeed, 0.6f + (10.0f - 0.6f) * 0.06f, 1e-4f);
}

TEST_F(Driving, TheBodyMovesAlongItsFacingScaledByTheStickDeflection) {
    vehicle->transform.SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
    body->SetVelocity({0.0f, -1.5f, 0.0f});
    // Starting at the target speed keeps the ramp from changing it, so half deflection must give
    // exactly half of 10.
    driving->currentSpeed = 10.0f;
    Stick({0.0f, 0.5f});  // half deflection, pointing along +Z: speed scales, direction stays the facing
    PhysicsSteps(1);
    const glm::vec3 velocity = body->Velocity();
    EXPECT_NEAR(glm::length(glm::vec2(velocity.x, velocity.z)), 5.0f, 1e-3f);
    EXPECT_GT(velocity.x, 4.9f);  // along the facing as it was at the start of the step
    EXPECT_NEAR(velocity.y, -1.5f, 1e-3f);
}

TEST_F(Driving, WithTheStickAtRestTheVehicleCoastsAndKeepsItsSpeed) {
    Stick({0.0f, 1.0f});
    PhysicsSteps(10);
    const float speedBefore = driving->currentSpeed;
    // Ten steps bring the ramped speed to only about 4.6, so a body still moving at 7 shows that
    // the controller left its velocity alone.
    body->SetVelocity({0.0f, 0.0f, 7.0f});
    Stick({0.0f, 0.0f});
    PhysicsSteps(5);
    EXPECT_FLOAT_EQ(driving->currentSpeed, speedBefore);
    EXPECT_NEAR(body->Velocity().z, 7.0f, 1e-3f);
    EXPECT_NEAR(driving->forwardVelocity, 7.0f, 1e-3f);
}

TEST_F(Driving, TheFacingTurnsTowardTheStickClockwiseForARightPush) {
    Stick({1.0f, 0.0f});
    // Three steps are enough to begin the turn but not to finish it, which lets the direction and
    // the sign of the steering angle be read while turning.
    PhysicsSteps(3);
    EXPECT_GT(Heading(), 0.0f);
    EXPECT_LT(Heading(), 90.0f);
    EXPECT_EQ(driving->lastTurningDirection, Turning::Clockwise);
    // The stick lies clockwise of the facing: the steering angle from stick to facing is negative.
    EXPECT_LT(driving->steeringAngle, 0.0f);
    PhysicsSteps(100);
    EXPECT_NEAR(Heading(), 90.0f, 0.5f);
}

TEST_F(Driving, ReversingTheTurnDropsTheTurningRateToZeroForThatStep) {
    Stick({1.0f, 0.0f});
    PhysicsSteps(5);
    ASSERT_GT(driving->currentSmoothRotationSpeed, 0.0f);
    ASSERT_EQ(driving->lastTurningDirection, Turning::Clockwise);
    Stick({-1.0f, 0.0f});
    // The direction now differs from the remembered one, so this step sets the rate to zero
    // instead of raising it. Without that, the vehicle would swing into the new turn at the speed
    // built up for the old one.
    PhysicsSteps(1);
    EXPECT_EQ(driving->lastTurningDirection, Turning::CounterClockwise);
    EXPECT_EQ(driving->currentSmoothRotationSpeed, 0.0f);
    PhysicsSteps(1);
    EXPECT_GT(driving->currentSmoothRotationSpeed, 0.0f);  // and it ramps up again
}

TEST_F(Driving, AStickPulledStraightBackStillTurnsTheVehicle) {
    // Starting at the full turning rate makes the effect of a single step large enough to measure.
    driving->currentSmoothRotationSpeed = driving->smoothRotationSpeed;
    Stick({0.0f, -1.0f});
    PhysicsSteps(1);
    // Facing +Z, the right vector has no z part, so any value away from zero proves a turn. The
    // absolute value accepts either side.
    EXPECT_GT(std::abs(glm::dot(vehicle->transform.Right(), glm::vec3(0, 0, 1))), 1e-3f);
    PhysicsSteps(150);
    EXPECT_NEAR(glm::dot(vehicle->transform.Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f);
}

// A stick held nearly straight behind turns the vehicle about as fast as one held to the side; the
// blend toward a direction behind it used to shrink the turn rate as the angle neared 180 degrees
// (1.04 s from 175 degrees and 1.36 s from 179.5, against 0.6 s from 90).
TEST_F(Driving, AStickHeldNearlyStraightBehindTurnsTheVehicleAroundQuickly) {
    const float sideways = SecondsToFaceTheStick(90.0f);
    // The sideways time is the yardstick for the other angles, so it must be sound itself: had
    // that run hit the 10 second cap, every comparison below would pass.
    ASSERT_LT(sideways, 1.0f);
    for (float degrees : {120.0f, 150.0f, 175.0f, -175.0f, 179.5f})
        EXPECT_LT(SecondsToFaceTheStick(degrees), sideways + 0.3f) << degrees << " degrees behind";
}

TEST_F(Driving, WithDrivingDisabledNothingMovesOrTurns) {
    // With canWalk off, a full push must neither ramp the speed nor write to the body, which keeps
    // the velocity it was given.
    driving->canWalk = false;
    body->SetVelocity({0.0f, 0.0f, 2.0f});
    Stick({1.0f, 0.0f});
    PhysicsSteps(5);
    EXPECT_EQ(driving->currentSpeed, 0.0f);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 2.0f, 1e-4f);
}

TEST_F(Driving, StoppingKeepsTheVerticalVelocityAndClearsTheRest) {
    driving->steeringAngle = 40.0f;
    driver->SetFloat("Velocity", 3.0f);
    body->SetVelocity({3.0f, -4.0f, 5.0f});
    driving->SetCantWalk();
    EXPECT_FALSE(driving->canWalk);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f, -4.0f, 0.0f));
    // The reported speed is taken after the horizontal part is cleared: what remains is (0, -4, 0)
    // with length 4, whereas the old velocity would have given about 7.07.
    EXPECT_FLOAT_EQ(driving->forwardVelocity, 4.0f);
    EXPECT_EQ(driving->steeringAngle, 0.0f);
    EXPECT_EQ(driver->GetFloat("Velocity"), 0.0f);
    driving->SetCanWalk();
    EXPECT_TRUE(driving->canWalk);
}

TEST_F(Driving, TheAnimatorsGetTheBodySpeedEveryStep) {
    auto* vehicleAnimator = vehicle->AddComponent<Animator>();
    driving->vehicleAnimator = vehicleAnimator;
    body->SetVelocity({0.0f, 0.0f, 3.14f});
    PhysicsSteps(1);  // stick at rest: the speed is still reported
    EXPECT_FLOAT_EQ(vehicleAnimator->GetFloat("Velocity"), 3.1f);
    EXPECT_FLOAT_EQ(driver->GetFloat("Velocity"), 3.1f);
}

struct RoundingCase {
    float speed;
    float parameter;
};

class VelocityParameter : public Driving, public ::testing::WithParamInterface<RoundingCase> {};

// Speeds are rounded to tenths before they reach the animator. 0.25 and 0.75 are exact in binary,
// so they are true halves: 2.5 tenths goes to the even 2 and 7.5 to the even 8.
TEST_P(VelocityParameter, IsTheSpeedInTenthsWithHalvesToTheEvenTenth) {
    driving->SetFloatAnim(GetParam().speed);
    EXPECT_FLOAT_EQ(driver->GetFloat("Velocity"), GetParam().parameter);
}

INSTANTIATE_TEST_SUITE_P(Speeds, VelocityParameter,
                         ::testing::Values(RoundingCase{0.25f, 0.2f}, RoundingCase{0.75f, 0.8f},
                                           RoundingCase{0.04f, 0.0f}, RoundingCase{1.26f, 1.3f},
                                           RoundingCase{12.0f, 12.0f}, RoundingCase{0.0f, 0.0f}));

struct HeadingCase {
    float from;
    float to;
    Turning turn;
};

// GetRotateDirection is static and works on two rotations alone, so these cases need no vehicle or
// fixture.
class RotateDirection : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(RotateDirection, ClassifiesTheShorterWayWithTiesClockwise) {
    const glm::quat from = Transform::Euler({0.0f, GetParam().from, 0.0f});
    const glm::quat to = Transform::Euler({0.0f, GetParam().to, 0.0f});
    EXPECT_EQ(PlayerTopDownDrivingController::GetRotateDirection(from, to), GetParam().turn);
}

// The shorter way may cross north: 350 to 10 is 20 degrees clockwise. From 30 to 220 is 190
// clockwise but 170 the other way, hence counter-clockwise. Half a turn and no turn at all both
// count as clockwise.
INSTANTIATE_TEST_SUITE_P(Headings, RotateDirection,
                         ::testing::Values(HeadingCase{0, 10, Turning::Clockwise},
                                           HeadingCase{10, 0, Turning::CounterClockwise},
                                           HeadingCase{350, 10, Turning::Clockwise},
                                           HeadingCase{10, 350, Turning::CounterClockwise},
                                           HeadingCase{0, 180, Turning::Clockwise},
                                           HeadingCase{90, 90, Turning::Clockwise},
                                           HeadingCase{30, 220, Turning::CounterClockwise}));

}  // namespace
}  // namespace korvex::test
