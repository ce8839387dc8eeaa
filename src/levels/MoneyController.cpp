/*
 * Settles a dropped bill a fixed time after it is enabled: the animation stops, the bill may slide
 * onto drivable ground, and it moves under the nearest section's character container. Disabling
 * switches the animation back on for the next use.
 */
#include "levels/MoneyController.h"

#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/VehicleRoutes.h"
#include "platform/GameObject.h"
#include "platform/TweenShortcuts.h"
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
    // Runs before the section lookup, so a bill out of reach is moved even in a level without
    // sections.
    GatherOntoDrivableGround();
    const LevelSections* sections = LevelSections::instance;
    if (!sections) co_return;
    LevelSection* nearest = sections->NearestSection(transform().Position());
    if (nearest && nearest->characterContainer)
        transform().SetParent(&nearest->characterContainer->transform, true);
}

void MoneyController::GatherOntoDrivableGround() {
    const VehicleRoutes* routes = VehicleRoutes::instance;
    if (!routes || reachableDistance <= 0.0f) return;
    const glm::vec3 at = transform().Position();
    // Drivable ground lies at the ground's height: look from there, not from the bill's hover.
    const glm::vec3 ground(at.x, 0.0f, at.z);
    // With a reach of 2 and a gather distance of 6, ground 1.5 m away leaves the bill alone,
    // ground 4 m away draws it over, and ground 8 m away is not found.
    if (routes->NearestDrivable(ground, reachableDistance)) return;
    const std::optional<glm::vec3> drivable = routes->NearestDrivable(ground, gatherDistance);
    if (!drivable) return;
    DoMove(transform(), {drivable->x, at.y, drivable->z}, kGatherTime);
}

}  // namespace korvex
