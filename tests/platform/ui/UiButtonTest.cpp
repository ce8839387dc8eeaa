/*
 * Feeds presses, drags and taps to a button and counts the clicks that reach a listener, along
 * with whether the interface claims the press. The fixture centres one button on the screen and
 * connects it to the counter; the tests then inject pointer states and run frames. Later tests put
 * a panel, a higher canvas or a hiding screen in the way, or destroy the button from its own
 * click.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"

namespace korvex::test {
namespace {

class Clicks : public Component {
public:
    void Count() { ++count; }
    int count = 0;
};

class UiButtons : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        clicks = GameObject::Create("clicks")->AddComponent<Clicks>();
        buttonObject = Element("buy", nullptr, UiAnchor::Center, {0, 0}, {300, 120});
        button = buttonObject->AddComponent<UiButton>();
        button->onClick.Add(clicks, &Clicks::Count);
    }
    // The button spans x 390 to 690 and y 900 to 1020, so y = 600 lies well below it.
    static constexpr glm::vec2 kOnButton{540, 960};
    static constexpr glm::vec2 kBesideButton{540, 600};
    Clicks* clicks = nullptr;
    GameObject* buttonObject = nullptr;
    UiButton* button = nullptr;
};

struct PointerPath {
    const char* name;
    // Must hold at least one point, because the test presses at front().
    std::vector<glm::vec2> held;  // the press, then where the pointer is dragged
    glm::vec2 release;
    int clicks;
};

TEST_F(UiButtons, AClickNeedsThePressAndTheReleaseOverTheButton) {
    const glm::vec2 on = kOnButton, off = kBesideButton;
    const PointerPath paths[] = {
        {"press and release on it", {on}, on, 1},
        {"held for a while", {on, on, on, on}, on, 1},
        {"pressed on it, released beside it", {on}, off, 0},
        {"pressed beside it, released on it", {off}, on, 0},
        {"dragged off and back before the release", {on, off, on}, on, 1},
    };
    for (const PointerPath& path : paths) {
        SCOPED_TRACE(path.name);
        // One button serves all paths, so the counter starts again for each.
        clicks->count = 0;
        Press(path.held.front());
        for (size_t i = 1; i < path.held.size(); ++i) MoveTo(path.held[i]);
        Release(path.release);
        Frames(2);
        EXPECT_EQ(clicks->count, path.clicks);
    }
}

TEST_F(UiButtons, ATapBetweenTwoFramesStillClicksOnce) {
    // Both changes arrive before a frame runs; looking at the latest pointer state alone would
    // miss the press.
    Input::Get().InjectPointer(true, kOnButton);
    Input::Get().InjectPointer(false, kOnButton);
    Frames(3);
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(UiButtons, APressOnTheButtonIsClaimedByTheInterface) {
    Press(kOnButton);
    EXPECT_TRUE(Input::Get().PressClaimed());
    EXPECT_TRUE(button->IsPressed());
    Release(kOnButton);
    // A second press elsewhere shows that the claim belongs to one press and does not carry over.
    Press(kBesideButton);
    EXPECT_FALSE(Input::Get().PressClaimed());
}

TEST_F(UiButtons, AMouseOverTheButtonHoversItButALiftedFingerLeavesItAlone) {
    Input::Get().InjectPointer(false, kOnButton);  // a mouse moving over it, no button down
    Frames(1);
    EXPECT_TRUE(button->IsHovered());
    Input::Get().InjectPointer(false, kBesideButton);
    Frames(1);
    EXPECT_FALSE(button->IsHovered());

    // SDL finger coordinates run from 0 to 1. Down and up carry the same touch and finger ids, so
    // they form one tap; it clicks, but leaves no pointer resting on the button.
    SDL_Event finger{};
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = finger.tfinger.y = 0.5f;  // the middle of the screen, on the button
    finger.type = SDL_FINGERDOWN;
    Input::Get().HandleEvent(finger);
    finger.type = SDL_FINGERUP;
    Input::Get().HandleEvent(finger);
    Frames(2);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_FALSE(button->IsHovered());
}

TEST_F(UiButtons, AButtonThatIsNotInteractableMakesNoCallButStillTakesThePress) {
    button->SetInteractable(false);
    Press(kOnButton);
    EXPECT_TRUE(Input::Get().PressClaimed());
    Release(kOnButton);
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiButtons, AnInactiveButtonIsNotThere) {
    // Unlike a button that is not interactable, an inactive one lets the press through unclaimed.
    buttonObject->SetActive(false);
    Press(kOnButton);
    Release(kOnButton);
    EXPECT_EQ(clicks->count, 0);
    EXPECT_FALSE(Input::Get().PressClaimed());
}

TEST_F(UiButtons, ABlockingPanelDrawnOverTheButtonTakesThePress) {
    GameObject* panel = Element("panel", nullptr, UiAnchor::Stretch, {0, 0}, {0, 0});
    // Created after the button and stretched across the screen, the panel is drawn over it.
    panel->AddComponent<UiImage>()->blocksPointer = true;
    Press(kOnButton);
    Release(kOnButton);
    EXPECT_EQ(clicks->count, 0);
    EXPECT_EQ(UiSystem::Get().HitTest(kOnButton).object, panel);
}

TEST_F(UiButtons, AHigherCanvasIsHitFirstWhateverTheHierarchyOrder) {
    GameObject* overlayObject = GameObject::Create("overlay");
    overlayObject->AddComponent<UiCanvas>()->sortOrder = 5;
    GameObject* cover = Element("cover", &overlayObject->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    cover->AddComponent<UiImage>()->blocksPointer = true;
    // Drawn in the same canvas after the overlay's creation, the button would be on top; the order wins.
    GameObject* late = Element("late button", nullptr, UiAnchor::Center, {0, 0}, {100, 100});
    late->AddComponent<UiButton>();
    EXPECT_EQ(UiSystem::Get().HitTest(kOnButton).object, cover);
}

TEST_F(UiButtons, AButtonOnAScreenThatIsHidingCannotBeClicked) {
    auto* screen = buttonObject->AddComponent<UiScreen>();
    screen->duration = 0.5f;
    // Outlasts the 0.5 s duration, so the press meets a screen that is hiding, not one still
    // opening.
    Seconds(1.0);
    screen->Hide();
    Press(kOnButton);
    Release(kOnButton);
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiButtons, AClickThatDestroysTheButtonIsSafe) {
    // The callback destroys the button while its own click is being delivered, with the button as
    // the listener's owner; the two frames afterwards give the removal time to finish before
    // HitTest.
    button->onClick.Add(button, std::function<void()>([this] { Destroy(buttonObject); }));
    Press(kOnButton);
    Release(kOnButton);
    Frames(2);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(UiSystem::Get().HitTest(kOnButton).object, nullptr);
}

}  // namespace
}  // namespace korvex::test
