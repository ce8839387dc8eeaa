/*
 * Draws interface elements through a headless ImGui context and checks the vertices that land in
 * its draw lists. Elements get distinct pure colours, and helpers gather the vertices of one
 * colour into a box, so position and size can be compared with the layout. Layout and pointer
 * positions count y up from the bottom while ImGui counts it down from the top, hence the many
 * 1920 - y. Draw has to run before a list is read, and again after a change.
 */
#include <gmock/gmock.h>

#include <optional>

#include "UiTestSupport.h"
#include "platform/input/Joystick.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiHeadlessContext.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/WorldLabel.h"

namespace korvex::test {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};
constexpr float kFringe = 1.0f;  // display pixels of anti-aliasing slack

/// Draws with a headless ImGui context sized like the interface's screen.
class UiDrawing : public UiFixture {
protected:
    void Draw() { context.DrawFrame(); }
    // ImGui draws its background list behind its windows and the foreground list in front of them;
    // the interface's layers map to these two.
    static const ImDrawList* Back() { return ImGui::GetBackgroundDrawList(); }
    static const ImDrawList* Front() { return ImGui::GetForegroundDrawList(); }
    UiHeadlessContext context{{1080.0f, 1920.0f}};
};

// Red marks the filled part and blue the background, so a test can measure them apart.
FillImage* Bar(GameObject* object, FillImage::Method method, float amount) {
    auto* fill = object->AddComponent<FillImage>();
    fill->method = method;
    fill->SetColor(kRed);
    fill->backgroundColor = kBlue;
    fill->SetFillAmount(amount);
    return fill;
}

// A quarter of 400 pixels is 100, so the red part runs from x = 100 to 200 while the background
// keeps the full width.
TEST_F(UiDrawing, AHorizontalFillCoversItsShareOfTheBarFromTheLeft) {
    // Bottom-left corner at (100, 100) screen pixels: display y = 1920 - 200 .. 1920 - 100.
    Bar(Element("bar", nullptr, UiAnchor::BottomLeft, {100, 100}, {400, 100}), FillImage::Method::Horizontal,
        0.25f);
    Draw();
    const VertexBox fill = VerticesOf(Back(), kRed);
    const VertexBox background = VerticesOf(Back(), kBlue);
    EXPECT_NEAR(fill.low.x, 100.0f, kFringe);
    EXPECT_NEAR(fill.high.x, 200.0f, kFringe);
    EXPECT_NEAR(fill.low.y, 1720.0f, kFringe);
    EXPECT_NEAR(fill.high.y, 1820.0f, kFringe);
    EXPECT_NEAR(background.Size().x, 400.0f, kFringe);
}

TEST_F(UiDrawing, AVerticalFillFromTheEndGrowsDownFromTheTop) {
    FillImage* fill = Bar(Element("gauge", nullptr, UiAnchor::BottomLeft, {0, 0}, {50, 200}),
                          FillImage::Method::Vertical, 0.5f);
    // The gauge covers display y 1720 to 1920. Half of 200 is 100, and filling from the far end
    // puts it at 1720 to 1820 instead of 1820 to 1920.
    fill->fillFromEnd = true;
    Draw();
    const VertexBox box = VerticesOf(Back(), kRed);
    EXPECT_NEAR(box.low.y, 1720.0f, kFringe);  // the top of the gauge
    EXPECT_NEAR(box.high.y, 1820.0f, kFringe);
}

TEST_F(UiDrawing, ARadialFillOfAQuarterClockwiseFromTheTopCoversTheUpperRightQuadrant) {
    // A radius of 100 about (540, 960) bounds the quarter by x 540 to 640 and, since up means
    // smaller display y, by y 860 to 960.
    Bar(Element("clock", nullptr, UiAnchor::Center, {0, 0}, {200, 200}), FillImage::Method::Radial360, 0.25f);
    Draw();
    const VertexBox box = VerticesOf(Back(), kRed);
    ASSERT_GT(box.count, 0);
    EXPECT_NEAR(box.low.x, 540.0f, kFringe);
    EXPECT_NEAR(box.high.x, 640.0f, kFringe);
    EXPECT_NEAR(box.low.y, 860.0f, kFringe);
    EXPECT_NEAR(box.high.y, 960.0f, kFringe);
}

