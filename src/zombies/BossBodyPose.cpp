/*
 * Poses the boss's bones each frame from timers that Update advances and from the triggers and
 * bools of the animation state machine. A slam takes priority over cheering and walking, and a
 * recoil roll is laid over the slam or walk being shown. SlamPose works out the slam's angles and
 * Pose writes the final ones to the bones. `slamTime` and `recoilTime` are negative while their
 * motion is not running.
 */
#include "zombies/BossBodyPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "vehicle/Animator.h"

namespace korvex {

namespace {

constexpr float kArmsOut = -15.0f;      // degrees: knuckles hanging low while walking
constexpr float kArmsUp = -170.0f;      // raised over the head
constexpr float kArmsDown = -20.0f;     // smashed onto the ground in front
constexpr float kFlopPitch = 55.0f;     // torso bent forward onto the ground
constexpr float kArmSwing = 12.0f;
constexpr float kLegSwing = 24.0f;
constexpr float kRecoilRoll = 14.0f;
constexpr float kCheerPump = 15.0f;        // degrees the raised arms pump while it cheers
constexpr float kCheerCycleSeconds = 0.6f;

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void BossBodyPose::Update() {
    if (!anim) return;
    const float dt = Time::DeltaTime();
    // The trigger is consumed before `slamTime` is tested, so an attack asked for during a slam is
    // dropped instead of starting a second slam afterwards.
    if (anim->ConsumeTrigger("Attack") && slamTime < 0.0f) slamTime = 0.0f;
    if (anim->ConsumeTrigger("LostArm")) recoilTime = 0.0f;
    anim->ConsumeTrigger("ResetFromFlop");

    float torsoPitch = 0.0f, armPitch = kArmsOut;
    if (slamTime >= 0.0f) {
        slamTime += dt;
        SlamPose(slamTime, torsoPitch, armPitch);
        // With the default times the impact comes at 1.2 s, the volume is live from 1.2 to 1.5 s,
        // and the slam ends at 1.2 + 3.0 + 0.8 = 5.0 s.
        const float impact = windUpSeconds + slamSeconds;
        if (slamTrigger) slamTrigger->SetEnabled(slamTime >= impact && slamTime < impact + impactSeconds);
        if (slamTime >= impact + flopSeconds + getUpSeconds) {
            // Cleared before the event, so listeners already see no slam running.
            slamTime = -1.0f;
            OnAttackEnded.Raise();
        }
    } else if (slamTrigger && slamTrigger->Enabled()) {
        slamTrigger->SetEnabled(false);
    }
    // Cheering waits for a slam to finish; its early return also holds a recoil in progress where
    // it is.
    if (slamTime < 0.0f && anim->GetBool(kCheerBool)) {
        cheerTime += dt;
        const float pump = std::sin(cheerTime / kCheerCycleSeconds * glm::two_pi<float>()) * kCheerPump;
        Pose(-8.0f, kArmsUp + pump, 0.0f, 0.0f, 0.0f);
        return;
    }
    const bool walking = slamTime < 0.0f && anim->GetBool("Walking");
    if (walking) walkTime += dt;
    const float swing = walking ? std::sin(walkTime / walkCycleSeconds * glm::two_pi<float>()) : 0.0f;
    float roll = 0.0f;
    if (recoilTime >= 0.0f) {
        recoilTime += dt;
        // Half a sine wave: with the default time the roll is 0 at the start, 14 degrees at 0.25 s
        // and 0 again at 0.5 s, so it ends without a jump.
        roll = std::sin(std::min(recoilTime / recoilSeconds, 1.0f) * glm::pi<float>()) * kRecoilRoll;
        if (recoilTime >= recoilSeconds) recoilTime = -1.0f;
    }
    Pose(torsoPitch, armPitch, swing * kArmSwing, swing * kLegSwing, roll);
}

// Each phase starts at the angles the one before ends on, so the pose does not jump. With the
// default times, t = 1.1 s gives k = 0.5: arms at -95 degrees, torso at 22.5.
void BossBodyPose::SlamPose(float t, float& torsoPitch, float& armPitch) const {
    const float impact = windUpSeconds + slamSeconds;
    if (t < windUpSeconds) {
        armPitch = Lerp(kArmsOut, kArmsUp, t / windUpSeconds);
        torsoPitch = Lerp(0.0f, -10.0f, t / windUpSeconds);
    } else if (t < impact) {
        const float k = (t - windUpSeconds) / slamSeconds;
        armPitch = Lerp(kArmsUp, kArmsDown, k);
        torsoPitch = Lerp(-10.0f, kFlopPitch, k);
    } else if (t < impact + flopSeconds) {
        armPitch = kArmsDown;
        torsoPitch = kFlopPitch;
    } else {
        const float k = (t - impact - flopSeconds) / getUpSeconds;
        armPitch = Lerp(kArmsDown, kArmsOut, k);
        torsoPitch = Lerp(kFlopPitch, 0.0f, k);
    }
}

void BossBodyPose::Pose(float torsoPitch, float armPitch, float armSwing, float legSwing, float roll) {
    if (torso) torso->SetLocalEulerAngles({torsoPitch, 0.0f, roll});
    if (leftArm) leftArm->SetLocalEulerAngles({armPitch + armSwing, 0.0f, 0.0f});
    if (rightArm) rightArm->SetLocalEulerAngles({armPitch - armSwing, 0.0f, 0.0f});
    if (leftLeg) leftLeg->SetLocalEulerAngles({legSwing, 0.0f, 0.0f});
    if (rightLeg) rightLeg->SetLocalEulerAngles({-legSwing, 0.0f, 0.0f});
}

void BossBodyPose::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
    check.Require("torso", torso);
    check.Require("leftArm", leftArm);
    check.Require("rightArm", rightArm);
    check.Require("leftLeg", leftLeg);
    check.Require("rightLeg", rightLeg);
    check.Require("slamTrigger", slamTrigger);
}

}  // namespace korvex
