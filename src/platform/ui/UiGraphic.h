#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class UiPainter;
struct UiFrame;

/// Something the interface system draws in its object's rectangle, in hierarchy order (an object
/// without a UiRect inside an interface tree fills its parent's rectangle). Alone on an object outside
/// any interface tree it is plain data and draws nothing.
class UiGraphic : public Component {
public:
    /// Linear RGBA, 0..1. What colour tweens change.
    const glm::vec4& Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    /// 0..1; the colour's alpha.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A pointer pressed over this element does not reach what lies below it (the joystick, a
    /// button underneath). Buttons always block.
    bool blocksPointer = false;

    /// Draws into `painter`, whose frame is already this element's.
    virtual void Draw(UiPainter& painter, const UiFrame& frame) = 0;

protected:
    glm::vec4 color{1.0f};
};

}  // namespace korvex
