/*
 * Converts between an element's local space and screen pixels, treating the two axes as columns of
 * a 2x2 matrix. Contains tests points in local space, where the rectangle stays axis-aligned even
 * when the element is turned.
 */
#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

namespace korvex {

UiFrame UiFrame::Screen(const glm::vec2& screenPixels, float scaleFactor) {
    UiFrame frame;
    frame.axisX = {scaleFactor, 0.0f};
    frame.axisY = {0.0f, scaleFactor};
    // At scale 2, a 1920x1080 screen becomes a 960x540 canvas; a scale of zero or less gives an
    // empty one.
    frame.max = scaleFactor > 0.0f ? screenPixels / scaleFactor : glm::vec2(0.0f);
    return frame;
}

glm::vec2 UiFrame::ToLocal(const glm::vec2& screen) const {
    const float determinant = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::abs(determinant) < 1e-12f) return glm::vec2(0.0f);
    const glm::vec2 d = screen - origin;
    return {(d.x * axisY.y - d.y * axisY.x) / determinant, (axisX.x * d.y - axisX.y * d.x) / determinant};
}

bool UiFrame::Contains(const glm::vec2& screen) const {
    const float determinant = axisX.x * axisY.y - axisY.x * axisX.y;
    // ToLocal answers (0, 0) for a collapsed frame, which may lie inside the rectangle, so such
    // frames are rejected first.
    if (std::abs(determinant) < 1e-12f) return false;
    const glm::vec2 local = ToLocal(screen);
    constexpr float kEdge = 1e-3f;  // reference pixels: a point on the edge counts as inside
    return local.x >= min.x - kEdge && local.x <= max.x + kEdge && local.y >= min.y - kEdge &&
           local.y <= max.y + kEdge;
}

void UiFrame::ScreenBounds(glm::vec2& lowerLeft, glm::vec2& upperRight) const {
    // Under rotation any corner can be the extreme one, so all four are compared.
    const glm::vec2 corners[4] = {ToScreen(min), ToScreen({max.x, min.y}), ToScreen(max),
                                  ToScreen({min.x, max.y})};
    lowerLeft = upperRight = corners[0];
    for (const glm::vec2& corner : corners) {
        lowerLeft = glm::min(lowerLeft, corner);
        upperRight = glm::max(upperRight, corner);
    }
}

float UiFrame::Rotation() const { return std::atan2(axisX.y, axisX.x); }

}  // namespace korvex
