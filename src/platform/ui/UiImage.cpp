/*
 * Draws either an icon or a filled rectangle with an optional border; choosing an icon skips both
 * fill and border.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"

namespace korvex {

void UiImage::Draw(UiPainter& painter, const UiFrame& frame) {
    if (icon != UiIcon::None) {
        const glm::vec2 size = frame.Size();
        glm::vec4 detail = iconDetailColor;
        // Fading the image's own colour fades the icon's marks along with its body.
        detail.a *= color.a;
        // A 200x80 rectangle gives a half-size of 40.
        DrawIcon(painter, icon, 0.5f * (frame.min + frame.max), 0.5f * std::min(size.x, size.y), color,
                 detail);
        return;
    }
    if (color.a > 0.0f) painter.FillRect(frame.min, frame.max, color, cornerRadius);
    if (borderWidth > 0.0f) painter.StrokeRect(frame.min, frame.max, borderColor, cornerRadius, borderWidth);
}

}  // namespace korvex
