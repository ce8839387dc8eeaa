/*
 * Drives the settings panel through simulated clicks, keys, taps, gamepad presses and SDL window
 * events, then checks what is shown, what is saved and how the time scale moves. The fixture opens
 * a key-value store in memory and reloads the shared cells, so a test begins with no settings
 * saved. Build makes the panel and picks up saved settings, so a test that plants a saved value
 * does it before Build. Open, PressEscape and Tap then advance the engine, because opening and
 * closing are checked after some time has run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "EngineFixture.h"
#include "app/WindowLoop.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/AdsContent.h"
#include "content/hud/SettingsPanelContent.h"
#include "economy/SaveKeys.h"
#include "feedback/ToggleHaptics.h"
#include "feedback/ToggleSound.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"
#include "platform/StoreTempFolder.h"
#include "ui/InterfaceScaleSetting.h"
#include "ui/SignalPalette.h"
#include "ui/SignalTint.h"

namespace korvex::test {
namespace {

// The store, the cells and the UI system are reached through global accessors and outlive a single
// test object, which is why SetUp and TearDown both put the cells back.
class SettingsPanelContent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The store is opened before the cells are reset and reloaded, so nothing from a previous
        // test's store is current when they start again.
        store = &KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // A portrait screen is the baseline. Tests that tap at fixed pixels, such as y = 40, rely
        // on this size.
        UiSystem::Get().SetScreenSize({1080.0f, 1920.0f});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    /// The panel and, on a HUD canvas of its own, the settings button that opens it.
    void Build() {
        // The panel comes first because the button is built with a reference to it. After
        // Engine::Reset a test calls Build again, which refills hud and openButton before they are
        // used.
        hud = BuildSettingsPanel(GameCells::Get());
        BuildScope build;
        GameObject* play = GameObject::Create("HUD");
        play->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        play->AddComponent<UiCanvas>()->sortOrder = 10;
        openButton = BuildSettingsButton(play->transform, *hud.panel);
    }
    // The ASSERT here returns from Open alone, as GoogleTest's fatal checks do in a helper, so the
    // calling test carries on after a failure.
    void Open() {
        openButton->Click();
        Seconds(0.5);
        ASSERT_TRUE(hud.panel->IsShown());
    }
    // The key is held for one frame so that a frame sees it down before the release. The half
    // second afterwards lets the panel finish opening or closing.
    void PressEscape() {
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, true);
        Frames(1);
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, false);
        Seconds(0.5);
    }
    /// A press and release at `at`, screen pixels, as a finger or the mouse does it.
    void Tap(const glm::vec2& at) {
        Input::Get().InjectPointer(true, at);
        Frames(1);
        Input::Get().InjectPointer(false, at);
        Seconds(0.5);
    }
    // Reads the bounds afresh on each call, so the result follows the current screen size. Corners
    // of (100, 600) and (980, 1400) would give (540, 1000).
    glm::vec2 CardCentre() const {
        glm::vec2 low, high;
        UiSystem::Get().FrameOf(hud.card->gameObject()).ScreenBounds(low, high);
        return (low + high) * 0.5f;
    }
    // Switches are stored as the text True or False, so tests compare strings. The interface scale
    // is stored as an integer and is read with GetInt instead.
    std::string Saved(std::string_view key) const { return store->GetString(key); }

    // Not owned. The restart test points it at other stores as it opens them.
    KeyValueStore* store = nullptr;
    SettingsPanelHud hud;
    UiButton* openButton = nullptr;
};

TEST_F(SettingsPanelContent, AFirstStartSavesBothSwitchesOnWhileThePanelIsStillClosed) {
    Build();
    Frames(1);
    EXPECT_FALSE(hud.panel->IsShown());
    EXPECT_EQ(Saved(SaveKeys::kSoundOn), "True");
    EXPECT_EQ(Saved(SaveKeys::kHapticsOn), "True");
    EXPECT_TRUE(GameCells::Get().soundOn.Value());
    EXPECT_TRUE(GameCells::Get().hapticsOn.Value());
}

TEST_F(SettingsPanelContent, EachSwitchFlipsItsSettingSavesItAndShowsItsState) {
    Build();
    Open();
    // The table is filled after Build because its pointers come from hud. The cell is held by
    // reference, so each check reads the live value, not a copy taken before the click.
    const struct {
        const char* name;
        UiButton* button;
        BoolScriptableData& cell;
        std::string_view key;
        GameObject* onFace;
        GameObject* offFace;
    } switches[] = {
        {"sound", hud.soundButton, GameCells::Get().soundOn, SaveKeys::kSoundOn, hud.sound->soundOnImage,
         hud.sound->soundOffImage},
        {"haptics", hud.hapticsButton, GameCells::Get().hapticsOn, SaveKeys::kHapticsOn,
         hud.haptics->hapticsOnImage, hud.haptics->hapticsOffImage},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.onFace && s.offFace);
        EXPECT_TRUE(s.onFace->ActiveSelf());
        EXPECT_FALSE(s.offFace->ActiveSelf());
        // No frame runs between the click and the checks: the cell, the saved text and both faces
        // must change within the click itself.
        s.button->Click();
        EXPECT_FALSE(s.cell.Value());
        EXPECT_EQ(Saved(s.key), "False");
        EXPECT_FALSE(s.onFace->ActiveSelf());
        EXPECT_TRUE(s.offFace->ActiveSelf());
        s.button->Click();
        EXPECT_TRUE(s.cell.Value());
        EXPECT_EQ(Saved(s.key), "True");
        EXPECT_TRUE(s.onFace->ActiveSelf());
    }
    EXPECT_TRUE(hud.panel->IsShown()) << "switching leaves the panel open";
}

TEST_F(SettingsPanelContent, ASavedOffShowsTheOffFaceWhenThePanelOpens) {
    // Written before Build, since the panel takes the saved value over when it is built.
    store->SetString(SaveKeys::kSoundOn, "False");
    Build();
    Open();
    EXPECT_FALSE(GameCells::Get().soundOn.Value());
    // ActiveInHierarchy also needs the parents to be active, so this proves the face is in an open
    // panel. ActiveSelf would be true under a closed one.
    EXPECT_TRUE(hud.sound->soundOffImage->ActiveInHierarchy());
    EXPECT_FALSE(hud.sound->soundOnImage->ActiveSelf());
    EXPECT_TRUE(hud.haptics->hapticsOnImage->ActiveInHierarchy());
}

TEST_F(SettingsPanelContent, EscapeOpensAndClosesItAndTheCloseButtonOrATapOutsideClosesIt) {
    Build();
    Frames(1);
    PressEscape();
    EXPECT_TRUE(hud.panel->IsShown());
    PressEscape();
    EXPECT_FALSE(hud.panel->IsShown());
    // Once closed, the panel's object is itself inactive, beyond IsShown reporting false.
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());

    Open();
    hud.closeButton->Click();
    Seconds(0.5);
    EXPECT_FALSE(hud.panel->IsShown());

    Open();
    Tap(CardCentre());
    EXPECT_TRUE(hud.panel->IsShown()) << "a tap on the card is not a tap outside";
    // Screen y grows downwards, so 40 is near the top edge, above the card, while x stays in line
    // with it.
    Tap({CardCentre().x, 40.0f});
    EXPECT_FALSE(hud.panel->IsShown());

    // The HUD's button, pressed for real.
    glm::vec2 low, high;
    // Tap goes through the pointer at the button's place on screen, whereas Click calls the button
    // directly. Something covering the button would make only this check fail.
    UiSystem::Get().FrameOf(openButton->gameObject()).ScreenBounds(low, high);
    Tap((low + high) * 0.5f);
    EXPECT_TRUE(hud.panel->IsShown());
}

TEST_F(SettingsPanelContent, TheCardFitsEveryWindowAndStaysClearOfTheBanner) {
    Build();
    AdsHud ads = BuildAds(nullptr, GameCells::Get());
    ads.banner->SetActive(true);
    Open();
    // Three scales by six windows give 18 layouts. Bounds are read straight after the size changes
    // with no frame between, so the layout must answer for the new size at once.
    for (const float scale : {0.75f, 1.0f, 1.5f})
    for (const glm::vec2 window : {glm::vec2{640, 360}, glm::vec2{1280, 720}, glm::vec2{1920, 1080},
                                   glm::vec2{3840, 2160}, glm::vec2{720, 1280}, glm::vec2{1080, 1920}}) {
        SCOPED_TRACE(::testing::Message() << window.x << " x " << window.y << " at " << scale);
        UiSystem::Get().SetInterfaceScale(scale);
        UiSystem::Get().SetScreenSize(window);
        glm::vec2 low, high, bannerLow, bannerHigh;
        UiSystem::Get().FrameOf(hud.card->gameObject()).ScreenBounds(low, high);
        UiSystem::Get().FrameOf(*ads.banner).ScreenBounds(bannerLow, bannerHigh);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_LE(high.x, window.x);
        EXPECT_LE(high.y, window.y);
        EXPECT_GT(low.y, bannerHigh.y) << "the card sits under the banner";
        // Keeps the check above meaningful: a banner lying wholly off the top would otherwise pass
        // it without taking any room.
        EXPECT_GT(bannerHigh.y, 0.0f);
        // Every control on it lies inside it.
        EXPECT_GT(high.y - low.y, 0.5f * window.y * (window.x > window.y ? 1.0f : 0.4f))
            << "the card is not shrunk past reading";
        for (UiButton* button : {hud.closeButton, hud.soundButton, hud.hapticsButton, hud.fullscreenButton,
                                 hud.colourVisionButton, hud.scaleSmaller, hud.scaleLarger, hud.resumeButton,
                                 hud.quitButton}) {
            glm::vec2 buttonLow, buttonHigh;
            UiSystem::Get().FrameOf(button->gameObject()).ScreenBounds(buttonLow, buttonHigh);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(buttonLow, low)) &&
                        glm::all(glm::lessThanEqual(buttonHigh, high)))
                << button->gameObject().Name();
        }
    }
}

TEST_F(SettingsPanelContent, OpeningFreezesTheGameClockAndEveryWayOfClosingRestoresThePreviousScale) {
    Build();
    Frames(1);
    // A tutorial's near-freeze or a slowed clock must come back as it was, not as 1.
    const std::function<void()> closers[] = {
        [&] { hud.closeButton->Click(); },
        [&] { hud.resumeButton->Click(); },
        [&] { PressEscape(); },
        [&] { Tap({CardCentre().x, 40.0f}); },
    };
    // Paired by index with closers, so both arrays and the loop bound must keep the same length.
    // The float comparison is relative, so bringing back 0 in place of 1e-5 fails.
    const float before[] = {1.0f, 0.5f, 1e-5f, 0.25f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Set before Open, because the scale in force at opening is the one that must return.
        Time::SetTimeScale(before[i]);
        Open();
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        const double frozenAt = Time::TimeSinceStart();
        // Frames still run during this second although the scale is 0, which is also what allows
        // the panel to close while the game is frozen.
        Seconds(1.0);
        EXPECT_EQ(Time::TimeSinceStart(), frozenAt) << "no game time passes under the menu";
        closers[i]();
        Seconds(0.5);
        EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Time::TimeScale(), before[i]);
    }
}

TEST_F(SettingsPanelContent, SomethingRaisingTheScaleWhileOpenIsUndoneAndTheOldScaleStillComesBack) {
    Build();
    Time::SetTimeScale(0.5f);
    Open();
    Time::SetTimeScale(1.0f);  // an ad ending under the menu
    // One frame is enough for the panel to force the scale back to 0. The 1.0 must not replace the
    // remembered 0.5, which the last line checks.
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    hud.resumeButton->Click();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(SettingsPanelContent, TheGamepadStartButtonAndALostWindowFocusOpenIt) {
    Build();
    Frames(1);
    Input::Get().InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, true);
    Frames(1);
    Input::Get().InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, false);
    Seconds(0.5);
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    hud.closeButton->Click();
    Seconds(0.5);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // The window loop's own listener, fed the event SDL sends when the player switches away.
    SDL_Event gained{}, lost{};
    gained.type = lost.type = SDL_WINDOWEVENT;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Focus gained goes first, while the panel is closed, to show that this event alone doesn't
    // open it.
    WindowLoop::ForwardFocusLoss(gained);
    Seconds(0.5);
    EXPECT_FALSE(hud.panel->IsShown());
    WindowLoop::ForwardFocusLoss(lost);
    Seconds(0.5);
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Escape toggles the panel, but focus loss must only ever open it. A toggle here would close
    // the menu and restart the clock while the player is away.
    WindowLoop::ForwardFocusLoss(lost);
    Seconds(0.5);
    EXPECT_TRUE(hud.panel->IsShown()) << "a second focus loss leaves it open";
}

TEST_F(SettingsPanelContent, AHiddenWindowOpensItAsABrowserTabPutAwayDoes) {
    Build();
    Frames(1);
    SDL_Event hidden{};
    hidden.type = SDL_WINDOWEVENT;
    hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
    WindowLoop::ForwardFocusLoss(hidden);
    Seconds(0.5);
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(SettingsPanelContent, QuitWithoutAWindowSaysSoInOneLineAndChangesNothing) {
    Build();
    Open();
    // Cleared after Open so that the count covers the quit click alone. The size check is fatal
    // because the next line indexes the first entry.
    Log::Clear();
    hud.quitButton->Click();
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("no window"), std::string::npos);
    EXPECT_TRUE(hud.panel->IsShown());
}

TEST_F(SettingsPanelContent, WhileTheGameLoadsNeitherEscapeNorALostFocusOpensItUnderTheLoadingScreen) {
    Build();
    GameCells::Get().gameCurrentlyLoading.SetValue(true);
    Frames(1);
    PressEscape();
    // Raises the cell's event directly without going through WindowLoop, so the refusal has to
    // come from whatever listens to it.
    GameCells::Get().windowLostFocus.Invoke();
    Seconds(0.5);
    EXPECT_FALSE(hud.panel->IsShown());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    GameCells::Get().gameCurrentlyLoading.SetValue(false);
    // Shows that the earlier presses were dropped, not kept for later: had one opened the panel
    // late, this Escape would close it.
    PressEscape();
    EXPECT_TRUE(hud.panel->IsShown());
}

TEST_F(SettingsPanelContent, TheColourVisionSwitchMovesEverySignalToBlueAndOrangeAtOnce) {
    Build();
    UiImage* image = nullptr;
    SignalTint* tint = nullptr;
    {
        BuildScope build;
        GameObject* shown = GameObject::Create("Price");
        image = shown->AddComponent<UiImage>();
        tint = shown->AddComponent<SignalTint>();
        // The tint is wired by hand to its image and to the same cell the panel's switch flips, so
        // it needs no other link to the panel.
        tint->graphic = image;
        tint->colourVision = &GameCells::Get().colourVision;
        tint->signal = Signal::TooExpensive;
    }
    Open();
    EXPECT_EQ(image->Color(), SignalPalette::Color(Signal::TooExpensive, false));
    hud.colourVisionButton->Click();
    EXPECT_TRUE(GameCells::Get().colourVision.Value());
    EXPECT_EQ(Saved(SettingsKeys::kColourVision), "True");
    EXPECT_EQ(image->Color(), SignalPalette::Color(Signal::TooExpensive, true));
    // Changing the signal while the switch is on must pick from the vision set, not fall back to
    // the normal one.
    tint->SetSignal(Signal::Affordable);
    EXPECT_EQ(image->Color(), SignalPalette::Color(Signal::Affordable, true));
    hud.colourVisionButton->Click();
    EXPECT_EQ(image->Color(), SignalPalette::Color(Signal::Affordable, false));
    EXPECT_EQ(Saved(SettingsKeys::kColourVision), "False");
}

TEST_F(SettingsPanelContent, NoSignalLooksTheSameInBothSetsAndTheVisionSetHoldsNoRedOrGreen) {
    for (const Signal signal : {Signal::FuelOk, Signal::FuelLow, Signal::Progress, Signal::Affordable,
                                Signal::TooExpensive}) {
        SCOPED_TRACE(static_cast<int>(signal));
        const glm::vec4 normal = SignalPalette::Color(signal, false);
        const glm::vec4 vision = SignalPalette::Color(signal, true);
        EXPECT_NE(normal, vision);
        // Blue or orange: either blue leads, or red leads with green well between red and blue.
        const bool blue = vision.b > vision.r && vision.b > vision.g;
        // An orange of (1.0, 0.6, 0.1) passes, as 0.6 exceeds 0.3. A red of (0.9, 0.1, 0.1) fails
        // because green is not above 0.3, and a green fails because red does not lead.
        const bool orange = vision.r > vision.g && vision.g > vision.b + 0.2f;
        EXPECT_TRUE(blue || orange);
    }
    // Each pair a player must tell apart stays apart in the vision set.
    EXPECT_NE(SignalPalette::Color(Signal::Affordable, true), SignalPalette::Color(Signal::TooExpensive, true));
    EXPECT_NE(SignalPalette::Color(Signal::FuelOk, true), SignalPalette::Color(Signal::FuelLow, true));
}

TEST_F(SettingsPanelContent, TheInterfaceScaleStepsWithinItsRangeAndRescalesTheInterface) {
    Build();
    Open();
    // Taken at 100%, so the later factors are plain multiples of it.
    const float base = UiSystem::Get().ScaleFactor();
    EXPECT_EQ(hud.interfaceScale->label->Text(), "100%");
    // A step is 25, so two clicks reach 150 and the other two must change nothing. Going down,
    // three of the five clicks reach 75 and the last two are held there.
    for (int i = 0; i < 4; ++i) hud.scaleLarger->Click();
    EXPECT_EQ(GameCells::Get().interfaceScale.Value(), 150);
    EXPECT_EQ(store->GetInt(InterfaceScaleSetting::kKey), 150);
    EXPECT_EQ(hud.interfaceScale->label->Text(), "150%");
    EXPECT_FLOAT_EQ(UiSystem::Get().ScaleFactor(), base * 1.5f);
    for (int i = 0; i < 5; ++i) hud.scaleSmaller->Click();
    EXPECT_EQ(GameCells::Get().interfaceScale.Value(), 75);
    EXPECT_FLOAT_EQ(UiSystem::Get().ScaleFactor(), base * 0.75f);
}

TEST_F(SettingsPanelContent, AbsurdSavedSettingsAreClampedWithOneLogLineEach) {
    const struct {
        int saved;
        int loaded;
    } scales[] = {{400, 150}, {-3, 75}, {74, 75}, {110, 110}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.saved);
        // Drops the previous pass's panel before another is built. The store stays open across
        // passes, so the three keys under test are overwritten each time.
        Engine::Reset();
        Log::Clear();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        store->SetInt(InterfaceScaleSetting::kKey, c.saved);
        store->SetString(SettingsKeys::kColourVision, "maybe");
        store->SetString(SettingsKeys::kFullscreen, "True");
        Build();
        EXPECT_EQ(GameCells::Get().interfaceScale.Value(), c.loaded);
        EXPECT_FLOAT_EQ(UiSystem::Get().InterfaceScale(), static_cast<float>(c.loaded) / 100.0f);
        EXPECT_EQ(store->GetInt(InterfaceScaleSetting::kKey), c.loaded);
        EXPECT_FALSE(GameCells::Get().colourVision.Value());
        EXPECT_EQ(Saved(SettingsKeys::kColourVision), "False");
        EXPECT_TRUE(GameCells::Get().fullscreen.Value());
        // The unreadable colour vision text costs one line in every pass, and a scale out of range
        // adds a second. 110 is within range and kept though it is no multiple of 25, so that pass
        // logs one.
        EXPECT_EQ(Log::Lines().size(), c.saved == c.loaded ? 1u : 2u);
    }
}

TEST_F(SettingsPanelContent, SettingsComeBackAfterARestart) {
    StoreTempFolder folder;
    store = &KeyValueStore::OpenInstanceAt(folder.Path());
    Build();
    Open();
    hud.soundButton->Click();
    hud.fullscreenButton->Click();
    hud.colourVisionButton->Click();
    hud.scaleLarger->Click();
    Frames(1);

    // Quit: the engine goes, the save closes, and a new run opens it again.
    Engine::Reset();
    // The cells are reloaded against an empty store before the folder is opened again, so the
    // values checked below can only have come from disk, not from cells left over in memory.
    store = &KeyValueStore::OpenInstanceInMemory();
    CellStores::ResetAll();
    GameCells::Get().Reload();
    // The reset engine is back at scale 1, so the 1.25 seen later is the work of the second Build.
    EXPECT_EQ(UiSystem::Get().InterfaceScale(), 1.0f);
    store = &KeyValueStore::OpenInstanceAt(folder.Path());
    Build();
    GameCells& cells = GameCells::Get();
    EXPECT_FALSE(cells.soundOn.Value());
    EXPECT_TRUE(cells.fullscreen.Value());
    EXPECT_TRUE(cells.colourVision.Value());
    EXPECT_EQ(cells.interfaceScale.Value(), 125);
    EXPECT_FLOAT_EQ(UiSystem::Get().InterfaceScale(), 1.25f);
    Open();
    for (UiButton* on : {hud.fullscreenButton, hud.colourVisionButton}) {
        SCOPED_TRACE(on->gameObject().Name());
        // The faces are looked up by child name, so renaming On or Off in the panel breaks this
        // check.
        EXPECT_TRUE(on->transform().Find("On")->gameObject().ActiveSelf());
        EXPECT_FALSE(on->transform().Find("Off")->gameObject().ActiveSelf());
    }
    // Moves the global store off the folder before the local folder object is destroyed at the end
    // of this body, which happens ahead of TearDown and its reload of the cells.
    KeyValueStore::OpenInstanceInMemory();
}

}  // namespace
}  // namespace korvex::test
