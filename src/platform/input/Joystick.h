#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class UiPainter;

/// The on-screen stick the player steers with. A floating stick: it appears where the finger or the
/// mouse goes down (unless the press lands on the interface), and the drag from that point, divided by
/// `radius`, is the deflection, kept inside the unit circle. WASD and the arrow keys (diagonals
/// normalised) and a gamepad's left stick steer too; each frame the strongest of the three wins.
/// Axes are read in the Input phase, so FixedUpdate and Update of the same frame see the same values.
/// With a UiRect on its object, only presses inside that rectangle start the stick.
class Joystick : public Component {
public:
    /// The scene's stick, set when one is created, cleared when it is destroyed.
    static inline Joystick* instance = nullptr;

    // Authored tuning
    float radius = 160.0f;  // reference pixels: a drag this long is full deflection; > 0
    bool usePointer = true;
    bool useKeys = true;
    bool useGamepad = true;
    /// Draws nothing but still steers (the console's "hideJoystick").
    bool hidden = false;
    // Authored look
    glm::vec4 baseColor{1.0f, 1.0f, 1.0f, 0.25f};
    glm::vec4 ringColor{1.0f, 1.0f, 1.0f, 0.6f};
    glm::vec4 knobColor{1.0f, 1.0f, 1.0f, 0.85f};
    float ringWidth = 6.0f;    // reference pixels
    float knobRadius = 0.42f;  // share of `radius`
    /// While nobody drags, a faint stick at `restPosition` shows where the stick works (not while
    /// an interface element, such as an open panel, covers that spot).
    bool showAtRest = false;
    glm::vec2 restPosition{0.5f, 0.3f};  // share of the screen from the bottom-left corner
    float restAlpha = 0.35f;              // multiplies the colours of the resting stick

    /// -1..1, with (Horizontal, Vertical) always inside the unit circle; +x right, +y up (forward).
    float Horizontal() const { return axes.x; }
    float Vertical() const { return axes.y; }
    glm::vec2 Direction() const { return axes; }
    /// A finger or the mouse is dragging the stick.
    bool IsDragging() const { return dragging; }
    /// Screen pixels (bottom-left origin) where the current drag started.
    glm::vec2 DragOrigin() const { return dragOrigin; }

    /// Reads this frame's input; the Input-phase hook calls it.
    void Sample();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawStick(UiPainter& painter) const;
    void DrawAtRest(UiPainter& painter) const;

    glm::vec2 axes{0.0f};
    glm::vec2 pointerAxes{0.0f};
    bool dragging = false;
    glm::vec2 dragOrigin{0.0f};
    uint64_t hookId = 0;
    uint64_t overlayId = 0;
};

/// WASD and the arrow keys as a stick: each held direction counts 1, opposite keys cancel, and a
/// diagonal is normalised to length 1.
glm::vec2 KeyboardStick();

}  // namespace korvex
