/*
 * Lays out a block of text in a frame's rectangle and paints it. DrawUiText splits the text into
 * lines, measures them at the style's size, scales size and widths down together if the style asks
 * for it, then places the lines downward from a top edge, with y growing upward. Each line is
 * stamped as shadow, then outline, then fill, so the fill ends up on top.
 */
#include "platform/ui/UiText.h"

#include <algorithm>
#include <vector>

#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"

namespace korvex {

namespace {

// The returned views point into `text`, so its buffer must outlive them. Empty pieces count as
// lines: "a\n\nb" gives three and "a\n" gives two, the last one empty.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void DrawUiText(UiPainter& painter, const UiFrame& frame, std::string_view text, const UiTextStyle& style) {
    if (text.empty() || style.fontSize <= 0.0f || !painter.HasFont()) return;
    const std::vector<std::string_view> lines = SplitLines(text);
    float size = style.fontSize;
    std::vector<float> widths(lines.size());
    float widest = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        widths[i] = painter.MeasureText(lines[i], size).x;
        widest = std::max(widest, widths[i]);
    }
    const float available = frame.Size().x;
    if (style.shrinkToFit && widest > available && widest > 0.0f) {
        const float shrink = std::max(available, 0.0f) / widest;
        size *= shrink;
        for (float& width : widths) width *= shrink;
    }
    const float lineHeight = painter.MeasureText("X", size).y;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = frame.max.y;
    // For a rectangle from 0 to 100 and two lines of height 20, top is 50 + 20 = 70, leaving 30
    // free above and below.
    if (style.alignY == TextAlignY::Middle) top = 0.5f * (frame.min.y + frame.max.y) + 0.5f * blockHeight;
    if (style.alignY == TextAlignY::Bottom) top = frame.min.y + blockHeight;

    // The outline is the text stamped around itself in eight directions, under the fill.
    static constexpr glm::vec2 kAround[8] = {{1, 0},
                                             {-1, 0},
                                             {0, 1},
                                             {0, -1},
                                             {0.7071f, 0.7071f},
                                             {-0.7071f, 0.7071f},
                                             {0.7071f, -0.7071f},
                                             {-0.7071f, -0.7071f}};
    // Keeps the outline and shadow in proportion to shrunk text: at size 32 instead of 48, an
    // outline of 3 is drawn 2 wide.
    const float scale = size / style.fontSize;
    const glm::vec4 outline(glm::vec3(style.outlineColor), style.outlineColor.a * style.color.a);
    const glm::vec4 shadow(glm::vec3(style.shadowColor), style.shadowColor.a * style.color.a);
    for (size_t i = 0; i < lines.size(); ++i) {
        float left = frame.min.x;
        if (style.alignX == TextAlignX::Center) left = 0.5f * (frame.min.x + frame.max.x) - 0.5f * widths[i];
        if (style.alignX == TextAlignX::Right) left = frame.max.x - widths[i];
        const glm::vec2 at(left, top - lineHeight * static_cast<float>(i));
        if (style.shadowOffset != glm::vec2(0.0f))
            painter.Text(lines[i], at + style.shadowOffset * scale, size, shadow);
        if (style.outlineWidth > 0.0f)
            for (const glm::vec2& direction : kAround)
                painter.Text(lines[i], at + direction * style.outlineWidth * scale, size, outline);
        painter.Text(lines[i], at, size, style.color);
    }
}

}  // namespace korvex
