#include "app/AutopilotFuel.h"

#include <algorithm>

namespace korvex {

void AutopilotFuel::Observe(const glm::vec3& car, float tank, bool filling) {
    // A depot or a gas can filled the tank: the reading starts again from here.
    if (filling || !last || tank > lastTank) {
        last = car;
        lastTank = tank;
        metres = burnt = 0.0f;
        return;
    }
    metres += glm::length(glm::vec2(car.x - last->x, car.z - last->z));
    burnt += lastTank - tank;
    last = car;
    lastTank = tank;
    if (metres < learnOverMetres) return;
    const float reading = burnt / metres;
    burn = burn ? *burn + (reading - *burn) * newReadingWeight : reading;
    metres = burnt = 0.0f;
}

float AutopilotFuel::LeaveAt(float reserve, float fallbackPerMetre, float toDepot) const {
    const float perMetre = burn ? *burn * wayBackSafety : fallbackPerMetre;
    return reserve + perMetre * toDepot;
}

bool AutopilotFuel::BeyondReach(float full, float reserve, float fromDepot) const {
    if (!burn || *burn <= 0.0f) return false;
    // Out on what the tank holds above the reserve, back on the planned way-back share.
    const float reach = (full - reserve) / (*burn * (1.0f + wayBackSafety));
    return fromDepot > reach;
}

}  // namespace korvex
