/*
 * Keys, pointer drags and gamepad axes are fed in, and the deflection that a Joystick component
 * makes of them is compared with tables of expected axes. Each source yields a vector no longer
 * than 1, and the longest one steers. Input becomes visible to the stick when a frame runs, so the
 * helpers inject first and step afterwards. Keys and axes stay as injected until changed, so a
 * test must release them before it expects the stick to rest.
 */
#include <gmock/gmock.h>

#include <vector>

#include "../ui/UiTestSupport.h"
#include "platform/Time.h"
#include "platform/input/Joystick.h"
#include "platform/ui/UiButton.h"

namespace korvex::test {
namespace {

class JoystickInput : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        joystick = GameObject::Create("joystick")->AddComponent<Joystick>();
        // Fixes the scale for the drag tests: 80 reference pixels are 80 / 160 = 0.5 of full
        // deflection.
        joystick->radius = 160.0f;
    }
    void Hold(std::initializer_list<SDL_Scancode> keys) {
        for (SDL_Scancode key : keys) Input::Get().InjectKey(key, true);
        Frames(1);
    }
    void LetGo(std::initializer_list<SDL_Scancode> keys) {
        for (SDL_Scancode key : keys) Input::Get().InjectKey(key, false);
        Frames(1);
    }
    // The tolerance absorbs float rounding in the normalised diagonals.
    void ExpectAxes(const glm::vec2& expected) const {
        EXPECT_NEAR(joystick->Horizontal(), expected.x, 1e-4f);
        EXPECT_NEAR(joystick->Vertical(), expected.y, 1e-4f);
    }
    static constexpr glm::vec2 kStart{300, 700};
    Joystick* joystick = nullptr;
};

struct KeyCase {
    const char* name;
    std::vector<SDL_Scancode> keys;
    glm::vec2 axes;
};

