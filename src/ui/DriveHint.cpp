/*
 * Deactivates its own object once the stick's deflection exceeds the threshold; without a joystick
 * instance the hint stays up.
 */
#include "ui/DriveHint.h"

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/input/Joystick.h"

namespace korvex {

void DriveHint::Update() {
    const Joystick* stick = Joystick::instance;
    if (stick && glm::length(stick->Direction()) > kMoveThreshold) gameObject().SetActive(false);
}

}  // namespace korvex
