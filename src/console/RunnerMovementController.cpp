/*
 * Moves a runner character along a spline through a chain of three: the leader takes the drag, the
 * target follows the leader, and the visible character eases toward the target. SetPlayerToRun
 * aligns the target with the leader and starts the delay after which Update lets the last two
 * follow. Each frame Update moves target and character first, then steers the leader or pulls it
 * back, and finally turns the art. Steps are scaled by the frame time.
 */
#include "console/RunnerMovementController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/spline/SplineFollower.h"

namespace korvex {

namespace {

// Moves at most `maxStep` in a straight line and lands exactly on `to` when it is within reach:
// from (0,0) toward (3,4) with a step of 1 gives (0.6, 0.8). The zero test guards the division.
glm::vec2 MoveTowards(const glm::vec2& from, const glm::vec2& to, float maxStep) {
    const glm::vec2 delta = to - from;
    const float distance = glm::length(delta);
    return distance <= maxStep || distance == 0.0f ? to : from + delta / distance * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// A rotation of 350 degrees is the same as 10 the other way, so the shorter angle is measured.
// With 90 degrees left and a limit of 3, slerp goes 3/90 of the way.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
    const float wrapped = angle > 180.0f ? 360.0f - angle : angle;
    if (wrapped <= maxDegrees || wrapped == 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / wrapped);
}

}  // namespace

// With limits -30 and 30, -40 becomes 320 and is raised to 330, while 40 is lowered to 30. Only
// one turn is added, so angles below -360 are not brought into range.
float RunnerMovementController::ClampAngle(float angle, float from, float to) {
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 180.0f) return std::max(angle, from + 360.0f);
    return std::min(angle, to);
}

void RunnerMovementController::SetPlayerToRun() {
    SplineFollower* leader = splineFollower.Get();
    SplinePositioner* target = playerSplinePositioner.Get();
    if (!leader || !target) return;
    target->SetPercent(leader->GetPercent());
    target->Place();
    target->transform().SetRotation(leader->transform().Rotation());
    StartSequence(ResetReady());
}

// A coroutine: the flag is set when the sequence resumes after the wait, not within the
// SetPlayerToRun call.
Sequence RunnerMovementController::ResetReady() {
    co_await WaitSeconds(kReadyDelay);
    readyToFollow = true;
}

void RunnerMovementController::Update() {
    const Input& input = Input::Get();
    const glm::vec2 pointer = input.PointerPosition();
    // Uses `mouseDown` from the previous frame, so the frame of the press gives 0 instead of a
    // jump from the pointer's old position.
    const float deltaX = mouseDown ? pointer.x - lastMousePos.x : 0.0f;
    if (readyToFollow) {
        MoveTarget();
        MoveCharacter();
    }
    if (input.PointerDown()) {
        mouseDown = true;
        initialMousePos = lastMousePos = glm::vec3(pointer, 0.0f);
    } else if (input.PointerUp()) {
        mouseDown = false;
        PullLeaderBack();
    } else if (mouseDown) {
        SteerLeader(deltaX);
    } else {
        PullLeaderBack();
    }
    if (rotatePlayerTowardsDirection) TurnArt(deltaX);
    // Must come after the steps above, since the next frame's drag is measured from here.
    lastMousePos = glm::vec3(pointer, 0.0f);
}

// The clamped offset is a goal, approached at limited speed: at offset 1, a drag of 50 pixels at
// 0.02 aims for 2, but at 10 metres per second a 0.02 s frame moves only 0.2.
void RunnerMovementController::SteerLeader(float deltaX) {
    SplineFollower* leader = splineFollower.Get();
    if (!leader) return;
    float candidate = leader->offset.x + horizontalInputSensitivity * deltaX;
    candidate = std::max(std::min(candidate, furthestRightOffset), furthestLeftOffset);
    leader->offset = MoveTowards(leader->offset, {candidate, 0.0f}, Time::DeltaTime() * splineFollowerOffsetLerpSpeed);
}

// The leader returns to the target's sideways offset, not to the middle of the path, so the runner
// stays about where the drag left it.
void RunnerMovementController::PullLeaderBack() {
    SplineFollower* leader = splineFollower.Get();
    SplinePositioner* target = playerSplinePositioner.Get();
    if (!leader || !target) return;
    leader->offset.x = MoveTowards(leader->offset.x, target->offset.x, Time::DeltaTime() * splineFollowerOffsetLerpSpeed);
    leader->offset.y = target->offset.y;
}

void RunnerMovementController::MoveTarget() {
    SplineFollower* leader = splineFollower.Get();
    SplinePositioner* target = playerSplinePositioner.Get();
    if (!leader || !target) return;
    // Closes a share of the gap per frame, 5 * 0.02 = 10% at 0.02 s. The cap at 1 keeps a long
    // frame from overshooting the leader.
    const double blend = std::min(1.0, static_cast<double>(Time::DeltaTime() * kTargetFractionRate));
    target->SetPercent(target->GetPercent() + (leader->GetPercent() - target->GetPercent()) * blend);
    target->offset.x = MoveTowards(target->offset.x, leader->offset.x, Time::DeltaTime() * playerTargetLerpSpeed);
    target->Place();
    target->transform().SetRotation(leader->transform().Rotation());
}

void RunnerMovementController::MoveCharacter() {
    SplinePositioner* target = playerSplinePositioner.Get();
    if (!playerTransform || !target) return;
    const float blend = std::clamp(Time::DeltaTime() * playerTransformLerpSpeed, 0.0f, 1.0f);
    const Transform& aim = target->transform();
    playerTransform->SetPositionAndRotation(glm::mix(playerTransform->Position(), aim.Position(), blend),
                                            glm::slerp(playerTransform->Rotation(), aim.Rotation(), blend));
}

void RunnerMovementController::TurnArt(float deltaX) {
    if (!playerArtTransform) return;
    const glm::vec3 euler = playerArtTransform->LocalEulerAngles();
    // Euler angles may come back as 0..360, so the yaw goes through ClampAngle, which reads 350 as
    // -10.
    const float yaw = ClampAngle(euler.y + rotationSpeed * deltaX, minRotationY, maxRotationY);
    if (std::abs(deltaX) < rotationDeltaXDeadZone) {
        playerArtTransform->SetLocalRotation(RotateTowards(playerArtTransform->LocalRotation(), glm::quat(1, 0, 0, 0),
                                                           Time::DeltaTime() * rotationSnapBackSpeed));
    } else {
        playerArtTransform->SetLocalEulerAngles({euler.x, yaw, euler.z});
    }
}

}  // namespace korvex