// Two perpendicular keys add up to (1, 1), which is 1.414 long, and dividing by that length gives
// 0.7071 on each axis. Keys for the same direction count as one, so W with the up arrow stays at
// 1.
TEST_F(JoystickInput, KeysSteerInEightDirectionsWithDiagonalsNormalised) {
    constexpr float d = 0.70710678f;
    const KeyCase cases[] = {
        {"W", {SDL_SCANCODE_W}, {0, 1}},
        {"S", {SDL_SCANCODE_S}, {0, -1}},
        {"A", {SDL_SCANCODE_A}, {-1, 0}},
        {"D", {SDL_SCANCODE_D}, {1, 0}},
        {"W+D", {SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
        {"S+A", {SDL_SCANCODE_S, SDL_SCANCODE_A}, {-d, -d}},
        {"up arrow", {SDL_SCANCODE_UP}, {0, 1}},
        {"left and down arrows", {SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN}, {-d, -d}},
        {"opposites cancel", {SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
        {"W and the up arrow count once", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, {0, 1}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (SDL_Scancode key : c.keys) Input::Get().InjectKey(key, true);
        Frames(1);
        ExpectAxes(c.axes);
        // Keys left down would add to those of the next case.
        for (SDL_Scancode key : c.keys) Input::Get().InjectKey(key, false);
        Frames(1);
        ExpectAxes({0, 0});
    }
}

struct DragCase {
    const char* name;
    glm::vec2 drag;  // reference pixels from the press point
    glm::vec2 axes;
};

// The drag is divided by the radius and shortened only if it is longer than 1. (48, -64) / 160 is
// (0.3, -0.4) with length 0.5 and stays, while (400, 400) / 160 is (2.5, 2.5) and comes back to
// the circle at 0.7071 each.
TEST_F(JoystickInput, ADragFromThePressPointOverTheRadiusIsTheDeflectionKeptInTheUnitCircle) {
    constexpr float d = 0.70710678f;
    const DragCase cases[] = {
        {"half the radius right", {80, 0}, {0.5f, 0}},
        {"half the radius up", {0, 80}, {0, 0.5f}},
        {"a quarter left", {-40, 0}, {-0.25f, 0}},
        {"beyond the radius clamps", {400, 0}, {1, 0}},
        {"a long diagonal stays on the circle", {400, 400}, {d, d}},
        {"a short diagonal is left alone", {48, -64}, {0.3f, -0.4f}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(kStart);
        MoveTo(kStart + c.drag);
        ExpectAxes(c.axes);
        EXPECT_LE(glm::length(joystick->Direction()), 1.0f + 1e-5f);
        Release(kStart + c.drag);
        ExpectAxes({0, 0});
        EXPECT_FALSE(joystick->IsDragging());
    }
}

TEST_F(JoystickInput, TheRadiusIsInReferencePixelsSoASmallerWindowNeedsAShorterDrag) {
    UiSystem::Get().SetScreenSize({540, 960});
    Press({100, 100});
    MoveTo({140, 100});  // 40 screen pixels are 80 reference pixels here
    // 80 reference pixels over the radius of 160 make 0.5.
    ExpectAxes({0.5f, 0});
}

TEST_F(JoystickInput, TheStickFloatsToWhereverThePressGoesDown) {
    Press({100, 100});
    EXPECT_TRUE(joystick->IsDragging());
    EXPECT_EQ(joystick->DragOrigin(), glm::vec2(100, 100));
    // A press alone gives no deflection, because the origin is the press point itself.
    ExpectAxes({0, 0});
    Release({100, 100});
    Press({900, 1500});
    MoveTo({900, 1580});
    EXPECT_EQ(joystick->DragOrigin(), glm::vec2(900, 1500));
    ExpectAxes({0, 0.5f});
}

struct PadCase {
    const char* name;
    glm::vec2 raw;
    glm::vec2 axes;
};

TEST_F(JoystickInput, TheGamepadStickSteersWithItsDeadZoneTakenOut) {
    Input::Get().SetGamepadDeadzone(0.2f);
    constexpr float d = 0.70710678f;
    const PadCase cases[] = {
        {"inside the dead zone", {0.1f, 0.1f}, {0, 0}},
        {"just past it", {0.6f, 0}, {0.5f, 0}},
        {"full left", {-1, 0}, {-1, 0}},
        {"pulled back", {0, -1}, {0, -1}},
        {"a square corner is brought onto the circle", {1, 1}, {d, d}},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the axes of the case before, so no release is needed in between.
        Input::Get().InjectAxes(c.raw);
        Frames(1);
        ExpectAxes(c.axes);
    }
    Input::Get().InjectAxes({0, 0});
    Frames(1);
    ExpectAxes({0, 0});
}

TEST_F(JoystickInput, TheStrongestSourceWins) {
    Hold({SDL_SCANCODE_D});
    Press(kStart);
    MoveTo(kStart + glm::vec2(0, -120));  // 0.75 down, weaker than the key
    ExpectAxes({1, 0});
    MoveTo(kStart + glm::vec2(-400, 0));  // full left ties the key: the finger wins
    ExpectAxes({-1, 0});
    // Set before the release, so the pad already competes in the frame where the finger lets go. A
    // full push keeps length 1 whatever the dead zone is.
    Input::Get().InjectAxes({0, 1});
    Release(kStart);
    ExpectAxes({1, 0});  // key and pad tie: the key
    LetGo({SDL_SCANCODE_D});
    ExpectAxes({0, 1});
}

TEST_F(JoystickInput, APressOnAButtonDoesNotMoveTheStick) {
    GameObject* buttonObject = Element("button", nullptr, UiAnchor::Center, {0, 0}, {300, 300});
    buttonObject->AddComponent<UiButton>();
    Press({540, 960});
    // The button reaches 150 pixels from its centre, so 400 is well outside it. The press belongs
    // to whatever it went down on until it is released.
    MoveTo({540 + 400, 960});  // dragging off the button does not start the stick either
    EXPECT_FALSE(joystick->IsDragging());
    ExpectAxes({0, 0});
    Release({540 + 400, 960});
    Press(kStart);
    MoveTo(kStart + glm::vec2(80, 0));
    ExpectAxes({0.5f, 0});
}

TEST_F(JoystickInput, WithATouchAreaOnlyPressesInsideItStartTheStick) {
    // The area is a strip 800 high along the bottom edge, so y = 1500 is above it and y = 400
    // inside.
    joystick->gameObject().AddComponent<UiRect>()->Place(UiAnchor::BottomStretch, {0, 0}, {0, 800});
    Press({540, 1500});
    EXPECT_FALSE(joystick->IsDragging());
    Release({540, 1500});
    Press({540, 400});
    EXPECT_TRUE(joystick->IsDragging());
}

/// Reads the stick in the physics step, as the driving controller does.
class StepReader : public Component {
public:
    explicit StepReader(Joystick* stick) : stick(stick) {}
    void FixedUpdate() override { seen.push_back(stick->Horizontal()); }
    Joystick* stick;
    std::vector<float> seen;
};

TEST_F(JoystickInput, ThePhysicsStepOfTheFrameThatReadsAKeySeesItsDeflection) {
    auto* reader = GameObject::Create("reader")->AddComponent<StepReader>(joystick);
    Frames(3);
    // Drops the readings from before the key press, so the checks below see only the frame under
    // test.
    reader->seen.clear();
    Input::Get().InjectKey(SDL_SCANCODE_D, true);
    // A frame as long as one fixed step leaves time for a physics step, which must find the key
    // already turned into axes. The ASSERT keeps back() off an empty vector.
    Engine::Get().RunFrame(Time::FixedDeltaTime());
    ASSERT_FALSE(reader->seen.empty());
    EXPECT_FLOAT_EQ(reader->seen.back(), 1.0f);
}

TEST_F(JoystickInput, SwitchingTheStickOffDropsItsDeflection) {
    Press(kStart);
    MoveTo(kStart + glm::vec2(80, 0));
    // The press is still down and no frame runs before the check, so switching off must itself
    // clear the drag and the axes.
    joystick->gameObject().SetActive(false);
    ExpectAxes({0, 0});
    EXPECT_FALSE(joystick->IsDragging());
}

TEST_F(JoystickInput, ABadRadiusIsLoggedAndReplaced) {
    GameObject* object = GameObject::Create("bad stick");
    // The radius is checked when the object is switched on, so it has to be off while the bad
    // value is set. A radius of 0 could not serve as the divisor of a drag.
    object->SetActive(false);
    auto* stick = object->AddComponent<Joystick>();
    stick->radius = 0.0f;
    object->SetActive(true);
    EXPECT_GT(stick->radius, 0.0f);
    EXPECT_TRUE(Log::Contains("radius must be above 0"));
}

}  // namespace
}  // namespace korvex::test
