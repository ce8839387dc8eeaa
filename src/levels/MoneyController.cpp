/*
 * Settles a pickup through a sequence started on each enable; OnDisable undoes its animation
 * switch-off for the next use.
 */
#include "levels/MoneyController.h"

#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "platform/GameObject.h"
#include "vehicle/Animator.h"

namespace korvex {

void MoneyController::OnEnable() {
    if (followTarget) followTarget->transform.SetLocalPosition(glm::vec3(0.0f));
    StartSequence(JoinNearestSection());
}

void MoneyController::OnDisable() {
    if (anim) anim->SetEnabled(true);
}

Sequence MoneyController::JoinNearestSection() {
    co_await WaitSeconds(kSettleTime);
    if (anim) anim->SetEnabled(false);
    const LevelSections* sections = LevelSections::instance;
    // The animation is already off here, so a pickup still comes to rest in a level without
    // sections.
    if (!sections) co_return;
    LevelSection* nearest = sections->NearestSection(transform().Position());
    if (nearest && nearest->characterContainer)
        transform().SetParent(&nearest->characterContainer->transform, true);
}

}  // namespace korvex
