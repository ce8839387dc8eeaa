/*
 * Finds a target by name on enabling, keeps it for later enablings, and follows it in LateUpdate.
 */
#include "ui/TutorialPointer.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace korvex {

void TutorialPointer::OnEnable() {
    if (target) return;
    target = GameObject::Find(targetName);
    if (!target) Log::Write("TutorialPointer: no \"" + targetName + "\" in the scene to point at");
}

void TutorialPointer::LateUpdate() {
    GameObject* over = target.Get();
    if (!over) return;
    const double turn = 2.0 * std::numbers::pi * bobsPerSecond * Time::UnscaledTimeSinceStart();
    // Shifts the sine to run from 0 to bobHeight, so the defaults keep the marker 6.0 to 6.6
    // metres above the target.
    const float bob = bobHeight * 0.5f * (1.0f + static_cast<float>(std::sin(turn)));
    transform().SetPosition(over->transform.Position() + glm::vec3(0.0f, height + bob, 0.0f));
}

}  // namespace korvex
