/*
 * Turns shapes given in an element's local units into ImGui draw commands. SetFrame closes the
 * previous element and caches the new frame's scale and rotation; the drawing methods then convert
 * positions, lengths and colours and append unturned vertices. Finish rotates the vertices added
 * since firstVertex around the pivot, so anything appended to the same list during an element
 * turns with it. A null draw list makes the drawing calls do nothing.
 */
#include "platform/ui/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace korvex {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kNoRotation = 1e-4f;  // radians; below this an element is drawn unturned
constexpr int kMinArcSegments = 4;
constexpr int kMaxArcSegments = 128;
constexpr float kDisplayPixelsPerSegment = 3.0f;  // along the arc

ImVec2 Im(const glm::vec2& v) { return ImVec2(v.x, v.y); }

// Picks a segment count from the arc's length in display pixels, so small shapes stay cheap and
// large ones smooth. A full circle of radius 30 is about 188.5 long, giving 63 segments; the
// limits are 4 and 128.
int ArcSegments(float radiusDisplay, float sweep) {
    const float length = std::abs(sweep) * radiusDisplay;
    return std::clamp(static_cast<int>(std::ceil(length / kDisplayPixelsPerSegment)), kMinArcSegments,
                      kMaxArcSegments);
}

}  // namespace

UiPainter::UiPainter(ImDrawList* drawList, const ImFont* font, const glm::vec2& screenPixels,
                     const glm::vec2& displaySize)
    : drawList(drawList),
      font(font),
      screenHeight(screenPixels.y),
      pixelsToDisplay(displaySize / glm::max(screenPixels, glm::vec2(1.0f))) {
    // Vertices already in the list belong to earlier drawing and must not be rotated.
    firstVertex = drawList ? drawList->VtxBuffer.Size : 0;
}

UiPainter::~UiPainter() { Finish(); }

void UiPainter::SetFrame(const UiFrame& next, float groupAlpha) {
    // Must run before the frame is replaced, because the pending rotation still needs the old
    // origin, scale and angle.
    Finish();
    frame = next;
    alpha = std::clamp(groupAlpha, 0.0f, 1.0f);
    unitScale = frame.Scale();
    rotation = frame.Rotation();
    firstVertex = drawList ? drawList->VtxBuffer.Size : 0;
}

void UiPainter::Finish() {
    if (!drawList) return;
    const int end = drawList->VtxBuffer.Size;
    if (std::abs(rotation) > kNoRotation && end > firstVertex) {
        // Drawn unturned around the pivot; turn the element's vertices now. Display y points down,
        // so a counter-clockwise turn on screen is a clockwise one in display coordinates.
        const ImVec2 center = Im(ToDisplay(glm::vec2(0.0f)));
        // For a quarter turn c = 0 and s = 1, so a vertex 10 to the right of the pivot moves to 10
        // above it, which is dy = -10 in display space.
        const float c = std::cos(rotation), s = std::sin(rotation);
        for (int i = firstVertex; i < end; ++i) {
            ImVec2& p = drawList->VtxBuffer[i].pos;
            const float dx = p.x - center.x, dy = p.y - center.y;
            p = ImVec2(center.x + c * dx + s * dy, center.y - s * dx + c * dy);
        }
    }
    // Clearing the angle and moving the start forward makes a second call harmless, such as the
    // destructor's after an explicit Finish.
    firstVertex = end;
    rotation = 0.0f;
}

// Uses the lengths of the axes but not their directions, since Finish applies the turn. On a
// 1080-pixel-high screen, y = 1000 becomes 80 from the top, or 40 when a display unit covers two
// pixels.
glm::vec2 UiPainter::ToDisplay(const glm::vec2& local) const {
    const glm::vec2 screen = frame.origin + local * unitScale;
    return {screen.x * pixelsToDisplay.x, (screenHeight - screen.y) * pixelsToDisplay.y};
}

float UiPainter::LengthToDisplay(float local) const {
    // Radii and thicknesses have no direction, so under uneven scaling the smaller axis decides
    // and round shapes stay round.
    return local * std::min(unitScale.x * pixelsToDisplay.x, unitScale.y * pixelsToDisplay.y);
}

