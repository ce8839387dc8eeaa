/*
 * Borrows the pointer's target, icon and hub rule while lowOnGas is true, and switches them back
 * when it turns false. pointingAtDepot marks which state is in force, so the switch in either
 * direction happens once, while the depot search repeats at intervals. The earlier target waits in
 * hubTarget in between.
 */
#include "levels/DepotPointerSwitch.h"

#include <limits>

#include "levels/BackToHubPointer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ui/UiImage.h"
#include "vehicle/FuelDepot.h"
#include "vehicle/KorvexController.h"

namespace korvex {

Transform* DepotPointerSwitch::NearestDepot(const glm::vec3& from) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* object : Engine::Get().Objects()) {
        if (!object->ActiveInHierarchy() || !object->GetComponent<FuelDepot>()) continue;
        const glm::vec3 at = object->transform.Position();
        // Height is left out, and on equal distances the first object found stays.
        const float distance = glm::length(glm::vec2(at.x - from.x, at.z - from.z));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &object->transform;
        }
    }
    return best;
}

void DepotPointerSwitch::Update() {
    BackToHubPointer* arrow = pointer.Get();
    if (!arrow || !lowOnGas) return;
    if (lowOnGas->Value()) {
        PointAtDepot(*arrow);
    } else if (pointingAtDepot) {
        PointHome(*arrow);
    }
}

void DepotPointerSwitch::PointAtDepot(BackToHubPointer& arrow) {
    if (!pointingAtDepot) {
        pointingAtDepot = true;
        hubTarget = arrow.targetPosition;
        arrow.doesntMatterIfInHub = true;
        ShowIcon(arrow, fuelIcon.Get());
        // Zero makes the search below run in this same frame instead of after a full interval.
        searchIn = 0.0f;
    }
    searchIn -= Time::DeltaTime();
    if (searchIn > 0.0f) return;
    searchIn = searchInterval;
    // Without a vehicle or an active depot the arrow keeps its present target until a later search
    // finds one.
    if (const KorvexController* vehicle = KorvexController::instance)
        if (Transform* depot = NearestDepot(vehicle->transform().Position())) arrow.targetPosition = depot;
}

void DepotPointerSwitch::PointHome(BackToHubPointer& arrow) {
    pointingAtDepot = false;
    arrow.targetPosition = hubTarget;
    arrow.doesntMatterIfInHub = false;
    ShowIcon(arrow, homeIcon.Get());
}

// The pointer switches its icon with itself; the one not in use stays off.
void DepotPointerSwitch::ShowIcon(BackToHubPointer& arrow, UiImage* icon) {
    if (!icon) return;
    if (arrow.homeImage && arrow.homeImage != icon) arrow.homeImage->SetEnabled(false);
    arrow.homeImage = icon;
    // The pointer touches its icon only when it changes between shown and hidden, so a new icon
    // has to take over the current state here.
    icon->SetEnabled(arrow.arrowEnabled);
}

void DepotPointerSwitch::RequiredReferences(ReferenceCheck& check) const {
    check.Require("pointer", pointer);
    check.Require("homeIcon", homeIcon);
    check.Require("fuelIcon", fuelIcon);
    check.Require("lowOnGas", lowOnGas);
}

}  // namespace korvex
