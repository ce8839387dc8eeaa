#include "platform/ui/UiFitInParent.h"

#include <algorithm>

namespace korvex {

float UiFitInParent::FitScale(const glm::vec2& pivotAt, const glm::vec2& min, const glm::vec2& max,
                              const glm::vec2& low, const glm::vec2& high) {
    // The smallest scale any one side allows; a side whose room is gone keeps a sliver, not zero.
    constexpr float kSmallest = 0.05f;
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (max[axis] > 0.0f) scale = std::min(scale, (high[axis] - pivotAt[axis]) / max[axis]);
        if (min[axis] < 0.0f) scale = std::min(scale, (low[axis] - pivotAt[axis]) / min[axis]);
    }
    return std::max(scale, kSmallest);
}

}  // namespace korvex
