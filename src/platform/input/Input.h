#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

typedef union SDL_Event SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace korvex {

/// The player's input, read once a frame. Fed by SDL events (the window loop calls HandleEvent for
/// each) or by tests and the autopilot through the Inject calls; what arrives between two frames is
/// seen by the next frame (its Input phase latches it), so a press and release between two frames
/// still reads as a press and a release.
///
/// The pointer is the first finger down, else the left mouse button. Positions are in drawable pixels
/// with the origin at the BOTTOM-LEFT of the window and +y up, as the camera projects and the
/// interface lays out.
class Input {
public:
    static Input& Get();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Pointer ---------------------------------------------------------------------------------------
    /// Went down since the previous frame.
    bool PointerDown() const { return frame.pointerDown; }
    /// Came up since the previous frame.
    bool PointerUp() const { return frame.pointerUp; }
    /// Down now (false in a frame where it went down and came up again).
    bool PointerHeld() const { return frame.pointerHeld; }
    /// Pixels, bottom-left origin; the last known position.
    glm::vec2 PointerPosition() const { return frame.pointerPosition; }
    /// Where the current (or last) press went down.
    glm::vec2 PressPosition() const { return frame.pressPosition; }
    /// The pointer is a mouse (or injected), which stays over things between presses; a finger does not.
    bool PointerCanHover() const { return !fingerSource; }
    /// The interface took the current press (it landed on a button or panel): the joystick ignores it.
    /// Cleared when the next press goes down.
    void ClaimPress() { pressClaimed = true; }
    bool PressClaimed() const { return pressClaimed; }

    // Keys --------------------------------------------------------------------------------------------
    bool KeyHeld(SDL_Scancode key) const;
    bool KeyDown(SDL_Scancode key) const;
    bool KeyUp(SDL_Scancode key) const;

    // Gamepad -----------------------------------------------------------------------------------------
    /// The left stick with the dead zone taken out: inside the unit circle, +y up (pushed forward).
    glm::vec2 GamepadStick() const { return frame.stick; }
    /// Share of the stick's travel (0..1) that reads as rest; the rest of the travel is rescaled to 0..1.
    float GamepadDeadzone() const { return deadzone; }
    void SetGamepadDeadzone(float value);
    bool HasGamepad() const { return gamepad != nullptr; }
    /// A gamepad button went down since the previous frame (the start button opens the pause menu).
    bool GamepadButtonDown(SDL_GameControllerButton button) const;
    /// The open SDL game controller (for rumble), or nullptr.
    SDL_GameController* Gamepad() const { return gamepad; }

    // Wheel -------------------------------------------------------------------------------------------
    /// Notches turned since the previous frame (+y away from the user).
    glm::vec2 WheelDelta() const { return frame.wheel; }

    // Feeding -----------------------------------------------------------------------------------------
    /// Window size in points (SDL's mouse coordinates) and drawable size in pixels; mouse positions are
    /// converted with them. Until set, both are the interface's default screen size.
    void SetDisplayMetrics(const glm::ivec2& windowPoints, const glm::ivec2& drawablePixels);
    void HandleEvent(const SDL_Event& event);
    /// The pointer goes (or stays) down at `position`, or comes (or stays) up there. Pixels, bottom-left.
    void InjectPointer(bool down, const glm::vec2& position);
    void InjectKey(SDL_Scancode key, bool down);
    /// The gamepad's raw left stick, each axis -1..1, +y up (clamped into the unit square).
    void InjectAxes(const glm::vec2& stick);
    void InjectGamepadButton(SDL_GameControllerButton button, bool down);
    void InjectWheel(const glm::vec2& notches);
    /// Lets go of everything held (focus lost): keys, pointer and stick come up.
    void ReleaseAll();

    /// The Input phase of each frame: latches what arrived since the previous frame.
    void BeginFrame();

    // Recording and replaying -----------------------------------------------------------------------
    /// Everything a frame reads of the input, as latched at its start.
    struct Latched {
        bool pointerDown = false, pointerUp = false, pointerHeld = false;
        glm::vec2 pointerPosition{0.0f};
        glm::vec2 pressPosition{0.0f};
        glm::vec2 stick{0.0f};
        glm::vec2 wheel{0.0f};
        bool canHover = true;  // PointerCanHover
        std::array<uint8_t, SDL_NUM_SCANCODES> keys{};  // held, down and up bits per key
        std::array<uint8_t, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        bool operator==(const Latched&) const = default;
    };
    /// Called at the end of every latch with what the frame will read: it may note it (a recording)
    /// or replace it (a replay, which then owns the input). Empty to remove; Reset removes it too.
    void SetLatchTap(std::function<void(Latched&)> tap) { latchTap = std::move(tap); }
    /// Back to a fresh state (done by Engine::Reset too); the open gamepad stays open.
    void Reset();

private:
    Input();
    void InstallHook();
    void PointerEvent(bool down, const glm::vec2& position);
    void CloseGamepad();
    glm::vec2 WindowToPixels(float x, float y) const;
    glm::vec2 NormalizedToPixels(float x, float y) const;

    enum KeyBits : uint8_t { kHeld = 1, kDown = 2, kUp = 4 };

    struct Frame {
        bool pointerDown = false, pointerUp = false, pointerHeld = false;
        glm::vec2 pointerPosition{0.0f};
        glm::vec2 pressPosition{0.0f};
        glm::vec2 stick{0.0f};
        glm::vec2 wheel{0.0f};
    };
    void RunLatchTap();

    Frame frame;
    std::function<void(Latched&)> latchTap;
    // Live state, as events arrive between frames.
    bool pointerLive = false;
    bool pendingDown = false, pendingUp = false;
    glm::vec2 livePosition{0.0f};
    glm::vec2 livePress{0.0f};
    bool pressClaimed = false;
    int64_t pointerFinger = -1;  // SDL finger id while a finger is the pointer, else -1
    bool fingerSource = false;   // the last pointer event came from a finger
    std::array<uint8_t, SDL_NUM_SCANCODES> liveKeys{};   // kHeld, plus pending kDown / kUp
    std::array<uint8_t, SDL_NUM_SCANCODES> frameKeys{};  // latched bits
    std::array<uint8_t, SDL_CONTROLLER_BUTTON_MAX> liveButtons{};   // as liveKeys
    std::array<uint8_t, SDL_CONTROLLER_BUTTON_MAX> frameButtons{};  // as frameKeys
    glm::vec2 liveStick{0.0f};
    glm::vec2 pendingWheel{0.0f};
    float deadzone = 0.2f;
    SDL_GameController* gamepad = nullptr;
    int gamepadInstance = -1;
    glm::vec2 windowPoints{1080.0f, 1920.0f};
    glm::vec2 drawablePixels{1080.0f, 1920.0f};
};

}  // namespace korvex
