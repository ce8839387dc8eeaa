/*
 * Collects SDL events and injected input into live state, and once a frame BeginFrame copies that
 * into the frame state which the key, button, stick, wheel and pointer queries read. Presses and
 * releases are kept as pending edges until a latch takes them, so a tap shorter than a frame is
 * still seen. Events end in the same PointerEvent and Inject paths that tests use, apart from
 * pointer and stick movement, which is written directly. A latch tap, when set, runs last and may
 * replace what the frame reads.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/StickMath.h"

namespace korvex {

namespace {
constexpr float kAxisRange = 32767.0f;  // SDL game controller axis extent
}

Input& Input::Get() {
    static Input input;
    return input;
}

Input::Input() {
    // A reset first clears the state, then registers BeginFrame with the Input phase again, so
    // frames after the reset still latch.
    Engine::Get().AddResetHook([this] {
        Reset();
        InstallHook();
    });
    InstallHook();
}

void Input::InstallHook() {
    Engine::Get().AddHook(FramePhase::Input, [this] { BeginFrame(); });
}

// Leaves gamepad and gamepadInstance alone, so the open controller keeps feeding events. A key
// physically held through a reset reads as up until it is released and pressed again, because
// HandleEvent drops key repeats.
void Input::Reset() {
    frame = Frame{};
    pointerLive = pendingDown = pendingUp = false;
    livePosition = livePress = glm::vec2(0.0f);
    pressClaimed = false;
    pointerFinger = -1;
    fingerSource = false;
    liveKeys.fill(0);
    frameKeys.fill(0);
    liveButtons.fill(0);
    frameButtons.fill(0);
    liveStick = pendingWheel = glm::vec2(0.0f);
    deadzone = 0.2f;
    windowPoints = drawablePixels = glm::vec2(1080.0f, 1920.0f);
    latchTap = nullptr;
}

// Takes the pending edges and clears them, so each is seen by one frame. A press and release
// between two latches gives down and up true with held false; a release followed by a new press
// gives all three true.
void Input::BeginFrame() {
    frame.pointerDown = pendingDown;
    frame.pointerUp = pendingUp;
    frame.pointerHeld = pointerLive;
    frame.pointerPosition = livePosition;
    // Without a new press, the press position and the claim carry over, so a claim lasts for the
    // whole drag.
    if (pendingDown) {
        frame.pressPosition = livePress;
        pressClaimed = false;
    }
    pendingDown = pendingUp = false;

    for (size_t i = 0; i < liveKeys.size(); ++i) {
        frameKeys[i] = liveKeys[i];
        // Drops the down and up edges but keeps the held bit. A key tapped between frames goes 0,
        // 3 (held + down), 6 (down + up); the frame reads 6 and the live value falls back to 0.
        liveKeys[i] &= kHeld;
    }
    for (size_t i = 0; i < liveButtons.size(); ++i) {
        frameButtons[i] = liveButtons[i];
        liveButtons[i] &= kHeld;
    }
    // The clamp comes first because the raw stick may lie anywhere in the unit square: (1, 1) has
    // length 1.41.
    frame.stick = ApplyRadialDeadzone(ClampToUnitCircle(liveStick), deadzone);
    // Wheel notches add up between latches, so they must be zeroed here or the next frame would
    // scroll again.
    frame.wheel = pendingWheel;
    pendingWheel = glm::vec2(0.0f);
    if (latchTap) RunLatchTap();
}

void Input::RunLatchTap() {
    // Filled by position, as is the Frame below: the order of the values must match the order of
    // the fields in Latched and Frame.
    Latched latched{frame.pointerDown, frame.pointerUp, frame.pointerHeld, frame.pointerPosition,
                    frame.pressPosition, frame.stick, frame.wheel, !fingerSource, frameKeys, frameButtons};
    latchTap(latched);
    frame = Frame{latched.pointerDown, latched.pointerUp, latched.pointerHeld, latched.pointerPosition,
                  latched.pressPosition, latched.stick, latched.wheel};
    // Unlike the frame fields, this is shared with the event code: it holds until the next pointer
    // event or injection sets it.
    fingerSource = !latched.canHover;
    frameKeys = latched.keys;
    frameButtons = latched.buttons;
    // A replayed press is a new press, as one that arrived live would be.
    if (frame.pointerDown) pressClaimed = false;
}

// The range check guards the array index; unknown or out-of-range codes read as not held. KeyDown
// and KeyUp do the same with their own bit.
bool Input::KeyHeld(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && (frameKeys[key] & kHeld);
}
bool Input::KeyDown(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && (frameKeys[key] & kDown);
}
bool Input::KeyUp(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && (frameKeys[key] & kUp);
}

bool Input::GamepadButtonDown(SDL_GameControllerButton button) const {
    return button > SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX &&
           (frameButtons[button] & kDown);
}

void Input::SetGamepadDeadzone(float value) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. 1 is
    // excluded because it would leave no travel to rescale.
    if (!(value >= 0.0f && value < 1.0f)) {
        char line[96];
        std::snprintf(line, sizeof line, "Input: gamepad dead zone must be in 0..1 (below 1); keeping %.2f",
                      deadzone);
        Log::Write(line);
        return;
    }
    deadzone = value;
}

// Feeding -------------------------------------------------------------------------------------------

void Input::SetDisplayMetrics(const glm::ivec2& window, const glm::ivec2& drawable) {
    // At least 1 in each direction, so WindowToPixels cannot divide by zero when a size of 0 is
    // reported.
    windowPoints = glm::max(glm::vec2(window), glm::vec2(1.0f));
    drawablePixels = glm::max(glm::vec2(drawable), glm::vec2(1.0f));
}

// Scales points to pixels and turns y over. With a 540 x 960 window and a 1080 x 1920 drawable,
// (100, 200) becomes (200, 1520).
glm::vec2 Input::WindowToPixels(float x, float y) const {
    const glm::vec2 scale = drawablePixels / windowPoints;
    return {x * scale.x, drawablePixels.y - y * scale.y};
}

// Finger positions come as 0..1 shares from the top-left: (0.25, 0.75) on 1080 x 1920 becomes
// (270, 480).
glm::vec2 Input::NormalizedToPixels(float x, float y) const {
    return {x * drawablePixels.x, (1.0f - y) * drawablePixels.y};
}

// Makes an edge only when the state changes; a repeated down or up just moves the position. A
// release leaves pendingDown set, which is what lets a quick tap survive until the latch.
void Input::PointerEvent(bool down, const glm::vec2& position) {
    livePosition = position;
    if (down && !pointerLive) {
        pointerLive = true;
        pendingDown = true;
        livePress = position;
    } else if (!down && pointerLive) {
        pointerLive = false;
        pendingUp = true;
    }
}

void Input::InjectPointer(bool down, const glm::vec2& position) {
    fingerSource = false;
    PointerEvent(down, position);
}

void Input::InjectKey(SDL_Scancode key, bool down) {
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return;
    // Only a real change sets an edge, so a repeated down is ignored. The earlier edge stays: a
    // held key released and pressed again before the latch goes 1, 4, 7, and reads as held, down
    // and up.
    uint8_t& bits = liveKeys[key];
    if (down && !(bits & kHeld)) bits = static_cast<uint8_t>((bits | kHeld | kDown));
    if (!down && (bits & kHeld)) bits = static_cast<uint8_t>((bits & ~kHeld) | kUp);
}

void Input::InjectAxes(const glm::vec2& stick) {
    // Clamped to a square here; BeginFrame brings it into the circle.
    liveStick = glm::clamp(stick, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void Input::InjectGamepadButton(SDL_GameControllerButton button, bool down) {
    if (button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    uint8_t& bits = liveButtons[button];
    if (down && !(bits & kHeld)) bits = static_cast<uint8_t>((bits | kHeld | kDown));
    if (!down && (bits & kHeld)) bits = static_cast<uint8_t>((bits & ~kHeld) | kUp);
}

void Input::InjectWheel(const glm::vec2& notches) { pendingWheel += notches; }

// Goes through the usual release paths, so what was held gives an up edge in the next frame
// instead of vanishing silently.
void Input::ReleaseAll() {
    for (size_t i = 0; i < liveKeys.size(); ++i) InjectKey(static_cast<SDL_Scancode>(i), false);
    for (int i = 0; i < SDL_CONTROLLER_BUTTON_MAX; ++i)
        InjectGamepadButton(static_cast<SDL_GameControllerButton>(i), false);
    PointerEvent(false, livePosition);
    // Forgetting the finger makes its later motion and lift events be ignored; it has to touch
    // again to steer.
    pointerFinger = -1;
    liveStick = glm::vec2(0.0f);
}

void Input::CloseGamepad() {
    if (gamepad) SDL_GameControllerClose(gamepad);
    gamepad = nullptr;
    gamepadInstance = -1;
    // A closed controller sends no more axis events, so its last deflection would otherwise keep
    // steering.
    liveStick = glm::vec2(0.0f);
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // While a finger is the pointer, the mouse may neither press, release nor move it.
            if (pointerFinger >= 0) break;
            fingerSource = false;
            PointerEvent(
                event.type == SDL_MOUSEBUTTONDOWN,
                WindowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || pointerFinger >= 0) break;
            fingerSource = false;
            livePosition =
                WindowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
            // Also skips touches that SDL makes up from the mouse, which already arrive as mouse
            // events.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || pointerLive) break;  // one finger steers
            pointerFinger = static_cast<int64_t>(event.tfinger.fingerId);
            fingerSource = true;
            PointerEvent(true, NormalizedToPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (static_cast<int64_t>(event.tfinger.fingerId) == pointerFinger)
                livePosition = NormalizedToPixels(event.tfinger.x, event.tfinger.y);
            break;
        case SDL_FINGERUP:
            if (static_cast<int64_t>(event.tfinger.fingerId) != pointerFinger) break;
            // fingerSource stays true after the lift, so the pointer does not hover where the
            // finger left the screen.
            pointerFinger = -1;
            PointerEvent(false, NormalizedToPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed signs; this turns them back so +y is away from the
            // user.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InjectWheel(flip *
                        glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without this, a key still held after ReleaseAll or Reset would be pressed again by
            // its own repeats.
            if (event.key.repeat) break;
            InjectKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // The first controller opened is kept; others are ignored while it is open. Here
            // `which` is a device index, but in the other controller events it is an instance id,
            // hence the id stored below.
            if (!gamepad) {
                gamepad = SDL_GameControllerOpen(event.cdevice.which);
                if (gamepad)
                    gamepadInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad));
                else
                    Log::Write(std::string("Input: could not open the game controller: ") + SDL_GetError());
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (gamepad && event.cdevice.which == gamepadInstance) CloseGamepad();
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (!gamepad || event.caxis.which != gamepadInstance) break;
            // The axis reaches -32768, slightly past -1 after the division, so the result is
            // clamped.
            const float value = std::clamp(static_cast<float>(event.caxis.value) / kAxisRange, -1.0f, 1.0f);
            // SDL's stick y grows downward (pulled back); ours grows forward.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) liveStick.x = value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) liveStick.y = -value;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!gamepad || event.cbutton.which != gamepadInstance) break;
            InjectGamepadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                                event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has focus never send their key-up here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace korvex
