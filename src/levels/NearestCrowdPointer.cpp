/*
 * Decides each frame whether the edge pointer is needed and where it aims. Update first picks a
 * goal, the boss while it is up or else the census's nearest crowd, and hides the pointer if that
 * goal is already on screen. Otherwise LeadPoint turns the goal into a point along the drivable
 * route, which is projected to the screen and handed to BackToHubPointer for placing. The route
 * corner is kept between frames, because searching a route is costly.
 */
#include "levels/NearestCrowdPointer.h"

#include <algorithm>

#include "levels/BackToHubPointer.h"
#include "levels/SectionCrowdCensus.h"
#include "levels/VehicleRoutes.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/UiImage.h"
#include "vehicle/KorvexController.h"
#include "zombies/BossController.h"

namespace korvex {

const BossController* NearestCrowdPointer::BossUp() const {
    const BossController* up = boss.Get();
    if (!up || up->Dead() || !up->gameObject().ActiveInHierarchy()) return nullptr;
    return up;
}

std::optional<glm::vec3> NearestCrowdPointer::Target() const {
    if (const BossController* up = BossUp()) return up->transform().Position();
    const SectionCrowdCensus* census = SectionCrowdCensus::instance;
    if (!census) return std::nullopt;
    const SectionCrowdCensus::SectionCrowd* crowd = census->NearestCrowd();
    if (!crowd) return std::nullopt;
    return crowd->nearest;
}

std::optional<glm::vec3> NearestCrowdPointer::LeadPoint() {
    const std::optional<glm::vec3> target = Target();
    const KorvexController* vehicle = KorvexController::instance;
    if (!target || !vehicle || !VehicleRoutes::instance) return target;
    const glm::vec3 from = vehicle->transform().Position();
    // A route search costs far more than a frame should: once per census count is soon enough.
    const int count = SectionCrowdCensus::instance ? SectionCrowdCensus::instance->countVersion : 0;
    // Measured on the ground plane, so a height difference between vehicle and corner does not
    // keep a corner from counting as passed.
    const bool passed = corner && glm::length(glm::vec2(corner->x - from.x, corner->z - from.z)) <= cornerReach;
    // The kept corner is replaced when there is none yet, when the census has counted again, or
    // when the vehicle has come within reach of it. The last case can search between two counts.
    if (!corner || count != cornerCount || passed) {
        corner = FirstCornerBeyond(VehicleRoutes::instance->Route(from, *target), from, cornerReach, *target);
        cornerCount = count;
    }
    const glm::vec2 leg(corner->x - from.x, corner->z - from.z);
    const float legLength = glm::length(leg);
    if (legLength <= 0.0f) return target;
    // Keeps the direction of the corner but the distance of the target. With the vehicle at (0,
    // 0), the corner at (3, 4) and the target at (0, 20), the leg is 5 long, the reach 20, and the
    // lead lands at (12, 16). A corner farther off than the target keeps its own distance.
    const float reach = std::max(legLength, glm::length(glm::vec2(target->x - from.x, target->z - from.z)));
    const glm::vec2 lead = glm::vec2(from.x, from.z) + leg / legLength * reach;
    return glm::vec3(lead.x, target->y, lead.y);
}

// One frustum for all the points: projecting each through the camera would rebuild its matrices
// per zombie.
bool NearestCrowdPointer::AnyOnScreen(const Camera& camera, const std::vector<glm::vec3>& points) {
    const Frustum frustum = Frustum::Of(camera.View().ViewProjection());
    for (const glm::vec3& point : points)
        if (frustum.MayContain(point, 0.0f)) return true;
    return false;
}

void NearestCrowdPointer::Update() {
    Camera* camera = Camera::Main();
    const SectionCrowdCensus* census = SectionCrowdCensus::instance;
    const std::optional<glm::vec3> goal = Target();
    // While the boss is up only the boss on screen hides the lead: the crowd around it is not the goal.
    const BossController* up = BossUp();
    const bool goalOnScreen = camera && goal && (up ? AnyOnScreen(*camera, {*goal})
                                                    : census && AnyOnScreen(*camera, census->awakeZombies));
    // A missing census hides the pointer only while no boss is up, since the boss is found without
    // it.
    if (!camera || !goal || (!up && !census) || goalOnScreen) {
        HidePointer();
        return;
    }
    // Holds a value here: the goal was found above, and LeadPoint returns a point whenever there
    // is a target. Calling it only now spares the route search while the pointer is hidden.
    const std::optional<glm::vec3> target = LeadPoint();
    const glm::vec2 screenSize(static_cast<float>(camera->PixelWidth()),
                               static_cast<float>(camera->PixelHeight()));
    const glm::vec2 screenPoint(BackToHubPointer::ProjectTarget(*camera, *target));
    BackToHubPointer::Aim(pointerRectTransform, arrow, screenPoint, screenSize, topClearance, keepClearOf);
    ShowPointer();
}

void NearestCrowdPointer::OnDisable() { HidePointer(); }

void NearestCrowdPointer::HidePointer() {
    // The flag starts true, so the first hide does reach the images; later calls cost nothing
    // until the pointer is shown again.
    if (!arrowEnabled) return;
    arrowEnabled = false;
    if (arrowImage) arrowImage->SetEnabled(false);
    if (crowdImage) crowdImage->SetEnabled(false);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(false);
}

void NearestCrowdPointer::ShowPointer() {
    if (arrowEnabled) return;
    arrowEnabled = true;
    if (arrowImage) arrowImage->SetEnabled(true);
    if (crowdImage) crowdImage->SetEnabled(true);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(true);
}

}  // namespace korvex
