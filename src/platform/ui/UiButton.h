#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/ActionList.h"
#include "platform/ui/UiGraphic.h"

namespace korvex {

/// A pressable interface button: a rounded background whose colour follows its state, an optional
/// label, and the calls it makes when clicked. A click is a press and a release both over the button;
/// a press that starts on a button never reaches the joystick. The background is tinted by Color().
class UiButton : public UiGraphic {
public:
    UiButton() { blocksPointer = true; }

    // Authored look
    std::string label;
    float fontSize = 48.0f;  // reference pixels
    glm::vec4 labelColor{1.0f};
    float labelOutlineWidth = 3.0f;  // reference pixels; 0 draws none
    glm::vec4 normalColor{0.16f, 0.55f, 0.95f, 1.0f};
    glm::vec4 hoverColor{0.3f, 0.65f, 1.0f, 1.0f};
    glm::vec4 pressedColor{0.1f, 0.4f, 0.75f, 1.0f};
    glm::vec4 disabledColor{0.5f, 0.5f, 0.55f, 1.0f};
    float cornerRadius = 24.0f;  // reference pixels
    /// Drawn size while pressed, as a share of the full size (feedback under the finger).
    float pressedScale = 0.95f;

    // Cells
    ActionList<> onClick;

    /// A button that is not interactable still blocks the pointer but makes no calls.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Raises onClick if the button is interactable and active; what the pointer (or the autopilot) does.
    void Click();
    /// Pointer state, as the interface system last saw it.
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }
    /// Used by the interface system.
    void SetPointerState(bool isHovered, bool isPressed) { hovered = isHovered, pressed = isPressed; }

    void Draw(UiPainter& painter, const UiFrame& frame) override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace korvex
