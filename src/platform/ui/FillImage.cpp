/*
 * Draws the optional background first, then the filled share over it, as a pie for the radial
 * method or as a rectangle cut along one axis for the other two. SetFillAmount keeps the share
 * within 0..1, and Draw relies on that.
 */
#include "platform/ui/FillImage.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"

namespace korvex {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void FillImage::SetFillAmount(float value) {
    // Tested first because std::clamp returns a NaN unchanged.
    if (std::isnan(value)) {
        Log::Write("FillImage on '" + gameObject().Name() +
                   "': fill amount is not a number; showing it empty");
        value = 0.0f;
    }
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void FillImage::Draw(UiPainter& painter, const UiFrame& frame) {
    const glm::vec2 size = frame.Size();
    if (method == Method::Radial360) {
        const glm::vec2 center = 0.5f * (frame.min + frame.max);
        const float radius = 0.5f * std::min(size.x, size.y);
        if (backgroundColor.a > 0.0f) painter.FillCircle(center, radius, backgroundColor);
        if (fillAmount <= 0.0f) return;
        // A full turn would start and end the pie at the same angle, so a whole circle is drawn
        // instead.
        if (fillAmount >= 1.0f) {
            painter.FillCircle(center, radius, color);
            return;
        }
        // Counter-clockwise from +x: the top is a quarter turn.
        const float start = 0.5f * kPi - radialStart * kPi / 180.0f;
        // Angles grow counter-clockwise, so clockwise is negative: 0.25 from the top runs from
        // pi/2 to 0, the upper right quarter.
        const float sweep = fillAmount * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
        painter.FillPie(center, radius, start, start + sweep, color);
        return;
    }
    if (backgroundColor.a > 0.0f) painter.FillRect(frame.min, frame.max, backgroundColor, cornerRadius);
    if (fillAmount <= 0.0f) return;
    glm::vec2 low = frame.min, high = frame.max;
    const int axis = method == Method::Horizontal ? 0 : 1;
    if (fillFromEnd)
        low[axis] = high[axis] - size[axis] * fillAmount;
    else
        high[axis] = low[axis] + size[axis] * fillAmount;
    painter.FillRect(low, high, color, cornerRadius);
}

}  // namespace korvex
