/*
 * Tests at intervals whether the vehicle is near and toggles the character container only when the
 * answer changes. Update counts the time and picks the moment; Check compares IsNear with
 * `cantSee` and switches. That flag records what this section last did, so it must change together
 * with each SetActive call.
 */
#include "levels/LevelSection.h"

#include <cmath>
#include <string>

#include "console/UAConsoleController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void LevelSection::Awake() {
    cam = Camera::Main();
    timer = Random::Range(0.0f, ticCheck);
    if (!characterContainer)
        Log::Write("LevelSection \"" + gameObject().Name() +
                   "\" has no character container; it culls nothing");
}

void LevelSection::Update() {
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    // Returning here leaves the container as it is: one already hidden stays hidden until culling
    // runs again.
    if (UAConsoleController::instance && UAConsoleController::instance->turnOffZombieCulling) return;
    timer += Time::DeltaTime();
    // `ticCheck` is the longest gap, not a fixed one: at 0.3, a restart at 0.2 checks again after
    // about 0.1 s.
    if (timer < ticCheck) return;
    // A random restart spreads the checks of many sections over different frames.
    timer = Random::Range(0.0f, ticCheck);
    Check(vehicle->transform().Position());
}

bool LevelSection::IsNear(const glm::vec3& point) const {
    const glm::vec3 here = transform().Position();
    // Values of 20 and 30 give a box of 40 by 60 metres. A value left at 0 can never be near, so
    // that section is switched off at its first check.
    return std::fabs(here.x - point.x) < xDistanceToProcess &&
           std::fabs(here.z - point.z) < yDistanceToProcess;
}

const std::string& LevelSection::DisplayName() const {
    return displayName.empty() ? gameObject().Name() : displayName;
}

void LevelSection::Check(const glm::vec3& vehicle) {
    if (debugPos && cam && cam->PixelHeight() > 0) {
        const float viewportY = cam->WorldToScreenPoint(transform().Position()).y / cam->PixelHeight();
        Log::Write(gameObject().Name() + " viewport y " + std::to_string(viewportY));
    }
    if (!characterContainer) return;
    const bool near = IsNear(vehicle);
    if (near && cantSee) {
        characterContainer->SetActive(true);
        cantSee = false;
    } else if (!near && !cantSee) {
        characterContainer->SetActive(false);
        cantSee = true;
    }
}

void LevelSection::RequiredReferences(ReferenceCheck& check) const {
    check.Require("characterContainer", characterContainer);
}

}  // namespace korvex