TEST_F(UiDrawing, AnEmptyFillDrawsOnlyItsBackground) {
    Bar(Element("bar", nullptr, UiAnchor::Center, {0, 0}, {400, 100}), FillImage::Method::Horizontal, 0.0f);
    Draw();
    EXPECT_EQ(VerticesOf(Back(), kRed).count, 0);
    EXPECT_GT(VerticesOf(Back(), kBlue).count, 0);
}

TEST_F(UiDrawing, AFillAmountThatIsNotANumberShowsEmptyAndIsLogged) {
    FillImage* fill = Bar(Element("bar", nullptr, UiAnchor::Center, {0, 0}, {400, 100}),
                          FillImage::Method::Horizontal, 0.5f);
    // Ordered comparisons with NaN are false, so a plain clamp to 0..1 could let it through; it
    // has to end up as 0. A finite value such as 3 is clamped to 1.
    fill->SetFillAmount(std::nanf(""));
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_TRUE(Log::Contains("FillImage on 'bar': fill amount is not a number"));
    fill->SetFillAmount(3.0f);
    EXPECT_EQ(fill->FillAmount(), 1.0f);
}

TEST_F(UiDrawing, ALabelsTextSitsCentredInItsRectangleAndItsOutlineAroundIt) {
    auto* label = Element("title", nullptr, UiAnchor::Center, {0, 0}, {800, 200})->AddComponent<TextLabel>();
    label->SetText("KORVEX");
    label->fontSize = 96.0f;
    label->SetColor(kGreen);
    label->outlineColor = kBlue;
    label->outlineWidth = 4.0f;
    Draw();
    const VertexBox text = VerticesOf(Back(), kGreen);
    const VertexBox outline = VerticesOf(Back(), kBlue);
    ASSERT_GT(text.count, 0);
    EXPECT_NEAR(text.Center().x, 540.0f, 4.0f);
    EXPECT_NEAR(text.Center().y, 960.0f, 10.0f);
    EXPECT_GT(outline.Size().x, text.Size().x);
    // The outline is the text drawn in eight copies around it, so it has eight times the vertices.
    EXPECT_EQ(outline.count, 8 * text.count);
}

TEST_F(UiDrawing, TextScalesWithTheWindow) {
    auto* label = Element("title", nullptr, UiAnchor::Center, {0, 0}, {800, 200})->AddComponent<TextLabel>();
    label->SetText("KORVEX");
    label->SetColor(kGreen);
    Draw();
    const float fullWidth = VerticesOf(Back(), kGreen).Size().x;
    // Both sizes change together, which keeps one pixel per display point, so the halved width
    // comes from the layout scale alone.
    UiSystem::Get().SetScreenSize({540, 960});
    context.SetDisplaySize({540, 960});
    Draw();
    EXPECT_NEAR(VerticesOf(Back(), kGreen).Size().x, 0.5f * fullWidth, 2.0f);
}

TEST_F(UiDrawing, OnAHighDensityDisplayTheLayoutInPixelsIsDrawnInImGuisPoints) {
    UiSystem::Get().SetScreenSize({1080, 1920});
    // Two pixels per point: the box from x = 100 to 300 becomes 50 to 150, and its lower edge, 100
    // pixels up, lies at 960 - 50 = 910.
    context.SetDisplaySize({540, 960});  // ImGui works in window points, two pixels each
    auto* image =
        Element("box", nullptr, UiAnchor::BottomLeft, {100, 100}, {200, 200})->AddComponent<UiImage>();
    image->SetColor(kRed);
    Draw();
    const VertexBox box = VerticesOf(Back(), kRed);
    EXPECT_NEAR(box.low.x, 50.0f, kFringe);
    EXPECT_NEAR(box.high.x, 150.0f, kFringe);
    EXPECT_NEAR(box.high.y, 910.0f, kFringe);
}

