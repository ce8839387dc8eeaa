#pragma once
#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

class Animator;
class Collider;
class Transform;

/// The boss's animation: poses its bones from its animation state machine each frame. "Walking"
/// swings legs and arms; the trigger "Attack" plays the slam (arms up, down onto the ground with the
/// "KillPlayer" volume live at the impact, a flop on the ground, back up) and raises `OnAttackEnded`
/// when it is over; "LostArm" plays a recoil; while the "Cheer" bool is set (the scene sets it when the
/// player dies) it stands pumping both arms over its head.
class BossBodyPose : public Component {
public:
    static constexpr const char* kCheerBool = "Cheer";

    // Authored
    Animator* anim = nullptr;
    Transform* torso = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Collider* slamTrigger = nullptr;  // tagged "KillPlayer"; on only at the impact
    float walkCycleSeconds = 1.6f;
    float windUpSeconds = 1.0f;    // arms rising: the player's warning
    float slamSeconds = 0.2f;      // arms coming down
    float impactSeconds = 0.3f;    // the "KillPlayer" volume is live this long
    float flopSeconds = 3.0f;      // face down on the ground, limbs within reach of the saws
    float getUpSeconds = 0.8f;
    float recoilSeconds = 0.5f;    // after a lost limb

    /// End of the slam animation (the scene binds the boss's ResetFromFlop).
    ActionList<> OnAttackEnded;

    void Update() override;
    /// Seconds into the slam, or a negative value when not slamming.
    float SlamTime() const { return slamTime; }
    /// True while the arms rise before a slam.
    bool WindingUp() const { return slamTime >= 0.0f && slamTime < windUpSeconds; }
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Forward pitch of the torso and arm raise for the slam at `t` seconds, degrees.
    void SlamPose(float t, float& torsoPitch, float& armPitch) const;
    void Pose(float torsoPitch, float armPitch, float armSwing, float legSwing, float roll);

    float slamTime = -1.0f;
    float recoilTime = -1.0f;
    float walkTime = 0.0f;
    float cheerTime = 0.0f;
};

}  // namespace korvex
