/*
 * Drives the runner controller frame by frame with injected pointer input and checks where the
 * leader, the target and the visible figure end up. A drag moves the leader sideways through its
 * offset, the target comes along the same path, and the figure follows only after SetPlayerToRun.
 * The last test checks the angle clamp alone and then through the yaw of the art. Pointer state
 * outlives a test, so it is released on both ends of each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "console/RunnerMovementController.h"
#include "platform/input/Input.h"
#include "platform/spline/SplineFollower.h"

namespace korvex::test {
namespace {

/// A runner on a straight 100 m path up +Z, the leader moving at 5 m/s.
class Runner : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Get().InjectPointer(false, {500.0f, 300.0f});
        // Leader and target share one path, so equal percents mean the same point on it. On 100 m,
        // a percent of 0.02 is 2 m.
        auto path = std::make_shared<const SplinePath>(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        leader = GameObject::Create("Leader")->AddComponent<SplineFollower>();
        leader->path = path;
        target = GameObject::Create("Target")->AddComponent<SplinePositioner>();
        target->path = path;
        figure = GameObject::Create("Figure");
        // The art is a child of the figure, so its local rotation turns the model without turning
        // the figure.
        art = GameObject::Create("Art", &figure->transform);
        runner = GameObject::Create("Runner")->AddComponent<RunnerMovementController>();
        runner->splineFollower = leader;
        runner->playerSplinePositioner = target;
        runner->playerTransform = &figure->transform;
        runner->playerArtTransform = &art->transform;
        runner->furthestLeftOffset = -3.0f;
        runner->furthestRightOffset = 3.0f;
        runner->horizontalInputSensitivity = 0.05f;  // 60 px of drag: 3 m
        // One frame with the pointer up passes first, so a later press is a new one.
        Frames(1);
    }
    void TearDown() override {
        Input::Get().InjectPointer(false, {0.0f, 0.0f});
        EngineFixture::TearDown();
    }
    /// Presses at x, drags to `toX` over `frames` frames, keeps holding.
    void Drag(float fromX, float toX, int frames) {
        // The press gets a frame of its own, so the drag is measured from fromX and not from where
        // the pointer was before.
        Input::Get().InjectPointer(true, {fromX, 300.0f});
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Worked out from the start point instead of by adding steps, so the last frame lands
            // on toX. From 500 to 540 in 20 frames is 2 px a frame.
            Input::Get().InjectPointer(true, {fromX + (toX - fromX) * static_cast<float>(i) / frames, 300.0f});
            Frames(1);
        }
    }
    SplineFollower* leader = nullptr;
    SplinePositioner* target = nullptr;
    GameObject* figure = nullptr;
    GameObject* art = nullptr;
    RunnerMovementController* runner = nullptr;
};

TEST_F(Runner, BeforeSetPlayerToRunTheLeaderSteersButTheCharacterStaysPut) {
    // 40 px at 0.05 m per px asks for 2 m, so the 1 m below leaves room. The 51 frames last about
    // 0.85 s, some 4 m of travel at 5 m/s.
    Drag(500.0f, 540.0f, 20);
    Frames(30);
    EXPECT_GT(leader->offset.x, 1.0f);
    EXPECT_GT(leader->GetPercent(), 0.02);
    EXPECT_EQ(figure->transform.Position(), glm::vec3(0.0f));
    EXPECT_EQ(target->GetPercent(), 0.0);
}

TEST_F(Runner, ADragPastTheRightLimitLeavesTheLeaderAtTheLimit) {
    runner->SetPlayerToRun();
    // 1000 px would be 50 m. Half a second at 10 m/s covers about 5 m, enough to run into the
    // limit at 3 m.
    Drag(500.0f, 1500.0f, 30);
    Frames(60);
    EXPECT_FLOAT_EQ(leader->offset.x, 3.0f);
    EXPECT_FLOAT_EQ(leader->offset.y, 0.0f);
    Drag(1500.0f, -3000.0f, 60);  // the leader moves at most 10 m/s, and only while the finger moves
    Frames(60);
    EXPECT_FLOAT_EQ(leader->offset.x, -3.0f) << "and the left one likewise";
}

TEST_F(Runner, ReleasingBringsTheLeaderBackToTheTargetSoBothComeToRestTogetherAndTheCharacterFollows) {
    runner->SetPlayerToRun();
    Frames(10);
    EXPECT_TRUE(runner->readyToFollow);
    Drag(500.0f, 560.0f, 10);
    // Released at the x where the drag ended, so letting go adds no movement of its own.
    Input::Get().InjectPointer(false, {560.0f, 300.0f});
    Seconds(3.0);
    EXPECT_NEAR(leader->offset.x, target->offset.x, 1e-4f);
    EXPECT_NEAR(target->GetPercent(), leader->GetPercent(), 0.01);
    EXPECT_NEAR(glm::distance(figure->transform.Position(), target->transform().Position()), 0.0f, 0.5f);
    EXPECT_GT(figure->transform.Position().z, 10.0f) << "the character runs the path";
}

TEST_F(Runner, AYawOfMinusTenCountsAsThreeHundredFiftyAndStaysInsideTheLimits) {
    // The limits span an arc through zero, 330 to 360 and 0 to 30. -45 is 315, outside it on the
    // left, so it stops at 330.
    EXPECT_FLOAT_EQ(RunnerMovementController::ClampAngle(-10.0f, -30.0f, 30.0f), 350.0f);
    EXPECT_FLOAT_EQ(RunnerMovementController::ClampAngle(-45.0f, -30.0f, 30.0f), 330.0f);
    EXPECT_FLOAT_EQ(RunnerMovementController::ClampAngle(45.0f, -30.0f, 30.0f), 30.0f);
    EXPECT_FLOAT_EQ(RunnerMovementController::ClampAngle(10.0f, -30.0f, 30.0f), 10.0f);

    // A drag to the left turns the art to -10 degrees (350), held there by the limit, not snapped to 330.
    runner->rotationSpeed = 1.0f;
    // The 10 px step below is past this dead zone, and at speed 1 it turns the art one degree per
    // pixel.
    runner->rotationDeltaXDeadZone = 1.0f;
    Input::Get().InjectPointer(true, {500.0f, 300.0f});
    Frames(1);
    Input::Get().InjectPointer(true, {490.0f, 300.0f});
    Frames(1);
    const float yaw = art->transform.LocalEulerAngles().y;
    // The same turn may be read back as -10 or as 350, so a negative yaw is brought up by 360
    // before comparing.
    EXPECT_NEAR(yaw < 0.0f ? yaw + 360.0f : yaw, 350.0f, 0.01f);
    // Held still: the art snaps back toward no turn.
    Frames(30);
    EXPECT_NEAR(glm::angle(art->transform.LocalRotation()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace korvex::test