TEST_F(UiDrawing, TurningAnElementCounterClockwiseSwingsItAroundItsPivot) {
    // A needle hanging right of its pivot at the screen centre.
    GameObject* needle = Element("needle", nullptr, UiAnchor::Center, {0, 0}, {200, 20});
    // The pivot at the middle of the left edge sits on the screen centre, so a quarter turn swings
    // the needle's whole length of 200 upward.
    Rect(needle)->SetPivot({0.0f, 0.5f});
    needle->AddComponent<UiImage>()->SetColor(kRed);
    needle->transform.SetLocalEulerAngles({0, 0, 90});
    Draw();
    const VertexBox box = VerticesOf(Back(), kRed);
    // Now it points up the screen: display y runs from the centre up by its length.
    EXPECT_NEAR(box.low.y, 960.0f - 200.0f, kFringe);
    EXPECT_NEAR(box.high.y, 960.0f, kFringe);
    EXPECT_NEAR(box.Center().x, 540.0f, kFringe);
}

TEST_F(UiDrawing, AnIconFitsTheLargestSquareOfItsRectangle) {
    auto* image = Element("coin", nullptr, UiAnchor::Center, {0, 0}, {400, 100})->AddComponent<UiImage>();
    image->icon = UiIcon::Coin;
    image->SetColor(kRed);
    Draw();
    const VertexBox box = VerticesOf(Back(), kRed);
    // The shorter side sets the square: 100 out of 400 by 100. The fringe can appear on both
    // sides, hence twice the slack.
    EXPECT_NEAR(box.Size().x, 100.0f, 2.0f * kFringe);
    EXPECT_NEAR(box.Size().y, 100.0f, 2.0f * kFringe);
}

TEST_F(UiDrawing, InactiveObjectsAndObjectsOutsideAnyInterfaceTreeDrawNothing) {
    GameObject* hidden = Element("hidden", nullptr, UiAnchor::Center, {0, 0}, {100, 100});
    hidden->AddComponent<UiImage>()->SetColor(kRed);
    hidden->SetActive(false);
    // This object has no canvas above it, so its label just holds text and is not drawn.
    GameObject::Create("loose label")->AddComponent<TextLabel>()->SetText("plain data");
    Draw();
    EXPECT_EQ(UiSystem::Get().LastDrawCount(), 0);
}

TEST_F(UiDrawing, AFadingScreenFadesEverythingUnderIt) {
    GameObject* panel = Element("panel", nullptr, UiAnchor::Stretch, {0, 0}, {0, 0});
    panel->AddComponent<UiScreen>()->duration = 1.0f;
    auto* image =
        Element("child", &panel->transform, UiAnchor::Center, {0, 0}, {100, 100})->AddComponent<UiImage>();
    image->SetColor(kRed);
    // After 0.2 s of a 1 s fade the screen is partly visible. The child has no fade of its own, so
    // an alpha between 0 and 255 must come from its parent.
    Seconds(0.2);
    Draw();
    const int alpha = AlphaOf(Back(), kRed);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 255);
}

TEST_F(UiDrawing, CanvasesGoToTheirLayerAndDrawInSortOrder) {
    auto makeCanvas = [](const char* name, UiLayer layer, int order, const glm::vec4& color) {
        GameObject* object = GameObject::Create(name);
        auto* canvas = object->AddComponent<UiCanvas>();
        canvas->layer = layer;
        canvas->sortOrder = order;
        Element("fill", &object->transform, UiAnchor::Center, {0, 0}, {100, 100})
            ->AddComponent<UiImage>()
            ->SetColor(color);
    };
    // The canvas with the higher order is created first, so drawing in creation order would give
    // the wrong result.
    makeCanvas("top", UiLayer::Background, 2, kRed);
    makeCanvas("bottom", UiLayer::Background, 1, kGreen);
    makeCanvas("loading", UiLayer::Foreground, 0, kBlue);
    Draw();
    EXPECT_EQ(VerticesOf(Back(), kBlue).count, 0);
    EXPECT_GT(VerticesOf(Front(), kBlue).count, 0);
    // Draw order is vertex order: the lower sort order comes first.
    int firstRed = -1, firstGreen = -1;
    for (int i = 0; i < Back()->VtxBuffer.Size; ++i) {
        // Alpha is masked out because ImGui's anti-aliased edges repeat the colour with alpha 0.
        const unsigned int rgb = Back()->VtxBuffer[i].col & ~IM_COL32_A_MASK;
        if (rgb == Rgb(kRed) && firstRed < 0) firstRed = i;
        if (rgb == Rgb(kGreen) && firstGreen < 0) firstGreen = i;
    }
    EXPECT_LT(firstGreen, firstRed);
}

