#pragma once
#include <glm/glm.hpp>
#include <string_view>

namespace korvex {

class UiPainter;
struct UiFrame;

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

/// How a block of interface text looks and sits in its rectangle.
struct UiTextStyle {
    float fontSize = 48.0f;  // reference pixels of line height
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // reference pixels; 0 draws no outline
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};  // reference pixels, +y up; zero draws no shadow
    bool shrinkToFit = false;      // shrink (never grow) so the widest line fits the rectangle
};

/// Draws `text` (lines split at '\n', each aligned on its own) in the frame's rectangle. The outline
/// and the shadow fade with the text's alpha.
void DrawUiText(UiPainter& painter, const UiFrame& frame, std::string_view text, const UiTextStyle& style);

}  // namespace korvex
