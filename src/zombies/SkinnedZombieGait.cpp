/*
 * Turns elapsed time into limb angles: Update takes in the animator's triggers, moves one shared
 * phase forward and poses legs, arms and spine from its sine. The gait lasts until another trigger
 * changes it, while cheering is asked anew each frame and overrides only the pose, not the gait.
 */
#include "zombies/SkinnedZombieGait.h"

#include <cmath>
#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "vehicle/Animator.h"

namespace korvex {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kStoppedSlumpDegrees = 28.0f;
constexpr float kRunLeanDegrees = 22.0f;
constexpr float kCheerArmsDegrees = -160.0f;  // raised over the head
constexpr float kCheerPumpDegrees = 18.0f;
constexpr float kCheerCycleSeconds = 0.45f;

void Pose(const Ref<GameObject>& limb, float degrees) {
    if (GameObject* object = limb.Get()) object->transform.SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}

}  // namespace

void SkinnedZombieGait::ReadTriggers() {
    if (!anim) return;
    // The tests run in order and a later one overwrites the gait, so "Run" and "Reset" set in the
    // same frame give a walk.
    if (anim->ConsumeTrigger("Run")) gait = Gait::Run;
    if (anim->ConsumeTrigger("Stop")) gait = Gait::Stopped;
    if (anim->ConsumeTrigger("Reset")) gait = Gait::Walk;
}

bool SkinnedZombieGait::Cheering() const { return anim && anim->GetBool(kCheerBool); }

void SkinnedZombieGait::PoseCheer(float swing) {
    Pose(leftLeg, 0.0f);
    Pose(rightLeg, 0.0f);
    Pose(leftArm, kCheerArmsDegrees + swing * kCheerPumpDegrees);
    Pose(rightArm, kCheerArmsDegrees + swing * kCheerPumpDegrees);
    Pose(spine, -6.0f);
}

void SkinnedZombieGait::Update() {
    // Read even while cheering, so a "Stop" that comes during the cheer shows once the cheer ends.
    ReadTriggers();
    const bool cheering = Cheering();
    const float cycle = cheering ? kCheerCycleSeconds : gait == Gait::Run ? runCycleSeconds : walkCycleSeconds;
    // The floor of 0.05 s keeps a cycle authored as zero from dividing by zero. A 0.11 s frame of
    // a 1.1 s walk adds 0.1.
    phase = std::fmod(phase + Time::DeltaTime() / std::max(cycle, 0.05f), 1.0f);
    const float swing = std::sin(phase * kTwoPi);
    if (cheering) {
        PoseCheer(swing);
        return;
    }
    switch (gait) {
        case Gait::Walk:
            Pose(leftLeg, swing * walkSwingDegrees);
            Pose(rightLeg, -swing * walkSwingDegrees);
            // Each arm swings against the leg of its side: at swing 1 the left leg is at 24
            // degrees and the left arm at -79.6.
            Pose(leftArm, armReachDegrees - swing * walkSwingDegrees * 0.4f);
            Pose(rightArm, armReachDegrees + swing * walkSwingDegrees * 0.4f);
            Pose(spine, 4.0f);
            break;
        case Gait::Run:
            Pose(leftLeg, swing * runSwingDegrees);
            Pose(rightLeg, -swing * runSwingDegrees);
            Pose(leftArm, -swing * runSwingDegrees);
            Pose(rightArm, swing * runSwingDegrees);
            Pose(spine, kRunLeanDegrees);
            break;
        case Gait::Stopped:
            Pose(leftLeg, 0.0f);
            Pose(rightLeg, 0.0f);
            Pose(leftArm, swing * 4.0f);
            Pose(rightArm, -swing * 4.0f);
            Pose(spine, kStoppedSlumpDegrees + swing * 3.0f);
            break;
    }
}

}  // namespace korvex
