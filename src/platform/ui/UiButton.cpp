/*
 * Raises the click and draws the button from its pointer state: the background first, then the
 * label in the same, possibly shrunken, frame.
 */
#include "platform/ui/UiButton.h"

#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiText.h"

namespace korvex {

void UiButton::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Raise();
}

// Otherwise a button disabled while held would still count as pressed when enabled again, until
// the next SetPointerState.
void UiButton::OnDisable() { hovered = pressed = false; }

void UiButton::Draw(UiPainter& painter, const UiFrame& frame) {
    // Disabled outranks pressed, and pressed outranks hovered.
    glm::vec4 background = !interactable ? disabledColor
                           : pressed     ? pressedColor
                           : hovered     ? hoverColor
                                         : normalColor;
    background *= color;
    UiFrame drawn = frame;
    if (pressed && interactable) {
        // Shrink toward the middle of the rectangle, not the pivot.
        const glm::vec2 middle = 0.5f * (frame.min + frame.max);
        // With a scale of 0.95, edges at 100 and 300 move to 105 and 295.
        drawn.min = middle + (frame.min - middle) * pressedScale;
        drawn.max = middle + (frame.max - middle) * pressedScale;
    }
    if (background.a > 0.0f) painter.FillRect(drawn.min, drawn.max, background, cornerRadius);
    if (label.empty()) return;
    UiTextStyle style;
    style.fontSize = fontSize * (pressed && interactable ? pressedScale : 1.0f);
    // Only the tint's alpha reaches the label, so it fades with the button but keeps its own hue.
    style.color = glm::vec4(glm::vec3(labelColor), labelColor.a * color.a);
    style.outlineWidth = labelOutlineWidth;
    style.shrinkToFit = true;
    DrawUiText(painter, drawn, label, style);
}

}  // namespace korvex
