/*
 * Simulated mouse, touch, key, wheel and gamepad input goes to the shared Input object, and its
 * per-frame answers are checked. A test hands over events through HandleEvent or the Inject calls
 * and then runs a frame, because Down, Up and Held are read per frame, not per event. Edges last
 * one frame, while held state stays until a release, a focus loss or a reset.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "../ui/UiTestSupport.h"
#include "platform/input/Input.h"

namespace korvex::test {
namespace {

class InputState : public UiFixture {
protected:
    // Bound when the fixture object is constructed, before SetUp, so the same Input has to serve
    // the whole test, even across Engine::Reset.
    Input& input = Input::Get();

    static SDL_Event MouseButton(bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        // Not SDL_TOUCH_MOUSEID, which SDL puts here on mouse events it makes out of touches.
        event.button.which = 0;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, with y growing downwards.
    // The touch device is the same for each event, so only the finger id tells fingers apart.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(bool down, SDL_Scancode key, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
};

TEST_F(InputState, APressReadsAsDownForOneFrameThenHeldThenUp) {
    input.InjectPointer(true, {10, 20});
    Frames(1);
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PressPosition(), glm::vec2(10, 20));
    Frames(1);
    EXPECT_FALSE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    input.InjectPointer(false, {30, 40});
    Frames(1);
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    Frames(1);
    EXPECT_FALSE(input.PointerUp());
}

TEST_F(InputState, APressAndReleaseBetweenTwoFramesReadAsBothEdgesInTheNextFrame) {
    input.InjectPointer(true, {10, 20});
    input.InjectPointer(false, {10, 20});
    // A tap shorter than a frame must not get lost, although the pointer is already up when the
    // frame reads it.
    Frames(1);
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputState, KeysHaveTheSameEdgesAndRepeatsDoNotPressAgain) {
    input.HandleEvent(Key(true, SDL_SCANCODE_SPACE));
    Frames(1);
    EXPECT_TRUE(input.KeyDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.KeyHeld(SDL_SCANCODE_SPACE));
    input.HandleEvent(Key(true, SDL_SCANCODE_SPACE, true));
    Frames(1);
    EXPECT_FALSE(input.KeyDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.KeyHeld(SDL_SCANCODE_SPACE));
    input.HandleEvent(Key(false, SDL_SCANCODE_SPACE));
    Frames(1);
    EXPECT_TRUE(input.KeyUp(SDL_SCANCODE_SPACE));
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_SPACE));
}

TEST_F(InputState, AGamepadButtonReadsAsDownForOneFrameAndLetsGoWithTheFocus) {
    input.InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, true);
    Frames(1);
    EXPECT_TRUE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_START));
    EXPECT_FALSE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_A));
    Frames(1);
    EXPECT_FALSE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_START)) << "held is not pressed again";
    // Without this the button would still count as held, and the second press would give no Down
    // edge.
    input.ReleaseAll();
    input.InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, true);
    Frames(1);
    EXPECT_TRUE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_START)) << "focus loss let it go";
    // Out-of-range buttons are ignored, not indexed.
    input.InjectGamepadButton(SDL_CONTROLLER_BUTTON_MAX, true);
    // This one is -1 and MAX is one past the last button, so both ends of the range are tried.
    input.InjectGamepadButton(SDL_CONTROLLER_BUTTON_INVALID, true);
    Frames(1);
    EXPECT_FALSE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_MAX));
    EXPECT_FALSE(input.GamepadButtonDown(SDL_CONTROLLER_BUTTON_INVALID));
}

TEST_F(InputState, MousePositionsBecomeDrawablePixelsFromTheBottomLeft) {
    input.SetDisplayMetrics({540, 960}, {1080, 1920});  // a high-density window: two pixels per point
    input.HandleEvent(MouseButton(true, 100, 60));
    Frames(1);
    EXPECT_TRUE(input.PointerDown());
    // Both axes scale by 1080 / 540 = 2, giving 200 across and 120 from the top; flipping y gives
    // 1920 - 120 = 1800.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 1800));
}

TEST_F(InputState, TheFirstFingerIsThePointerAndSdlsMouseCopiesOfTouchesAreIgnored) {
    input.SetDisplayMetrics({1080, 1920}, {1080, 1920});
    SDL_Event copy = MouseButton(true, 270, 1440);  // SDL sends its mouse copy ahead of the touch
    copy.button.which = SDL_TOUCH_MOUSEID;
    input.HandleEvent(copy);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger does not steer
    Frames(1);
    EXPECT_TRUE(input.PointerDown());
    // x is 0.25 * 1080 = 270, and y is flipped: (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(270, 480));
    // Lifting the finger that is not the pointer must not end the press; finger 7 still moves it.
    input.HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    input.HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Frames(1);
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 960));
    input.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Frames(1);
    EXPECT_TRUE(input.PointerUp());
}

TEST_F(InputState, LosingFocusLetsGoOfEverythingHeld) {
    input.HandleEvent(Key(true, SDL_SCANCODE_W));
    input.InjectPointer(true, {5, 5});
    input.InjectAxes({0, 1});
    Frames(1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Held state must end with Up edges in the next frame, so code that waits for a release still
    // gets one.
    input.HandleEvent(focus);
    Frames(1);
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_W));
    EXPECT_TRUE(input.KeyUp(SDL_SCANCODE_W));
    EXPECT_TRUE(input.PointerUp());
    EXPECT_EQ(input.GamepadStick(), glm::vec2(0, 0));
}

TEST_F(InputState, WheelNotchesAddUpWithinAFrameAndClearAfterIt) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    input.HandleEvent(wheel);
    input.HandleEvent(wheel);
    // A flipped wheel reports its sign reversed, so the third notch counts as -1: 1 + 1 - 1 = 1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleEvent(wheel);
    Frames(1);
    EXPECT_EQ(input.WheelDelta(), glm::vec2(0, 1));
    Frames(1);
    EXPECT_EQ(input.WheelDelta(), glm::vec2(0, 0));
}

TEST_F(InputState, ADeadZoneOutsideZeroToOneIsLoggedAndIgnored) {
    input.SetGamepadDeadzone(0.3f);
    input.SetGamepadDeadzone(1.5f);
    EXPECT_FLOAT_EQ(input.GamepadDeadzone(), 0.3f);
    // The valid 0.3 is accepted silently and stays in force; only 1.5 is reported.
    EXPECT_EQ(Log::Count("gamepad dead zone"), 1);
}

TEST_F(InputState, AnEngineResetForgetsTheHeldState) {
    input.InjectKey(SDL_SCANCODE_W, true);
    input.InjectPointer(true, {5, 5});
    Frames(1);
    // No release was injected, so the reset alone has to clear the key and the pointer.
    Engine::Reset();
    Frames(1);
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_W));
    EXPECT_FALSE(input.PointerHeld());
    // And it still reads new input after the reset.
    input.InjectPointer(true, {6, 6});
    Frames(1);
    EXPECT_TRUE(input.PointerDown());
}

}  // namespace
}  // namespace korvex::test
