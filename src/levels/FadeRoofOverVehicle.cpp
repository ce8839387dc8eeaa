/*
 * Each frame tests the vehicle's position in the roof's own space and moves alpha towards the
 * matching target at a fixed rate. Nothing is written once the target is reached.
 */
#include "levels/FadeRoofOverVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/RendererComponent.h"
#include "vehicle/KorvexController.h"

namespace korvex {

bool FadeRoofOverVehicle::Covers(const glm::vec3& local) const {
    return std::abs(local.x) <= halfFootprint.x && std::abs(local.z) <= halfFootprint.y && local.y < underside;
}

void FadeRoofOverVehicle::LateUpdate() {
    const KorvexController* vehicle = KorvexController::instance;
    const bool under = vehicle && Covers(transform().InverseTransformPoint(vehicle->transform().Position()));
    const float target = under ? fadedAlpha : 1.0f;
    if (alpha == target) return;
    // At 3 per second, going from 1 to 0.3 takes about 0.23 seconds. The min and max stop exactly
    // on the target, which the equality test above relies on.
    const float step = fadeSpeed * Time::DeltaTime();
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    // Only a roof that fades takes its own material copy; the others keep sharing one.
    if (RendererComponent* roof = gameObject().GetComponent<RendererComponent>()) {
        Material& material = roof->Material();
        glm::vec4 color = material.Color();
        color.a = alpha;
        material.SetColor(color);
    }
}

}  // namespace korvex
