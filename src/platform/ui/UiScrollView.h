#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class UiRect;

/// A scroll view: a press that starts inside its object's rectangle and is dragged moves `content`
/// along with the pointer, and the mouse wheel (wherever the pointer is) moves it in steps. Only the vertical axis scrolls. It
/// sets no limits of its own: a limiter clamps the content afterwards (see MinMaxScrollView).
class UiScrollView : public Component {
public:
    // Authored
    /// The scrolled element; its anchored position is what moves.
    UiRect* content = nullptr;
    /// Off: drags and the wheel leave the content alone (a drag under way stops).
    bool vertical = true;
    /// Reference pixels the content moves per wheel notch; a notch away from the user shows what lies above.
    float wheelStep = 160.0f;

    /// True while a drag that started in the view is moving the content.
    bool Dragging() const { return dragging; }

    void Update() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Drag();
    void Wheel();

    bool dragging = false;
    float pressPointerY = 0.0f;  // screen pixels
    float pressContentY = 0.0f;  // reference pixels
};

}  // namespace korvex
