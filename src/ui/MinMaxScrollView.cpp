/*
 * Pulls scrolled content back within its vertical limits, writing the position only when it is out
 * of range.
 */
#include "ui/MinMaxScrollView.h"

#include <algorithm>

#include "platform/ReferenceCheck.h"
#include "platform/ui/UiRect.h"

namespace korvex {

void MinMaxScrollView::LateUpdate() {
    if (!rectTransform) return;
    const glm::vec2 position = rectTransform->AnchoredPosition();
    // std::clamp needs a low bound no greater than the high one; with minY 10 and maxY 0 the min
    // makes both 0.
    const float clamped = std::clamp(position.y, std::min(minY, maxY), maxY);
    if (clamped != position.y) rectTransform->SetAnchoredPosition({position.x, clamped});
}

void MinMaxScrollView::RequiredReferences(ReferenceCheck& check) const {
    check.Require("rectTransform", rectTransform);
}

}  // namespace korvex
