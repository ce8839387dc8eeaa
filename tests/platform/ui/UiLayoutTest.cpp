/*
 * Checks the numbers the interface layout produces, from the canvas scale for a window size to the
 * screen rectangles of nested, turned, projected and fitted elements. Most tests build elements
 * through the fixture at 1080x1920, where one layout unit is one pixel, then change the window,
 * transform or canvas and compare the resulting screen bounds. Screen coordinates start at the
 * bottom left with y pointing up, so an inset from the top edge is a negative y. Expected values
 * are worked out by hand and written as literals, so a change to an anchor or pivot rule shows up
 * as shifted corners.
 */
#include <gmock/gmock.h>

#include <optional>

#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFitInParent.h"
#include "platform/ui/UiScreen.h"

namespace korvex::test {
namespace {

// Compares the lower-left and upper-right screen corners, with a thousandth of a pixel allowed for
// float rounding.
void ExpectBounds(const UiFrame& frame, const glm::vec2& low, const glm::vec2& high) {
    glm::vec2 lo, hi;
    frame.ScreenBounds(lo, hi);
    EXPECT_NEAR(lo.x, low.x, 1e-3f);
    EXPECT_NEAR(lo.y, low.y, 1e-3f);
    EXPECT_NEAR(hi.x, high.x, 1e-3f);
    EXPECT_NEAR(hi.y, high.y, 1e-3f);
}

struct ScaleCase {
    glm::vec2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleBlendsTheWidthAndHeightRatiosByTheMatchWeight) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},     // the reference itself
        {{540, 960}, 0.5f, 0.5f},       // a half-size phone
        {{2160, 3840}, 0.5f, 2.0f},     // a dense phone
        {{1920, 1080}, 0.5f, 1.0f},     // a landscape desktop: the two ratios cancel out
        {{1080, 960}, 0.5f, 0.70711f},  // geometric mean of 1 and 0.5
        {{1080, 960}, 0.0f, 1.0f},      // width only
        {{1080, 960}, 1.0f, 0.5f},      // height only
    };
    for (const ScaleCase& c : cases) {
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

// Both ratios are 0 here, so the plain formula would give 0. The test asks only for a positive
// scale, not for a particular one.
TEST(CanvasScalerTest, AZeroSizedWindowStillGivesAPositiveScale) {
    CanvasScaler scaler;
    EXPECT_GT(scaler.ScaleFactor({0.0f, 0.0f}), 0.0f);
}

class UiLayout : public UiFixture {};

// For anchors that lie apart, `size` is added to the anchor span instead of being the size itself.
// Stretch with -40 gives 1080 - 40 = 1040 wide, a margin of 20 on each side; the raised bottom
// strip is 1080 - 100 = 980 wide and runs from 50 to 1030.
struct AnchorCase {
    const char* name;
    UiAnchor anchor;
    glm::vec2 position, size;
    glm::vec2 low, high;  // expected screen bounds at the reference size
};

TEST_F(UiLayout, AnchorPresetsPlaceTheRectangleOnTheScreen) {
    const AnchorCase cases[] = {
        {"centre", UiAnchor::Center, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        {"top left, inset", UiAnchor::TopLeft, {20, -30}, {100, 50}, {20, 1840}, {120, 1890}},
        {"bottom right, inset", UiAnchor::BottomRight, {-10, 10}, {100, 100}, {970, 10}, {1070, 110}},
        {"top edge", UiAnchor::Top, {0, 0}, {300, 80}, {390, 1840}, {690, 1920}},
        {"stretched with a margin", UiAnchor::Stretch, {0, 0}, {-40, -40}, {20, 20}, {1060, 1900}},
        {"top strip", UiAnchor::TopStretch, {0, 0}, {0, 200}, {0, 1720}, {1080, 1920}},
        {"bottom strip, raised", UiAnchor::BottomStretch, {0, 50}, {-100, 120}, {50, 50}, {1030, 170}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A null parent lays the element out against the whole screen, so the elements left over
        // from earlier cases do not affect this one.
        GameObject* object = Element(c.name, nullptr, c.anchor, c.position, c.size);
        ExpectBounds(Rect(object)->Frame(), c.low, c.high);
    }
}

TEST_F(UiLayout, AnchorsApartStretchTheRectangleOverTheirSpanOfTheParent) {
    GameObject* object = Element("half", nullptr, UiAnchor::Center, {0, 0}, {0, 0});
    UiRect* rect = Rect(object);
    // The span is 0.25 * 1080 = 270 to 0.75 * 1080 = 810 across and 0 to 0.5 * 1920 = 960 up. With
    // zero position and zero size the rectangle is exactly that span.
    rect->SetAnchors({0.25f, 0.0f}, {0.75f, 0.5f});
    rect->SetPivot({0.0f, 0.0f});
    ExpectBounds(rect->Frame(), {270, 0}, {810, 960});
}

TEST_F(UiLayout, AChildLaysOutInItsParentsRectangle) {
    // The panel is centred on (640, 960), so it covers 440 to 840 across and 760 to 1160 up. The
    // badge starts 10 in from its lower-left corner, at (450, 770).
    GameObject* panel = Element("panel", nullptr, UiAnchor::Center, {100, 0}, {400, 400});
    GameObject* badge = Element("badge", &panel->transform, UiAnchor::BottomLeft, {10, 10}, {50, 50});
    ExpectBounds(Rect(badge)->Frame(), {450, 770}, {500, 820});
    // An object without a UiRect in between passes its parent's rectangle through.
    GameObject* group = GameObject::Create("group", &panel->transform);
    GameObject* corner = Element("corner", &group->transform, UiAnchor::TopRight, {0, 0}, {20, 20});
    ExpectBounds(Rect(corner)->Frame(), {820, 1140}, {840, 1160});
}

TEST_F(UiLayout, TheCanvasScalerKeepsTheLayoutProportionalAtAHalfSizeWindow) {
    GameObject* corner = Element("corner", nullptr, UiAnchor::TopLeft, {20, -30}, {100, 50});
    // The element already exists when the window shrinks, so its frame has to follow the current
    // size. Both ratios are 0.5, which halves the reference bounds: 20 becomes 10 and 1890 becomes
    // 945.
    UiSystem::Get().SetScreenSize({540, 960});
    ExpectBounds(Rect(corner)->Frame(), {10, 920}, {60, 945});
}

// The scale stays 1 at 1920x1080, so sizes are unchanged and only the anchor points move: the
// right edge ends at 1920 - 10 = 1910, and both elements are centred on 540 in height.
TEST_F(UiLayout, OnALandscapeDesktopWindowEdgeAnchoredElementsFollowTheEdges) {
    GameObject* right = Element("right", nullptr, UiAnchor::Right, {-10, 0}, {100, 100});
    GameObject* middle = Element("middle", nullptr, UiAnchor::Center, {0, 0}, {100, 100});
    UiSystem::Get().SetScreenSize({1920, 1080});
    ExpectBounds(Rect(right)->Frame(), {1810, 490}, {1910, 590});
    ExpectBounds(Rect(middle)->Frame(), {910, 490}, {1010, 590});
}

// The bar reaches 100 to each side of its pivot but only 10 up and down, so a point 90 away tells
// which way the long side lies.
TEST_F(UiLayout, TheTransformsRotationAndScaleTurnAndGrowTheRectangleAroundItsPivot) {
    GameObject* bar = Element("bar", nullptr, UiAnchor::Center, {0, 0}, {200, 20});
    const glm::vec2 center(540, 960);
    EXPECT_TRUE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(90, 0)));
    EXPECT_FALSE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(0, 90)));

    bar->transform.SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(90, 0)));
    EXPECT_TRUE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(0, 90)));

    // The turn is undone first so that the scale is tested alone. Doubled, the bar reaches 200 to
    // each side: 190 is inside and 210 is outside.
    bar->transform.SetLocalEulerAngles({0, 0, 0});
    bar->transform.SetLocalScale({2, 2, 1});
    EXPECT_TRUE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(190, 0)));
    EXPECT_FALSE(Rect(bar)->ContainsScreenPoint(center + glm::vec2(210, 0)));
}

