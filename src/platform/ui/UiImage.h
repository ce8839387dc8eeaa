#pragma once
#include <glm/glm.hpp>

#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiIcon.h"

namespace korvex {

/// A flat interface image: a (rounded) rectangle in its colour, or a drawn icon fitted into the
/// largest square of its rectangle.
class UiImage : public UiGraphic {
public:
    // Authored look
    UiIcon icon = UiIcon::None;
    glm::vec4 iconDetailColor{0.1f, 0.1f, 0.12f, 1.0f};  // holes and marks of the icon
    float cornerRadius = 0.0f;                           // reference pixels
    glm::vec4 borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    float borderWidth = 0.0f;  // reference pixels; 0 draws no border

    void Draw(UiPainter& painter, const UiFrame& frame) override;
};

}  // namespace korvex
