#pragma once
#include <string>

#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiText.h"

namespace korvex {

/// A line (or lines, split at '\n') of interface text, aligned in its rectangle. An outline or a
/// drop shadow keeps it readable over the 3D scene. Its colour is the text colour.
class TextLabel : public UiGraphic {
public:
    // Authored look
    float fontSize = 48.0f;  // reference pixels of line height
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // reference pixels; 0 draws no outline
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};  // reference pixels, +y up; zero draws no shadow
    /// Shrinks the text (never grows it) so that its widest line fits the rectangle.
    bool shrinkToFit = false;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    UiTextStyle Style() const;
    void Draw(UiPainter& painter, const UiFrame& frame) override;

private:
    std::string text;
};

}  // namespace korvex
