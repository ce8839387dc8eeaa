/*
 * Covers small HUD pieces apart from the real HUD. The stack count and the label cover check are
 * static functions called with plain values, while the shape placement and the drive hint run as
 * components on bare objects and need frames to react.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapePlacement.h"
#include "platform/ui/UiSystem.h"
#include "ui/DriveHint.h"
#include "ui/FadeOverVehicle.h"
#include "ui/StackCountText.h"

namespace korvex::test {
namespace {

TEST(StackCountText, ShowsCountAgainstCapacityAndFullOnceNothingFits) {
    const struct {
        // A count at or above capacity reads FULL, so 81 of 80 does too. Zero capacity is the
        // exception: 0 of 0 stays a plain count.
        int count, capacity;
        const char* shown;
    } cases[] = {{0, 80, "0/80"}, {37, 80, "37/80"}, {79, 80, "79/80"}, {80, 80, "FULL"}, {81, 80, "FULL"},
                 {0, 0, "0/0"}};
    for (const auto& c : cases) EXPECT_EQ(StackCountText::Format(c.count, c.capacity), c.shown);
}

TEST(FadeOverVehicle, ALabelCoversTheVehicleOnlyWhenItsPointIsWithinTheGrownBounds) {
    const glm::vec2 low{100, 100}, high{300, 200};
    EXPECT_TRUE(FadeOverVehicle::Covers(low, high, {200, 150}, 0.0f));
    // The last argument widens the bounds on each side. The right edge at 300 grows to 330 and
    // takes in x 320, while a clearance of 10 reaches only 310. In the last case the top edge at
    // 200 grows to 230, short of y 260.
    EXPECT_TRUE(FadeOverVehicle::Covers(low, high, {320, 150}, 30.0f)) << "just beside, within the clearance";
    EXPECT_FALSE(FadeOverVehicle::Covers(low, high, {320, 150}, 10.0f));
    EXPECT_FALSE(FadeOverVehicle::Covers(low, high, {200, 260}, 30.0f));
}

class HudHelpers : public EngineFixture {};

TEST_F(HudHelpers, AShapePlacementFollowsTheWindowBetweenWideAndTall) {
    GameObject* element = GameObject::Create("Element");
    element->AddComponent<UiRect>();
    auto* shape = element->AddComponent<UiShapePlacement>();
    shape->landscape = {UiAnchor::Top, {0, -190}, {620, 58}};
    shape->portrait = {UiAnchor::Top, {0, -320}, {620, 58}};
    const UiRect& rect = *element->GetComponent<UiRect>();
    // The third window is wide again, so the placement must also switch back from portrait to
    // landscape.
    for (const auto& [window, y] : {std::pair{glm::vec2(1280, 720), -190.0f}, {glm::vec2(720, 1280), -320.0f},
                                    {glm::vec2(640, 360), -190.0f}}) {
        UiSystem::Get().SetScreenSize(window);
        Frames(1);
        EXPECT_EQ(rect.AnchoredPosition().y, y) << window.x << "x" << window.y;
    }
}

TEST_F(HudHelpers, TheDriveHintStaysUntilThePlayerFirstSteers) {
    GameObject* stick = GameObject::Create("Stick");
    stick->AddComponent<Joystick>();
    GameObject* hint = GameObject::Create("Hint");
    hint->AddComponent<DriveHint>();
    // Thirty frames without input show that time alone does not dismiss the hint.
    Frames(30);
    EXPECT_TRUE(hint->ActiveSelf()) << "standing still keeps the hint";
    Input::Get().InjectKey(SDL_SCANCODE_W, true);
    Frames(2);
    Input::Get().InjectKey(SDL_SCANCODE_W, false);
    // The hint is checked after the key is up, so it must stay hidden once steering has stopped.
    Frames(2);
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
