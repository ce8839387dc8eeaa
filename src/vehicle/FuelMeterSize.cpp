/*
 * Sets the gauge's height once, in Start, by mapping the fuel level onto the range from minScaleY
 * to maxScaleY.
 */
#include "vehicle/FuelMeterSize.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"

namespace korvex {

float FuelMeterSize::ScaleYForLevel() const {
    const int level = fuelCapacityLevel ? fuelCapacityLevel->Value() : 0;
    float share = 1.0f;
    if (totalUpgradeCount > 0)
        share = static_cast<float>(level + 1) / static_cast<float>(totalUpgradeCount);
    else
        Log::Write("FuelMeterSize: totalUpgradeCount is " + std::to_string(totalUpgradeCount) +
                   "; the gauge shows full height (set it to the number of fuel levels)");
    // With five levels and scales 0.5 to 1, level 1 gives a share of 0.4 and a height of 0.7. The
    // clamp holds levels past the last at full height.
    share = std::clamp(share, 0.0f, 1.0f);
    return minScaleY + (maxScaleY - minScaleY) * share;
}

void FuelMeterSize::Start() {
    glm::vec3 scale = transform().LocalScale();
    scale.y = ScaleYForLevel();
    transform().SetLocalScale(scale);
}

void FuelMeterSize::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fuelCapacityLevel", fuelCapacityLevel);
}

}  // namespace korvex
