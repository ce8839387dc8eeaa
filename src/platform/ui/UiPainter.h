#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "platform/ui/UiFrame.h"

struct ImDrawList;
struct ImFont;

namespace korvex {

/// Draws interface shapes into an ImGui draw list. Every coordinate is in the current frame's local
/// units (reference pixels from the element's pivot, +y up); the painter maps them to ImGui's display
/// space (origin top-left, y down), applies the frame's scale at full pixel resolution (sharp edges and
/// text) and turns the element's vertices by the frame's rotation when the element is done.
/// Colours are linear RGBA 0..1, multiplied by the group alpha given with the frame.
class UiPainter {
public:
    /// `screenPixels` is the size the layout used; `displaySize` ImGui's display size (equal headless;
    /// window points while the layout is in drawable pixels on a high-density display).
    UiPainter(ImDrawList* drawList, const ImFont* font, const glm::vec2& screenPixels,
              const glm::vec2& displaySize);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Starts the next element; finishes the previous one.
    void SetFrame(const UiFrame& frame, float alpha);
    /// Finishes the current element (applies its rotation). Called by the destructor too.
    void Finish();
    const UiFrame& Frame() const { return frame; }
    float Alpha() const { return alpha; }

    void FillRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, float rounding = 0.0f);
    void StrokeRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, float rounding,
                    float thickness);
    void FillCircle(const glm::vec2& center, float radius, const glm::vec4& color);
    void StrokeCircle(const glm::vec2& center, float radius, const glm::vec4& color, float thickness);
    /// A convex polygon, either winding.
    void FillConvex(const glm::vec2* points, int count, const glm::vec4& color);
    void FillTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& color);
    void Line(const glm::vec2& a, const glm::vec2& b, const glm::vec4& color, float thickness);
    /// Angles in radians, counter-clockwise from +x; either order.
    void StrokeArc(const glm::vec2& center, float radius, float fromAngle, float toAngle,
                   const glm::vec4& color, float thickness);
    void FillPie(const glm::vec2& center, float radius, float fromAngle, float toAngle,
                 const glm::vec4& color);

    /// Size of a text at `size` (reference pixels of line height), in local units; zero without a font.
    glm::vec2 MeasureText(std::string_view text, float size) const;
    /// A text whose top-left corner is at `topLeft`.
    void Text(std::string_view text, const glm::vec2& topLeft, float size, const glm::vec4& color);

    bool HasFont() const { return font != nullptr; }

private:
    glm::vec2 ToDisplay(const glm::vec2& local) const;
    float LengthToDisplay(float local) const;
    unsigned int Color(const glm::vec4& color) const;

    ImDrawList* drawList;
    const ImFont* font;
    float screenHeight;
    glm::vec2 pixelsToDisplay;
    UiFrame frame;
    float alpha = 1.0f;
    glm::vec2 unitScale{1.0f};  // screen pixels per local unit, per axis
    float rotation = 0.0f;      // radians, counter-clockwise on screen
    int firstVertex = 0;        // of the current element, for the rotation
};

}  // namespace korvex