TEST_F(UiDrawing, AWorldLabelDrawsAtItsProjectedPointAndNotBehindTheCamera) {
    // A simple projection: points with z < 0 have no screen position, others are shifted by (300,
    // 400) with y up. The label's offset of 5 gives (300, 405), which is 1515 in display y.
    UiSystem::Get().SetWorldToScreen([](const glm::vec3& p) -> std::optional<glm::vec2> {
        if (p.z < 0.0f) return std::nullopt;
        return glm::vec2(300.0f + p.x, 400.0f + p.y);
    });
    GameObject* zombie = GameObject::Create("zombie");
    auto* label = zombie->AddComponent<WorldLabel>();
    label->SetText("+1");
    label->SetColor(kGreen);
    label->worldOffset = {0, 5, 0};
    Draw();
    const VertexBox box = VerticesOf(Back(), kGreen);
    ASSERT_GT(box.count, 0);
    EXPECT_NEAR(box.Center().x, 300.0f, 3.0f);
    EXPECT_NEAR(box.Center().y, 1920.0f - 405.0f, 10.0f);
    zombie->transform.SetPosition({0, 0, -10});
    Draw();
    EXPECT_EQ(VerticesOf(Back(), kGreen).count, 0);
}

TEST_F(UiDrawing, TheJoystickDrawsItsKnobUnderTheFingerUnlessHidden) {
    auto* joystick = GameObject::Create("joystick")->AddComponent<Joystick>();
    joystick->knobColor = kRed;
    joystick->baseColor = kGreen;
    Press({300, 500});
    // The press sets the stick's centre and the 80 pixel drag is expected to give half deflection,
    // so the knob sits half a radius to the right.
    MoveTo({300 + 80, 500});
    Draw();
    const VertexBox knob = VerticesOf(Back(), kRed);
    ASSERT_GT(knob.count, 0);
    EXPECT_NEAR(knob.Center().x, 300.0f + 0.5f * joystick->radius, 1.0f);
    EXPECT_NEAR(knob.Center().y, 1920.0f - 500.0f, 1.0f);
    // Hiding affects drawing alone; the drag goes on and still reads 0.5.
    joystick->hidden = true;
    Draw();
    EXPECT_EQ(VerticesOf(Back(), kRed).count, 0);
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-4f);
}

TEST_F(UiDrawing, APressedButtonShrinksUnderTheFinger) {
    GameObject* object = Element("buy", nullptr, UiAnchor::Center, {0, 0}, {300, 100});
    auto* button = object->AddComponent<UiButton>();
    button->pressedColor = kRed;
    button->normalColor = kGreen;
    Draw();
    const float normalWidth = VerticesOf(Back(), kGreen).Size().x;
    Press({540, 960});
    Draw();
    EXPECT_LT(VerticesOf(Back(), kRed).Size().x, normalWidth);
}

TEST_F(UiDrawing, APressOnAnImGuiWindowIsTheWindowsNotTheJoysticks) {
    auto* joystick = GameObject::Create("joystick")->AddComponent<Joystick>();
    // A console window at the top-left of the display, hovered by the mouse.
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    // ImGui finds the hovered window from the windows of the previous frame, so WantCaptureMouse
    // turns true in the second NewFrame. That frame stays open during the press and is rendered at
    // the end of the test, because NewFrame and Render must pair up.
    for (int frame = 0; frame < 2; ++frame) {
        io.MousePos = ImVec2(50, 50);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(300, 300));
        ImGui::Begin("console");
        ImGui::End();
        if (frame == 0) ImGui::Render();
    }
    ASSERT_TRUE(io.WantCaptureMouse);
    // The same spot as the mouse at (50, 50), with y counted from the bottom.
    Press({50, 1920 - 50});
    EXPECT_TRUE(Input::Get().PressClaimed());
    EXPECT_FALSE(joystick->IsDragging());
    ImGui::Render();
}

}  // namespace
}  // namespace korvex::test
