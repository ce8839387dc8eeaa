/*
 * Keeps a list of the Animators found below this object and repeats each command on them through
 * ForEach. The list is filled by Gather, either directly in Start or after a delay run as a
 * sequence. It is a snapshot: Animators added later are reached only after GetAnimators is called.
 */
#include "zombies/MultipleStateAnimators.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"

namespace korvex {

void MultipleStateAnimators::Start() {
    if (waitToGetAnimators)
        StartSequence(GatherAfter(kGatherDelaySeconds));
    else
        Gather();
}

void MultipleStateAnimators::GetAnimators() {
    // Cleared at once, so commands sent during the wait reach no Animator rather than the old set.
    animators.clear();
    StartSequence(GatherAfter(kGatherDelaySeconds));
}

Sequence MultipleStateAnimators::GatherAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Gather();
}

void MultipleStateAnimators::Gather() {
    // Two delayed gathers can overlap, for example Start's and one from GetAnimators; clearing
    // again keeps each Animator listed once.
    animators.clear();
    for (Animator* animator : gameObject().GetComponentsInChildren<Animator>(false)) animators.emplace_back(animator);
}

template <typename Command>
void MultipleStateAnimators::ForEach(Command command) {
    // Handles are resolved on each command, because an Animator may have been destroyed since
    // gathering.
    for (const Ref<Animator>& handle : animators)
        if (Animator* animator = handle.Get()) command(*animator);
}

void MultipleStateAnimators::SetBoolTrue(std::string_view name) {
    ForEach([&](Animator& animator) { animator.SetBool(name, true); });
}

void MultipleStateAnimators::SetBoolFalse(std::string_view name) {
    ForEach([&](Animator& animator) { animator.SetBool(name, false); });
}

void MultipleStateAnimators::SetTrigger(std::string_view name) {
    ForEach([&](Animator& animator) { animator.SetTrigger(name); });
}

void MultipleStateAnimators::ResetTrigger(std::string_view name) {
    ForEach([&](Animator& animator) { animator.ResetTrigger(name); });
}

void MultipleStateAnimators::SetInteger(std::string_view name, int value) {
    ForEach([&](Animator& animator) { animator.SetInteger(name, value); });
}

void MultipleStateAnimators::SetIsRootEnabled(bool flag) {
    ForEach([&](Animator& animator) { animator.applyRootMotion = flag; });
}

void MultipleStateAnimators::SetFloat(int id, float value) {
    ForEach([&](Animator& animator) { animator.SetFloat(id, value); });
}

void MultipleStateAnimators::SetAnimatorGameObjectLocalPosAndRotToZero() {
    ForEach([](Animator& animator) {
        animator.transform().SetLocalPosition(glm::vec3(0.0f));
        // glm's quaternion constructor takes w first, so this is the identity rotation.
        animator.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    });
}

}  // namespace korvex
