/*
 * Passes each named command on to the state machine through Machine, which is the single place
 * where a missing animator is noticed; callers skip the command on null.
 */
#include "zombies/AnimatorStateExtension.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "vehicle/Animator.h"

namespace korvex {

Animator* AnimatorStateExtension::Machine() {
    // The flag belongs to this component and is not cleared here, so repeated commands without an
    // animator log one line per component.
    if (!animator_ && !reportedMissing) {
        Log::Write("AnimatorStateExtension on \"" + gameObject().Name() + "\" has no animator; command ignored");
        reportedMissing = true;
    }
    return animator_;
}

void AnimatorStateExtension::SetBoolTrue(std::string name) {
    if (Animator* machine = Machine()) machine->SetBool(name, true);
}

void AnimatorStateExtension::SetBoolFalse(std::string name) {
    if (Animator* machine = Machine()) machine->SetBool(name, false);
}

void AnimatorStateExtension::SetFloatToTen(std::string name) {
    if (Animator* machine = Machine()) machine->SetFloat(name, kFloatTen);
}

void AnimatorStateExtension::RequiredReferences(ReferenceCheck& check) const { check.Require("animator_", animator_); }

}  // namespace korvex