unsigned int UiPainter::Color(const glm::vec4& color) const {
    const glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
    // Adding 0.5 rounds to nearest: 0.5 becomes 128. The clamp beforehand keeps the result within
    // a byte.
    auto byte = [](float v) { return static_cast<unsigned int>(v * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

void UiPainter::FillRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, float rounding) {
    if (!drawList) return;
    const glm::vec2 a = ToDisplay(min), b = ToDisplay(max);
    // Flipping y puts the local minimum at the bottom in display space, so the corners are sorted
    // again for ImGui.
    drawList->AddRectFilled(Im(glm::min(a, b)), Im(glm::max(a, b)), Color(color), LengthToDisplay(rounding));
}

void UiPainter::StrokeRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, float rounding,
                           float thickness) {
    if (!drawList) return;
    const glm::vec2 a = ToDisplay(min), b = ToDisplay(max);
    drawList->AddRect(Im(glm::min(a, b)), Im(glm::max(a, b)), Color(color), LengthToDisplay(rounding), 0,
                      LengthToDisplay(thickness));
}

void UiPainter::FillCircle(const glm::vec2& center, float radius, const glm::vec4& color) {
    if (!drawList) return;
    const float r = LengthToDisplay(radius);
    drawList->AddCircleFilled(Im(ToDisplay(center)), r, Color(color), ArcSegments(r, 2.0f * kPi));
}

void UiPainter::StrokeCircle(const glm::vec2& center, float radius, const glm::vec4& color, float thickness) {
    if (!drawList) return;
    const float r = LengthToDisplay(radius);
    drawList->AddCircle(Im(ToDisplay(center)), r, Color(color), ArcSegments(r, 2.0f * kPi),
                        LengthToDisplay(thickness));
}

void UiPainter::FillConvex(const glm::vec2* points, int count, const glm::vec4& color) {
    // Fewer than three points enclose no area.
    if (!drawList || count < 3) return;
    std::vector<ImVec2> display(static_cast<size_t>(count));
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) display[i] = Im(ToDisplay(points[i]));
    for (int i = 0; i < count; ++i) {
        const ImVec2& p = display[i];
        const ImVec2& q = display[(i + 1) % count];
        // Shoelace sum over the edges, with the modulo closing the last point to the first; its
        // sign tells the winding after the y flip.
        twiceArea += p.x * q.y - q.x * p.y;
    }
    // ImGui's anti-aliased fill wants clockwise points on screen (positive area with y down).
    if (twiceArea < 0.0f) std::reverse(display.begin(), display.end());
    drawList->AddConvexPolyFilled(display.data(), count, Color(color));
}

void UiPainter::FillTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                             const glm::vec4& color) {
    const glm::vec2 points[3] = {a, b, c};
    FillConvex(points, 3, color);
}

void UiPainter::Line(const glm::vec2& a, const glm::vec2& b, const glm::vec4& color, float thickness) {
    if (!drawList) return;
    drawList->AddLine(Im(ToDisplay(a)), Im(ToDisplay(b)), Color(color), LengthToDisplay(thickness));
}

void UiPainter::StrokeArc(const glm::vec2& center, float radius, float fromAngle, float toAngle,
                          const glm::vec4& color, float thickness) {
    if (!drawList) return;
    const float r = LengthToDisplay(radius);
    // Display angles turn the other way (y down).
    drawList->PathArcTo(Im(ToDisplay(center)), r, -fromAngle, -toAngle, ArcSegments(r, toAngle - fromAngle));
    // Strokes the path left open and clears it, so the next shape starts with an empty one.
    drawList->PathStroke(Color(color), 0, LengthToDisplay(thickness));
}

void UiPainter::FillPie(const glm::vec2& center, float radius, float fromAngle, float toAngle,
                        const glm::vec4& color) {
    if (!drawList || radius <= 0.0f || fromAngle == toAngle) return;
    // Pieces of at most a quarter turn stay convex.
    const float sweep = toAngle - fromAngle;
    // A sweep of 1.5 pi is cut into 3 pieces of a quarter turn. A wedge beyond half a turn would
    // not be convex, and FillConvex relies on convexity.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (0.5f * kPi))));
    const float pieceSweep = sweep / static_cast<float>(pieces);
    const int segments = ArcSegments(LengthToDisplay(radius), pieceSweep);
    std::vector<glm::vec2> points;
    for (int piece = 0; piece < pieces; ++piece) {
        const float start = fromAngle + pieceSweep * static_cast<float>(piece);
        // Restarts the fan from the centre, dropping the previous piece's points.
        points.assign(1, center);
        // Inclusive, so both ends of the arc are added and neighbouring pieces share an edge.
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + pieceSweep * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
        FillConvex(points.data(), static_cast<int>(points.size()), color);
    }
}

// Measures at the size Text will draw with, then divides back into local units. The font size
// follows the vertical scale, so width is divided by the horizontal scale separately: 100 display
// pixels at 2 per unit are 50 units.
glm::vec2 UiPainter::MeasureText(std::string_view text, float size) const {
    const float pixelsPerUnit = unitScale.y * pixelsToDisplay.y;
    if (!font || text.empty() || pixelsPerUnit <= 0.0f) return glm::vec2(0.0f);
    const ImVec2 measured =
        font->CalcTextSizeA(size * pixelsPerUnit, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return {measured.x / (unitScale.x * pixelsToDisplay.x), measured.y / pixelsPerUnit};
}

void UiPainter::Text(std::string_view text, const glm::vec2& topLeft, float size, const glm::vec4& color) {
    if (!drawList || !font || text.empty()) return;
    const float sizeDisplay = size * unitScale.y * pixelsToDisplay.y;
    // A collapsed element has no height to draw text at.
    if (sizeDisplay <= 0.0f) return;
    drawList->AddText(font, sizeDisplay, Im(ToDisplay(topLeft)), Color(color), text.data(),
                      text.data() + text.size());
}

}  // namespace korvex
