/*
 * Merges a pointer drag, the keyboard and the gamepad stick into one direction per frame, and
 * paints the stick as an interface overlay. Enabling the component registers Sample in the Input
 * phase and DrawStick with the UiSystem; disabling removes both. Sample decides whether a drag is
 * running and where it began, and the drawing code only reads that state, so the picture matches
 * the axes.
 */
#include "platform/input/Joystick.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/StickMath.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

glm::vec2 KeyboardStick() {
    const Input& input = Input::Get();
    auto held = [&input](SDL_Scancode a, SDL_Scancode b) { return input.KeyHeld(a) || input.KeyHeld(b); };
    glm::vec2 stick(0.0f);
    if (held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT)) stick.x += 1.0f;
    if (held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT)) stick.x -= 1.0f;
    if (held(SDL_SCANCODE_W, SDL_SCANCODE_UP)) stick.y += 1.0f;
    if (held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)) stick.y -= 1.0f;
    return ClampToUnitCircle(stick);
}

void Joystick::Awake() {
    instance = this;
    // The negated test catches NaN as well. Sample divides by the radius, so it must not be zero.
    if (!(radius > 0.0f)) {
        Log::Write("Joystick '" + gameObject().Name() + "': radius must be above 0; using 160");
        radius = 160.0f;
    }
}

void Joystick::OnEnable() {
    UiSystem& ui =
        UiSystem::Get();  // brings up Input and the interface first, so their hooks run before ours
    overlayId = ui.AddOverlay(this, [this](UiPainter& painter) { DrawStick(painter); });
    hookId = Engine::Get().AddHook(FramePhase::Input, [this] { Sample(); });
}

void Joystick::OnDisable() {
    Engine::Get().RemoveHook(hookId);
    UiSystem::Get().RemoveOverlay(overlayId);
    // Nothing samples while disabled, so the last deflection would otherwise stay readable as if
    // still held.
    axes = pointerAxes = glm::vec2(0.0f);
    dragging = false;
}

void Joystick::OnDestroy() {
    // Another stick may have taken over the pointer since; only the current owner clears it.
    if (instance == this) instance = nullptr;
}

void Joystick::Sample() {
    const Input& input = Input::Get();
    if (usePointer) {
        // A drag can begin only in the frame of the press. A press that was claimed or fell
        // outside the area can't start one later, but a running drag may leave the area freely.
        if (input.PointerDown() && !input.PressClaimed()) {
            const UiRect* area = gameObject().GetComponent<UiRect>();
            if (!area || area->ContainsScreenPoint(input.PressPosition())) {
                dragging = true;
                dragOrigin = input.PressPosition();
            }
        }
        // A tap that went down and up within one frame is not held, so the drag begun just above
        // ends here at once.
        if (dragging && input.PointerHeld()) {
            // Converts the radius to screen pixels: 160 at a scale of 1.5 is 240, so a drag 120
            // pixels to the right reads (0.5, 0).
            const float pixelsPerUnit = UiSystem::Get().ScaleFactorFor(gameObject()) * radius;
            pointerAxes = ClampToUnitCircle((input.PointerPosition() - dragOrigin) / pixelsPerUnit);
        } else {
            dragging = false;
            pointerAxes = glm::vec2(0.0f);
        }
    } else {
        dragging = false;
        pointerAxes = glm::vec2(0.0f);
    }
    const glm::vec2 keys = useKeys ? KeyboardStick() : glm::vec2(0.0f);
    const glm::vec2 pad = useGamepad ? input.GamepadStick() : glm::vec2(0.0f);
    // The strongest source wins; on a tie the pointer, then the keys.
    axes = pointerAxes;
    if (glm::length(keys) > glm::length(axes)) axes = keys;
    if (glm::length(pad) > glm::length(axes)) axes = pad;
}

void Joystick::DrawStick(UiPainter& painter) const {
    if (hidden) return;
    if (!dragging) {
        if (showAtRest) DrawAtRest(painter);
        return;
    }
    // The overlay frame is the screen in reference pixels from the bottom-left corner.
    const float scale = UiSystem::Get().ScaleFactor();
    const glm::vec2 center = dragOrigin / scale;
    // The radius goes to screen pixels by this object's own scale, then to overlay units by the
    // global one. The ring thus matches the drag length that Sample counts as full deflection.
    const float reach = radius * UiSystem::Get().ScaleFactorFor(gameObject()) / scale;
    painter.FillCircle(center, reach, baseColor);
    painter.StrokeCircle(center, reach, ringColor, ringWidth);
    painter.FillCircle(center + pointerAxes * reach, reach * knobRadius, knobColor);
}

void Joystick::DrawAtRest(UiPainter& painter) const {
    const glm::vec2 spot = UiSystem::Get().ScreenSize() * restPosition;
    // The hit test takes screen pixels, so it uses the spot before it is divided by the scale.
    if (UiSystem::Get().HitTest(spot).object) return;  // a panel is open over it: the stick is idle
    const float scale = UiSystem::Get().ScaleFactor();
    const glm::vec2 center = spot / scale;
    const float reach = radius * UiSystem::Get().ScaleFactorFor(gameObject()) / scale;
    const auto faint = [this](glm::vec4 color) { return glm::vec4(glm::vec3(color), color.a * restAlpha); };
    painter.FillCircle(center, reach, faint(baseColor));
    painter.StrokeCircle(center, reach, faint(ringColor), ringWidth);
    painter.FillCircle(center, reach * knobRadius, faint(knobColor));
}

}  // namespace korvex
