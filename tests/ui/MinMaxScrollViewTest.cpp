/*
 * Checks that MinMaxScrollView keeps a dragged content panel within its limits, using injected
 * pointer and wheel input. The scroll view first moves the content with the finger, then the
 * limiter pulls its anchored y back into range in the same frame. Each test places the content,
 * drags it and reads the position while the finger is still down.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "ui/MinMaxScrollView.h"

namespace korvex::test {
namespace {

/// A full-screen scroll view over a tall content panel whose anchored y may run from -2000 to 0.
class ClampedScroll : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Input is shared, and a pointer still held from elsewhere would turn the first press of a
        // test into part of an older drag.
        Input::Get().ReleaseAll();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        root->AddComponent<UiCanvas>();
        GameObject* view = GameObject::Create("View", &root->transform);
        view->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        scroll = view->AddComponent<UiScrollView>();
        content = GameObject::Create("Content", &view->transform)->AddComponent<UiRect>();
        content->Place(UiAnchor::Bottom, {0, 0}, {1080, 3920});
        scroll->content = content;
        limits = view->AddComponent<MinMaxScrollView>();
        limits->rectTransform = content;
        limits->minY = -2000.0f;
        limits->maxY = 0.0f;
    }
    void TearDown() override {
        Input::Get().ReleaseAll();
        EngineFixture::TearDown();
    }
    /// Presses near the screen's foot (or its head, for a drag down), drags by `dy` screen pixels over
    /// a few frames and holds there.
    void DragBy(float dy) {
        const glm::vec2 start{540.0f, dy > 0.0f ? 100.0f : 1820.0f};
        Input::Get().InjectPointer(true, start);
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            // Each step is a quarter of the way, so a drag of 300 passes 75, 150, 225 and 300 from
            // the start point. The offset is always taken from the start, so no rounding builds
            // up.
            Input::Get().InjectPointer(true, start + glm::vec2(0.0f, dy * static_cast<float>(step) / 4.0f));
            Frames(1);
        }
    }

    UiScrollView* scroll = nullptr;
    UiRect* content = nullptr;
    MinMaxScrollView* limits = nullptr;
};

TEST_F(ClampedScroll, ADragInsideTheRangeMovesTheContentWithTheFinger) {
    content->SetAnchoredPosition({0, -1000});
    DragBy(300.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -700.0f);
    EXPECT_TRUE(scroll->Dragging());
}

TEST_F(ClampedScroll, ADragPastEitherEndIsBackAtThatEndBeforeTheFrameIsDrawn) {
    struct Case {
        float from;
        float drag;
        float expected;
    };
    // Unclamped, the first case would end at -200 + 700 = 500 and the second at -1000 - 1700 =
    // -2700; they must stop at 0 and -2000.
    for (const Case& c : {Case{-200.0f, 700.0f, 0.0f}, Case{-1000.0f, -1700.0f, -2000.0f}}) {
        SCOPED_TRACE(c.drag);
        content->SetAnchoredPosition({0, c.from});
        DragBy(c.drag);
        // The end of the frame, after every update and before drawing: already back in range.
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.expected);
        EXPECT_TRUE(scroll->Dragging()) << "the finger is still down past the end";
        // DragBy leaves the finger down, so it is lifted here to make the next case begin a new
        // drag.
        Input::Get().InjectPointer(false, {540.0f, 960.0f});
        Frames(1);
    }
}

TEST_F(ClampedScroll, WithTheLimiterOffTheContentFollowsTheFingerPastTheEnd) {
    limits->SetEnabled(false);
    content->SetAnchoredPosition({0, -200});
    DragBy(700.0f);
    // The full 500 shows that the clamping comes from the limiter and not from the scroll view.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 500.0f);
    limits->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "switched back on, it clamps at once";
}

TEST_F(ClampedScroll, ScrollingSwitchedOffIgnoresDragsAndTheWheel) {
    scroll->vertical = false;
    content->SetAnchoredPosition({0, -1000});
    DragBy(300.0f);
    Input::Get().InjectWheel({0.0f, 2.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -1000.0f);
    scroll->vertical = true;
    Input::Get().InjectWheel({0.0f, 2.0f});
    Frames(1);
    // The same wheel turn now moves the content by two steps, which shows that the earlier one was
    // ignored because of the switch.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -1000.0f - 2.0f * scroll->wheelStep);
}

}  // namespace
}  // namespace korvex::test
