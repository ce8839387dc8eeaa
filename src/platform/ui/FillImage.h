#pragma once
#include <glm/glm.hpp>

#include "platform/ui/UiGraphic.h"

namespace korvex {

/// An interface image drawn filled to a share of its rectangle (a bar or a gauge), over an optional
/// background showing the empty part.
class FillImage : public UiGraphic {
public:
    enum class Method {
        Horizontal,  // grows from the left edge (the right with fillFromEnd)
        Vertical,    // grows from the bottom edge (the top with fillFromEnd)
        Radial360,   // a pie in the circle inscribed in the rectangle, from `radialStart`
    };

    // Authored look
    Method method = Method::Horizontal;
    bool fillFromEnd = false;
    float radialStart = 0.0f;  // degrees clockwise from the top
    bool clockwise = true;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 draws no background
    float cornerRadius = 0.0f;                          // reference pixels, linear fills

    /// 0..1; values outside are clamped, and a value that is not a number reads as 0 (logged).
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void Draw(UiPainter& painter, const UiFrame& frame) override;

private:
    float fillAmount = 1.0f;
};

}  // namespace korvex
