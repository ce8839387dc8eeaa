#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Animator;
class GameObject;

/// Poses the limbs of a skinned special zombie each frame: a shambling walk, a sprint after the
/// animator's "Run" trigger, a slumped pant after "Stop", and the walk again after "Reset". While the
/// animator's "Cheer" bool is set (the scene sets it when the player dies) both arms pump over the
/// head instead. Limbs swing about their local x axis from the hips and shoulders.
class SkinnedZombieGait : public Component {
public:
    enum class Gait { Walk, Run, Stopped };
    static constexpr const char* kCheerBool = "Cheer";

    // Authored tuning
    float walkCycleSeconds = 1.1f;
    float runCycleSeconds = 0.36f;
    float walkSwingDegrees = 24.0f;
    float runSwingDegrees = 48.0f;
    /// Arms held forward while walking, degrees.
    float armReachDegrees = -70.0f;

    // Scene references (limbs may be missing; a missing one is not posed)
    Animator* anim = nullptr;  // none: it always walks
    Ref<GameObject> leftLeg, rightLeg, leftArm, rightArm, spine;

    // Run-time state
    Gait gait = Gait::Walk;
    float phase = 0.0f;  // cycles, wraps at 1

    void Update() override;

private:
    void ReadTriggers();
    bool Cheering() const;
    void PoseCheer(float swing);
};

}  // namespace korvex
