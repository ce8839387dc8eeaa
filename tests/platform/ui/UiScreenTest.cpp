/*
 * Checks how a panel fades in and out, and when it is deactivated and its callbacks fire. Each
 * test starts from an inactive panel, triggers a change, steps real time and reads the alpha, the
 * active flag and the callback counts.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/Time.h"
#include "platform/ui/UiScreen.h"

namespace korvex::test {
namespace {

class Calls : public Component {
public:
    void Shown() { ++shown; }
    void Hidden() { ++hidden; }
    int shown = 0, hidden = 0;
};

class UiScreens : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        calls = GameObject::Create("calls")->AddComponent<Calls>();
        panel = Element("panel", nullptr, UiAnchor::Stretch, {0, 0}, {0, 0});
        // Deactivated before the screen component is added, because an active panel would begin
        // its transition at once.
        panel->SetActive(false);
        screen = panel->AddComponent<UiScreen>();
        screen->duration = 0.25f;
        screen->onShown.Add(calls, &Calls::Shown);
        screen->onHidden.Add(calls, &Calls::Hidden);
    }
    Calls* calls = nullptr;
    GameObject* panel = nullptr;
    UiScreen* screen = nullptr;
};

TEST_F(UiScreens, ShowingFadesInOverItsDurationInRealTimeEvenWhileTheGameIsFrozen) {
    // On game time, a third of a second would advance the fade by only a few microseconds, so
    // progress here proves it uses real time.
    Time::SetTimeScale(1e-5f);
    screen->Show();
    EXPECT_TRUE(panel->ActiveSelf());
    Frames(1);  // the first frame starts the component
    Seconds(0.1);
    EXPECT_GT(screen->GroupAlpha(), 0.0f);
    EXPECT_LT(screen->GroupAlpha(), 1.0f);
    EXPECT_EQ(calls->shown, 0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(screen->GroupAlpha(), 1.0f);
    EXPECT_EQ(calls->shown, 1);
}

TEST_F(UiScreens, HidingPlaysOutThenDeactivatesThePanel) {
    screen->Show();
    Seconds(0.5);
    screen->Hide();
    EXPECT_TRUE(panel->ActiveSelf());
    // Input is refused as soon as hiding starts, while the panel is still active and visible.
    EXPECT_FALSE(screen->IsInteractable());
    Seconds(0.5);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(calls->hidden, 1);
}

TEST_F(UiScreens, ShowingAgainWhileHidingTurnsBackFromWhereItGot) {
    screen->Show();
    Seconds(0.5);
    screen->Hide();
    Frames(6);
    const float halfway = screen->GroupAlpha();
    screen->Show();
    Frames(1);
    // One frame later the alpha is above the point reached, so the fade continues from there
    // instead of restarting at zero.
    EXPECT_GT(screen->GroupAlpha(), halfway);
    Seconds(0.5);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(calls->hidden, 0);
    // The second show is reported too, although the panel never became inactive.
    EXPECT_EQ(calls->shown, 2);
}

// No frame is stepped, so both callbacks must fire inside the calls themselves.
TEST_F(UiScreens, WithoutADurationShowingAndHidingAreImmediate) {
    screen->duration = 0.0f;
    screen->Show();
    EXPECT_FLOAT_EQ(screen->GroupAlpha(), 1.0f);
    screen->Hide();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(calls->shown, 1);
    EXPECT_EQ(calls->hidden, 1);
}

TEST_F(UiScreens, ActivatingThePanelDirectlyAlsoFadesItIn) {
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(screen->GroupAlpha(), 0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(screen->GroupAlpha(), 1.0f);
}

TEST_F(UiScreens, HidingAnInactivePanelDoesNothing) {
    screen->Hide();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(calls->hidden, 0);
}

}  // namespace
}  // namespace korvex::test