// The dial's top-right corner is (100, 100) away from its centre (540, 960). A quarter turn makes
// that (-100, 100), which is (440, 1060) on screen, where the mark's pivot sits.
TEST_F(UiLayout, AChildTurnsWithItsRotatedParent) {
    GameObject* dial = Element("dial", nullptr, UiAnchor::Center, {0, 0}, {200, 200});
    GameObject* mark = Element("mark", &dial->transform, UiAnchor::TopRight, {0, 0}, {20, 20});
    dial->transform.SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: the top-right corner goes top-left
    EXPECT_NEAR(Rect(mark)->ScreenPosition().x, 440.0f, 1e-3f);
    EXPECT_NEAR(Rect(mark)->ScreenPosition().y, 1060.0f, 1e-3f);
}

TEST_F(UiLayout, SettingTheScreenPositionPutsThePivotThereUnderScaledAndTurnedParents) {
    UiSystem::Get().SetScreenSize({540, 960});
    GameObject* panel = Element("panel", nullptr, UiAnchor::TopLeft, {100, -200}, {300, 300});
    panel->transform.SetLocalEulerAngles({0, 0, 30});
    GameObject* pointer = Element("pointer", &panel->transform, UiAnchor::Center, {5, 5}, {40, 40});
    // The setter has to undo the canvas scale of 0.5 and the parent's 30 degree turn to find the
    // local position. Reading the position back in screen pixels shows that the two directions
    // agree.
    Rect(pointer)->SetScreenPosition({100, 200});
    EXPECT_NEAR(Rect(pointer)->ScreenPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(Rect(pointer)->ScreenPosition().y, 200.0f, 1e-3f);
}

// A reference of 540x960 on a 1080x1920 screen gives a scale of 2, so the box of 100 covers 200
// pixels. Had the canvas's own small centred rectangle been used, the box would start near the
// middle of the screen instead of at the origin.
TEST_F(UiLayout, AScreenCanvasUsesItsOwnScalerAndIgnoresItsOwnRect) {
    GameObject* canvasObject = GameObject::Create("canvas");
    auto* canvas = canvasObject->AddComponent<UiCanvas>();
    canvas->scaler.referenceResolution = {540, 960};  // this canvas is authored at half size
    canvasObject->AddComponent<UiRect>()->Place(UiAnchor::Center, {0, 0}, {10, 10});
    GameObject* box = Element("box", &canvasObject->transform, UiAnchor::BottomLeft, {0, 0}, {100, 100});
    ExpectBounds(Rect(box)->Frame(), {0, 0}, {200, 200});
}

TEST_F(UiLayout, AWorldCanvasHangsOnTheProjectionOfItsObjectAndVanishesBehindTheCamera) {
    UiSystem::Get().SetWorldToScreen([](const glm::vec3& p) -> std::optional<glm::vec2> {
        if (p.z < 0.0f) return std::nullopt;
        return glm::vec2(500.0f + 10.0f * p.x, 500.0f + 10.0f * p.y);
    });
    GameObject* tag = GameObject::Create("price tag");
    tag->transform.SetPosition({1, 2, 5});
    auto* canvas = tag->AddComponent<UiCanvas>();
    canvas->mode = UiCanvas::Mode::World;
    canvas->worldSize = {100, 50};
    GameObject* bar = Element("bar", &tag->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    // The object at (1, 2, 5) projects to (510, 520), and the 100x50 canvas is centred there. The
    // stretched bar fills it.
    ExpectBounds(Rect(bar)->Frame(), {460, 495}, {560, 545});

    // Only z changes, so the point tested next would still be the bar's centre if the depth were
    // ignored.
    tag->transform.SetPosition({1, 2, -5});
    EXPECT_FALSE(Rect(bar)->ContainsScreenPoint({510, 520}));
}

TEST_F(UiLayout, AScreenScalingInGrowsItsSubtreeAroundItsPivot) {
    GameObject* panel = Element("panel", nullptr, UiAnchor::Center, {0, 0}, {400, 400});
    auto* screen = panel->AddComponent<UiScreen>();
    screen->transition = UiScreen::Transition::Scale;
    screen->hiddenScale = 0.5f;
    GameObject* child = Element("child", &panel->transform, UiAnchor::TopRight, {0, 0}, {10, 10});
    // Just activated: the panel starts at half size.
    EXPECT_NEAR(Rect(child)->ScreenPosition().x, 640.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(Rect(child)->ScreenPosition().x, 740.0f, 1e-3f);
}

TEST_F(UiLayout, TheInterfaceScaleMultipliesEveryCanvasAndStaysInItsRange) {
    UiSystem& ui = UiSystem::Get();
    BuildScope build;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UiCanvas>();
    GameObject* box = Element("Box", &canvas->transform, UiAnchor::Center, {0, 0}, {100, 100});
    // Requests are limited to 0.75 to 1.5. NaN needs its own handling, because comparisons with it
    // are false and an ordinary clamp would let it through; it becomes 1.
    const struct {
        float asked;
        float kept;
    } cases[] = {{1.5f, 1.5f}, {0.75f, 0.75f}, {3.0f, 1.5f}, {0.1f, 0.75f}, {std::nanf(""), 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        ui.SetInterfaceScale(c.asked);
        EXPECT_FLOAT_EQ(ui.InterfaceScale(), c.kept);
        EXPECT_FLOAT_EQ(ui.ScaleFactor(), c.kept);
        EXPECT_FLOAT_EQ(ui.ScaleFactorFor(*box), c.kept);
        // The box grows around its centre: at 1.5 its half size is 75, giving 465 to 615 across.
        ExpectBounds(ui.FrameOf(*box), glm::vec2(540, 960) - 50.0f * c.kept, glm::vec2(540, 960) + 50.0f * c.kept);
    }
}

// The card's pivot is at (500, 350) and it needs 300 above and below it. The padding of 50 leaves
// 300 below, but there is only 150 above, so the factor is 150 / 300 = 0.5 and the card becomes
// 400x300.
TEST_F(UiLayout, AFittedElementShrinksAroundItsPivotIntoItsParentLessThePaddingAndNeverGrows) {
    GameObject* card = nullptr;
    GameObject* child = nullptr;
    {
        BuildScope build;
        GameObject* parent = Element("Parent", nullptr, UiAnchor::BottomLeft, {0, 0}, {1000, 500});
        card = Element("Card", &parent->transform, UiAnchor::Center, {0, 100}, {800, 600});
        child = Element("Child", &card->transform, UiAnchor::TopRight, {0, 0}, {100, 100});
        card->AddComponent<UiFitInParent>()->paddingLow = {0, 50};
    }
    // The pivot sits at 350 high; the room above it is 150, below it 300: the top side rules.
    ExpectBounds(UiSystem::Get().FrameOf(*card), {300, 200}, {700, 500});
    glm::vec2 low, high;
    UiSystem::Get().FrameOf(*child).ScreenBounds(low, high);
    EXPECT_NEAR(low.x, 650.0f, 1e-3f) << "children shrink with it";
    EXPECT_NEAR(high.x, 700.0f, 1e-3f);
    EXPECT_NEAR(high.y, 500.0f, 1e-3f);
    // A 100x100 card needs only 50 on each side, so it fits and keeps its full size; the factor
    // stops at 1. The new size counts at the next query, without a frame in between.
    Rect(card)->SetSizeDelta({100, 100});
    ExpectBounds(UiSystem::Get().FrameOf(*card), {450, 300}, {550, 400});
}

}  // namespace
}  // namespace korvex::test
