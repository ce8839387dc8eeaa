#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace korvex {

float CanvasScaler::ScaleFactor(const glm::vec2& screenPixels) const {
    // Tiny sizes stand in for a broken (zero) window or reference: the scale stays finite and positive.
    constexpr float kSmallest = 1.0f;
    const glm::vec2 screen = glm::max(screenPixels, glm::vec2(kSmallest));
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(kSmallest));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace korvex
