#include "levels/GateLeaves.h"

#include <algorithm>

#include "levels/GateController.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"

namespace korvex {

void GateLeaves::Update() {
    if (!anim) return;
    float target = 0.0f;
    if (anim->GetBool(GateController::kOpenInwards))
        target = openAngle;
    else if (anim->GetBool(GateController::kOpenOutwards))
        target = -openAngle;
    const float step = swingSpeed * Time::DeltaTime();
    currentAngle = std::clamp(target, currentAngle - step, currentAngle + step);
    // A yaw of +a turns +z toward +x, so the left leaf (pointing +x from its hinge) turns its tip
    // toward -z; the right leaf mirrors it.
    if (leftLeaf) leftLeaf->SetLocalEulerAngles({0.0f, currentAngle, 0.0f});
    if (rightLeaf) rightLeaf->SetLocalEulerAngles({0.0f, -currentAngle, 0.0f});
}

void GateLeaves::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
    check.Require("leftLeaf", leftLeaf);
    check.Require("rightLeaf", rightLeaf);
}

}  // namespace korvex
