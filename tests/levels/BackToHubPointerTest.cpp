/*
 * Checks the pointer that leads the player to an off-screen target, first as plain arithmetic and
 * then in a running scene. The first group calls static functions of BackToHubPointer with screen
 * points, so it needs no objects. The second builds a camera, a named target and a pointer, moves
 * the target, runs frames and reads back the rect's position, the arrow's rotation and whether the
 * parts are visible. The scene uses the same 1000 x 800 screen as most of the direct calls, so the
 * same limits return: x from 100 to 900, y from 100 to 700, and y from 300 upward while a banner
 * shows.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "levels/BackToHubPointer.h"
#include "platform/ads/AdService.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "retention/DormantVehicle.h"
#include "retention/InterstitialManager.h"

namespace korvex::test {
namespace {

// Pixels with y growing upward, so the centre is (500, 400) and the 100 pixel margins end at x =
// 900 and y = 700.
constexpr glm::vec2 kScreen{1000.0f, 800.0f};

TEST(BackToHubPointerEdges, ATargetWithinOneHundredPixelsOfAnEdgeIsOffScreen) {
    struct Case {
        glm::vec2 point;
        bool off;
    };
    // The margin line itself counts as off screen: x = 100 and x = 900 are off, while 101 and 899
    // are on. Changing either comparison from inclusive to strict breaks a case here.
    for (Case c :
         {Case{{100, 400}, true}, Case{{101, 400}, false}, Case{{500, 100}, true}, Case{{899, 699}, false},
          Case{{900, 400}, true}, Case{{500, 700}, true}, Case{{-30, 400}, true}})
        EXPECT_EQ(BackToHubPointer::IsOffScreen(c.point, kScreen), c.off) << c.point.x << ", " << c.point.y;
}

// The target is clamped on each axis by itself, so (-500, -500) lands in the corner at (100, 100).
// A banner raises only the lower y limit, from 100 to 300, which is why (500, 150) moves up with a
// banner and stays put without one.
TEST(BackToHubPointerEdges, ThePointerKeepsItsMarginsAndClearsTheBanner) {
    EXPECT_EQ(BackToHubPointer::PointerPosition({-500, -500}, kScreen, false), glm::vec2(100, 100));
    EXPECT_EQ(BackToHubPointer::PointerPosition({5000, 5000}, kScreen, false), glm::vec2(900, 700));
    EXPECT_EQ(BackToHubPointer::PointerPosition({500, 150}, kScreen, true), glm::vec2(500, 300));
    EXPECT_EQ(BackToHubPointer::PointerPosition({500, 150}, kScreen, false), glm::vec2(500, 150));
}

TEST(BackToHubPointerEdges, TheTopClearanceKeepsThePointerUnderTheHudWhereTheScreenHasRoom) {
    // 1280 x 720 at two thirds of a pixel per reference pixel, 500 reference pixels kept for the HUD.
    const glm::vec2 window{1280, 720};
    const float scale = 2.0f / 3.0f;
    // The clearance is in reference pixels and must be scaled before it is taken off the top: 500
    // * 2/3 is 333.3, which leaves y = 386.7 as the highest place.
    const glm::vec2 high = BackToHubPointer::PointerPosition({700, 900}, window, true, scale, 500.0f);
    EXPECT_NEAR(high.y, 720.0f - 500.0f * scale, 1e-3f);
    EXPECT_FLOAT_EQ(BackToHubPointer::PointerPosition({700, -50}, window, true, scale, 500.0f).y, 300.0f);
    // On 640 x 360 the band and the banner limit cross: the banner's limit wins.
    EXPECT_FLOAT_EQ(BackToHubPointer::PointerPosition({300, 900}, {640, 360}, true, 1.0f / 3.0f, 500.0f).y, 300.0f);
    EXPECT_EQ(BackToHubPointer::PointerPosition({5000, 5000}, kScreen, false, 1.0f, 0.0f), glm::vec2(900, 700))
        << "no clearance: the usual margin";
}

// The pointer is first clamped to the edge, then moved along that edge to where the edge crosses
// the circle. The side it already leans to is preferred, unless that crossing lies beyond the
// corner.
TEST(BackToHubPointerEdges, ThePointerSlidesAlongItsEdgeOutOfTheVehiclesCircle) {
    // 1000 x 800: x in 100..900, y in 100..700 without a banner.
    struct Case {
        const char* what;
        glm::vec2 target;
        ScreenClearZone clear;
        glm::vec2 expected;
    };
    // Right edge, leaning up: (1500, 420) clamps to (900, 420), 20 right of the circle's centre,
    // so y becomes 400 + sqrt(100² - 20²), about 498. On the top edge with radius 140 the right
    // crossing would be x = 948, past the limit of 900. Going round the corner would end at about
    // (900, 469), farther away than the left crossing at x = 752, so the left one wins. With
    // radius 1000 no point of the edge is free, and the end farthest from the centre is taken.
    const Case cases[] = {
        {"outside the circle: left alone", {1500, 400}, {{500, 400}, 200}, {900, 400}},
        {"right edge, leaning up: slides up", {1500, 420}, {{880, 400}, 100}, {900, 400 + std::sqrt(100.f * 100 - 20 * 20)}},
        {"right edge, leaning down: slides down", {1500, 380}, {{880, 400}, 100}, {900, 400 - std::sqrt(100.f * 100 - 20 * 20)}},
        {"bottom edge, leaning left: slides left", {450, -300}, {{500, 120}, 150}, {500 - std::sqrt(150.f * 150 - 20 * 20), 100}},
        {"top edge, no room on its side: round the nearer corner", {880, 1200}, {{850, 690}, 100}, {900, 690 - std::sqrt(100.f * 100 - 50 * 50)}},
        {"top edge, the corner farther: the other side", {880, 1200}, {{850, 600}, 140}, {850 - std::sqrt(140.f * 140 - 100 * 100), 700}},
        {"corner: slides along the side edge", {2000, 2000}, {{900, 700}, 50}, {900, 650}},
        {"the circle spans the edge: the farther end", {1500, 300}, {{880, 350}, 1000}, {900, 700}},
        {"no radius: nothing kept clear", {1500, 400}, {{900, 400}, 0}, {900, 400}},
    };
    for (const Case& c : cases) {
        // Scale 1 and clearance 0 leave the usual top limit of 700, so only the circle can move
        // the point.
        const glm::vec2 placed = BackToHubPointer::PointerPosition(c.target, kScreen, false, 1.0f, 0.0f, c.clear);
        EXPECT_NEAR(placed.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(placed.y, c.expected.y, 1e-3f) << c.what;
    }
}

// The four targets lie straight right, up, left and down from the screen's centre. Down must read
// 270 and not -90, so the result stays non-negative.
TEST(BackToHubPointerEdges, TheArrowAngleRunsCounterClockwiseFromScreenRight) {
    EXPECT_FLOAT_EQ(BackToHubPointer::ArrowAngle({2000, 400}, kScreen), 0.0f);
    EXPECT_FLOAT_EQ(BackToHubPointer::ArrowAngle({500, 2000}, kScreen), 90.0f);
    EXPECT_FLOAT_EQ(BackToHubPointer::ArrowAngle({-900, 400}, kScreen), 180.0f);
    EXPECT_FLOAT_EQ(BackToHubPointer::ArrowAngle({500, -900}, kScreen), 270.0f);
}

// A pointer wired by hand, with a camera at the origin. A target at x = 0, z = 10 is in the middle
// of the view, and one at x = 100, z = 10 is far off to the right.
class Pointer : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        AdService::Instance().Reset({});
        // Camera projection and UI placement must agree on the screen size, or the pixel positions
        // expected below would not match.
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(kScreen));
        UiSystem::Get().SetScreenSize(kScreen);
        // Looking along +z from the origin.
        GameObject::Create("Main Camera")->AddComponent<Camera>()->fieldOfView = 60.0f;
        target = GameObject::Create("Hub Pointer Target");
        BuildScope scope;
        GameObject* root = GameObject::Create("Pointer");
        pointerRect = root->AddComponent<UiRect>();
        pointerRect->Place(UiAnchor::BottomLeft, {0, 0}, {120, 120});
        GameObject* arrowObject = GameObject::Create("Arrow", &root->transform);
        extra = GameObject::Create("Distance", &root->transform);
        pointer = root->AddComponent<BackToHubPointer>();
        pointer->pointerRectTransform = pointerRect;
        pointer->arrow = arrowObject->AddComponent<UiRect>();
        pointer->arrowImage = arrowObject->AddComponent<UiImage>();
        pointer->homeImage = root->AddComponent<UiImage>();
        pointer->additionalImagesToDisable = {extra};
        pointer->inHubArea = &GameCells::Get().inHubArea;
        pointer->getTargetByName = true;
        // Must equal the name given to the target object above, because the pointer is told to
        // find its target by name.
        pointer->targetName = "Hub Pointer Target";
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // These sizes live in shared instances that outlast the fixture, so they are put back for
        // the tests that run next.
        Graphics::Get().SetHeadlessScreenSize({1280, 720});
        UiSystem::Get().SetScreenSize(UiSystem::kDefaultScreenSize);
    }
    bool Shown() const {
        return pointer->arrowEnabled && pointer->arrowImage->Enabled() && pointer->homeImage->Enabled() &&
               extra->ActiveSelf();
    }
    // Not the negation of Shown(): when only some of the parts are visible both return false, so a
    // pointer that is half switched off fails either check.
    bool Hidden() const {
        return !pointer->arrowEnabled && !pointer->arrowImage->Enabled() && !pointer->homeImage->Enabled() &&
               !extra->ActiveSelf();
    }
    float ArrowDegrees() const { return pointer->arrow->transform().LocalEulerAngles().z; }

    GameObject* target = nullptr;
    GameObject* extra = nullptr;
    UiRect* pointerRect = nullptr;
    BackToHubPointer* pointer = nullptr;
};

TEST_F(Pointer, HidesWhileTheTargetIsOnScreen) {
    target->transform.SetPosition({0, 0, 10});
    Frames(2);
    EXPECT_TRUE(Hidden());
}

TEST_F(Pointer, SitsAtTheEdgeTowardAnOffScreenTarget) {
    target->transform.SetPosition({100, 0, 10});
    Frames(2);
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(pointerRect->ScreenPosition().x, 900.0f, 0.5f);
    EXPECT_NEAR(pointerRect->ScreenPosition().y, 400.0f, 0.5f);
    EXPECT_NEAR(ArrowDegrees(), 0.0f, 0.01f);
}

TEST_F(Pointer, KeepsClearOfTheVehicleOnScreen) {
    target->transform.SetPosition({100, 0, 10});  // straight right: the pointer sits at (900, 400)
    DormantVehicle vehicle;
    // Close to the right edge and slightly below the line to the target, so the clamped pointer
    // falls inside the vehicle's circle and leans upward.
    const glm::vec3 world{5.5f, -0.3f, 10.0f};
    vehicle.object->transform.SetPosition(world);
    const glm::vec2 car(Camera::Main()->WorldToScreenPoint(world));
    ASSERT_GT(car.x, 850.0f) << "the vehicle sits by the right edge";
    Frames(2);
    ASSERT_TRUE(Shown());
    // The clearance is in reference units, while the positions compared below are in screen
    // pixels.
    const float radius = BackToHubPointer::kVehicleClearance * UiSystem::Get().ScaleFactorFor(pointerRect->gameObject());
    const glm::vec2 placed = pointerRect->ScreenPosition();
    EXPECT_NEAR(placed.x, 900.0f, 0.5f) << "still on the right edge";
    EXPECT_GT(placed.y, car.y) << "moved up, away from the vehicle below the target's line";
    EXPECT_GE(glm::distance(placed, car), radius - 0.5f);
}

TEST_F(Pointer, ATargetBehindTheCameraIsPointedAtOnItsOwnSide) {
    // A plain perspective divide by a negative depth mirrors the point, so this target on the left
    // would appear on the right.
    target->transform.SetPosition({-5, 0, -10});
    glm::vec3 projected = BackToHubPointer::ProjectTarget(*Camera::Main(), target->transform.Position());
    EXPECT_GT(projected.z, 0.0f) << "moved to just in front of the camera";
    EXPECT_LT(projected.x, 0.0f) << "still on the left";
    Frames(2);
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(ArrowDegrees(), 180.0f, 0.5f);
    EXPECT_NEAR(pointerRect->ScreenPosition().x, 100.0f, 0.5f);
}

TEST_F(Pointer, NeverSitsLowerThanThreeHundredPixelsWhileABannerIsUp) {
    InterstitialManager* ads = nullptr;
    {
        BuildScope scope;
        ads = GameObject::Create("Ads")->AddComponent<InterstitialManager>();
        ads->adsEnabled = &GameCells::Get().adsEnabled;
    }
    ASSERT_TRUE(ads->bannerUp);
    // Straight below the view, so the lower limit alone decides y: 300 with the banner, 100 once
    // it is hidden.
    target->transform.SetPosition({0, -100, 10});
    Frames(2);
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(pointerRect->ScreenPosition().y, 300.0f, 0.5f);
    ads->HideBanner();
    Frames();
    EXPECT_NEAR(pointerRect->ScreenPosition().y, 100.0f, 0.5f);
}

TEST_F(Pointer, HidesInTheHubUnlessToldThatTheHubDoesNotMatter) {
    target->transform.SetPosition({100, 0, 10});
    GameCells::Get().inHubArea.SetValue(true);
    Frames(2);
    EXPECT_TRUE(Hidden());
    // The target has not moved and the hub cell is still true, so this flag alone brings the
    // pointer back.
    pointer->doesntMatterIfInHub = true;
    Frames();
    EXPECT_TRUE(Shown());
}

TEST_F(Pointer, HidesWhenItBecomesInactive) {
    target->transform.SetPosition({100, 0, 10});
    Frames(2);
    ASSERT_TRUE(Shown());
    // No frame runs before the check, so disabling itself has to hide the parts; a disabled
    // component cannot rely on a later update.
    pointer->SetEnabled(false);
    EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace korvex::test
