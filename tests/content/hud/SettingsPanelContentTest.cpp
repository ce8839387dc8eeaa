#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/AdsContent.h"
#include "content/hud/SettingsPanelContent.h"
#include "economy/SaveKeys.h"
#include "feedback/ToggleHaptics.h"
#include "feedback/ToggleSound.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {
namespace {

class SettingsPanelContent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = &KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        UiSystem::Get().SetScreenSize({1080.0f, 1920.0f});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    /// The panel and, on a HUD canvas of its own, the settings button that opens it.
    void Build() {
        hud = BuildSettingsPanel(GameCells::Get());
        BuildScope build;
        GameObject* play = GameObject::Create("HUD");
        play->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        play->AddComponent<UiCanvas>()->sortOrder = 10;
        openButton = BuildSettingsButton(play->transform, *hud.panel);
    }
    void Open() {
        openButton->Click();
        Seconds(0.5);
        ASSERT_TRUE(hud.panel->IsShown());
    }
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
    glm::vec2 CardCentre() const {
        glm::vec2 low, high;
        UiSystem::Get().FrameOf(hud.card->gameObject()).ScreenBounds(low, high);
        return (low + high) * 0.5f;
    }
    std::string Saved(std::string_view key) const { return store->GetString(key); }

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
    store->SetString(SaveKeys::kSoundOn, "False");
    Build();
    Open();
    EXPECT_FALSE(GameCells::Get().soundOn.Value());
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
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());

    Open();
    hud.closeButton->Click();
    Seconds(0.5);
    EXPECT_FALSE(hud.panel->IsShown());

    Open();
    Tap(CardCentre());
    EXPECT_TRUE(hud.panel->IsShown()) << "a tap on the card is not a tap outside";
    Tap({CardCentre().x, 40.0f});
    EXPECT_FALSE(hud.panel->IsShown());

    // The HUD's button, pressed for real.
    glm::vec2 low, high;
    UiSystem::Get().FrameOf(openButton->gameObject()).ScreenBounds(low, high);
    Tap((low + high) * 0.5f);
    EXPECT_TRUE(hud.panel->IsShown());
}

TEST_F(SettingsPanelContent, TheCardFitsEveryWindowAndStaysClearOfTheBanner) {
    Build();
    AdsHud ads = BuildAds(nullptr, GameCells::Get());
    ads.banner->SetActive(true);
    Open();
    for (const glm::vec2 window : {glm::vec2{640, 360}, glm::vec2{1280, 720}, glm::vec2{1920, 1080},
                                   glm::vec2{720, 1280}, glm::vec2{1080, 1920}}) {
        SCOPED_TRACE(::testing::Message() << window.x << " x " << window.y);
        UiSystem::Get().SetScreenSize(window);
        glm::vec2 low, high, bannerLow, bannerHigh;
        UiSystem::Get().FrameOf(hud.card->gameObject()).ScreenBounds(low, high);
        UiSystem::Get().FrameOf(*ads.banner).ScreenBounds(bannerLow, bannerHigh);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_LE(high.x, window.x);
        EXPECT_LE(high.y, window.y);
        EXPECT_GT(low.y, bannerHigh.y) << "the card sits under the banner";
        EXPECT_GT(bannerHigh.y, 0.0f);
        // Every control on it lies inside it.
        for (UiButton* button : {hud.closeButton, hud.soundButton, hud.hapticsButton}) {
            glm::vec2 buttonLow, buttonHigh;
            UiSystem::Get().FrameOf(button->gameObject()).ScreenBounds(buttonLow, buttonHigh);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(buttonLow, low)) &&
                        glm::all(glm::lessThanEqual(buttonHigh, high)))
                << button->gameObject().Name();
        }
    }
}

}  // namespace
}  // namespace korvex::test
