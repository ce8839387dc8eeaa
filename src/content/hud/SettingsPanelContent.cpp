#include "content/hud/SettingsPanelContent.h"

#include <string>

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "feedback/ToggleHaptics.h"
#include "feedback/ToggleSound.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFitInParent.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/GamePause.h"
#include "ui/InterfaceScaleSetting.h"
#include "ui/QuitGame.h"
#include "ui/SavedSwitch.h"
#include "ui/ScreenHotkey.h"
#include "ui/WindowFullscreen.h"

namespace korvex {

namespace {

using namespace HudWidgets;

constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kCard{0.14f, 0.15f, 0.20f, 0.96f};
constexpr glm::vec4 kSwitchTrack{0.22f, 0.23f, 0.28f, 1.0f};
constexpr glm::vec4 kOnGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kOffGrey{0.42f, 0.43f, 0.48f, 1.0f};
constexpr glm::vec4 kCloseRed{0.92f, 0.22f, 0.20f, 1.0f};
constexpr glm::vec4 kSettingsBlue{0.20f, 0.45f, 0.85f, 1.0f};
constexpr glm::vec4 kResumeGreen{0.25f, 0.70f, 0.30f, 1.0f};
constexpr glm::vec4 kQuitGrey{0.36f, 0.37f, 0.42f, 1.0f};

// Reference pixels. The card is laid out once for a 1080-high canvas; UiFitInParent shrinks it to
// whatever room the window and the interface scale leave, clear of the 150-high ad banner.
constexpr glm::vec2 kCardSize{860.0f, 960.0f};
constexpr glm::vec2 kCardPosition{0.0f, 75.0f};  // centred in the room above the banner
constexpr glm::vec2 kRoomLow{20.0f, 170.0f};      // the banner and a margin
constexpr glm::vec2 kRoomHigh{20.0f, 20.0f};
constexpr float kFirstRowY = -170.0f;  // from the card's top
constexpr float kRowPitch = 120.0f;
constexpr glm::vec2 kRowSize{kCardSize.x - 100.0f, 110.0f};
constexpr glm::vec2 kSwitchSize{220.0f, 96.0f};
constexpr glm::vec2 kStepSize{96.0f, 96.0f};
constexpr glm::vec2 kMenuButtonSize{340.0f, 120.0f};
constexpr float kRowFont = 60.0f;

/// One face of a switch: a pill filling the button with its word.
GameObject* Face(const std::string& name, UiButton& button, const glm::vec4& color, const std::string& word) {
    UiImage* pill = Image(name, button.transform(), UiAnchor::Stretch, {0, 0}, {0, 0}, color, UiIcon::None,
                          kSwitchSize.y * 0.3f);
    Label("Word", pill->transform(), UiAnchor::Stretch, {0, 0}, {-20, -20}, 54.0f, Palette::kPaper)
        ->SetText(word);
    return &pill->gameObject();
}

float RowY(int row) { return kFirstRowY - kRowPitch * static_cast<float>(row); }

/// A row of the card: the setting's name on the left; what it holds is placed on its right.
Transform& Row(const std::string& name, Transform& card, int row) {
    GameObject* line = Element(name + " Row", card, UiAnchor::Top, {0, RowY(row)}, kRowSize);
    TextLabel* label = Label("Name", line->transform, UiAnchor::Left, {0, 0}, {460, 100}, kRowFont, Palette::kPaper);
    label->alignX = TextAlignX::Left;
    label->SetText(name);
    return line->transform;
}

struct Switch {
    UiButton* button = nullptr;
    GameObject* onFace = nullptr;
    GameObject* offFace = nullptr;
};

/// An on/off switch at the right of a row, laid out for the setting's default, `on`.
Switch SwitchRow(const std::string& name, Transform& card, int row, bool on) {
    Transform& line = Row(name, card, row);
    Switch made;
    made.button = Button(name + " Switch", line, UiAnchor::Right, {0, 0}, kSwitchSize, "", kSwitchTrack);
    made.onFace = Face("On", *made.button, kOnGreen, "ON");
    made.offFace = Face("Off", *made.button, kOffGrey, "OFF");
    (on ? made.offFace : made.onFace)->SetActive(false);
    return made;
}

/// A switch of a setting the store keeps under `key`, saved by a SavedSwitch on the root.
UiButton* SavedSwitchRow(GameObject& root, const std::string& name, const std::string& key,
                         BoolScriptableData& cell, Transform& card, int row) {
    const Switch made = SwitchRow(name, card, row, false);
    auto* saved = root.AddComponent<SavedSwitch>();
    saved->key = key;
    saved->cell = &cell;
    saved->onFace = made.onFace;
    saved->offFace = made.offFace;
    made.button->onClick.Add(saved, &SavedSwitch::Flip);
    return made.button;
}

void BuildScaleRow(SettingsPanelHud& hud, GameCells& cells, Transform& card, int row) {
    Transform& line = Row("Interface", card, row);
    hud.scaleLarger = Button("Larger", line, UiAnchor::Right, {0, 0}, kStepSize, "+", kSettingsBlue);
    TextLabel* shown = Label("Percent", line, UiAnchor::Right, {-kStepSize.x - 10, 0}, {170, 90}, kRowFont,
                             Palette::kTitleYellow);
    hud.scaleSmaller = Button("Smaller", line, UiAnchor::Right, {-kStepSize.x - 190, 0}, kStepSize, "-",
                              kSettingsBlue);
    hud.interfaceScale = hud.root->AddComponent<InterfaceScaleSetting>();
    hud.interfaceScale->percent = &cells.interfaceScale;
    hud.interfaceScale->label = shown;
    hud.scaleLarger->onClick.Add(hud.interfaceScale, &InterfaceScaleSetting::Larger);
    hud.scaleSmaller->onClick.Add(hud.interfaceScale, &InterfaceScaleSetting::Smaller);
}

void BuildSoundAndHaptics(SettingsPanelHud& hud, GameCells& cells, Transform& card) {
    const Switch sound = SwitchRow("Sound", card, 0, true);
    const Switch haptics = SwitchRow("Haptics", card, 1, true);
    hud.soundButton = sound.button;
    hud.hapticsButton = haptics.button;
    // On the root, which stays active: the saved settings load at start, not at the first opening.
    hud.sound = hud.root->AddComponent<ToggleSound>();
    hud.sound->soundOn = &cells.soundOn;
    hud.sound->soundOnImage = sound.onFace;
    hud.sound->soundOffImage = sound.offFace;
    hud.haptics = hud.root->AddComponent<ToggleHaptics>();
    hud.haptics->hapticsOn = &cells.hapticsOn;
    hud.haptics->hapticsOnImage = haptics.onFace;
    hud.haptics->hapticsOffImage = haptics.offFace;
    hud.soundButton->onClick.Add(hud.sound, &ToggleSound::ToggleSoundNow);
    hud.hapticsButton->onClick.Add(hud.haptics, &ToggleHaptics::ToggleSoundNow);
}

void BuildDisplayRows(SettingsPanelHud& hud, GameCells& cells, Transform& card) {
    hud.fullscreenButton =
        SavedSwitchRow(*hud.root, "Fullscreen", SettingsKeys::kFullscreen, cells.fullscreen, card, 2);
    hud.root->AddComponent<WindowFullscreen>()->fullscreen = &cells.fullscreen;
    hud.colourVisionButton = SavedSwitchRow(*hud.root, "Colour vision", SettingsKeys::kColourVision,
                                            cells.colourVision, card, 3);
    BuildScaleRow(hud, cells, card, 4);
}

void BuildMenuButtons(SettingsPanelHud& hud, Transform& card) {
    const float apart = kMenuButtonSize.x * 0.5f + 20.0f;
    hud.resumeButton = Button("Resume", card, UiAnchor::Bottom, {-apart, 40}, kMenuButtonSize, "Resume", kResumeGreen);
    hud.quitButton = Button("Quit", card, UiAnchor::Bottom, {apart, 40}, kMenuButtonSize, "Quit", kQuitGrey);
    hud.quitButton->onClick.Add(hud.root->AddComponent<QuitGame>(), &QuitGame::Quit);
}

/// Every way to close the panel, and Escape, the gamepad's start button and a lost focus to open it
/// (except while the game is loading).
void WireOpenAndClose(SettingsPanelHud& hud, GameCells& cells) {
    hud.escape = hud.root->AddComponent<ScreenHotkey>();
    hud.escape->screen = hud.panel;
    // Under the loading screen the menu would pause the load unseen.
    hud.escape->keptShutWhile = &cells.gameCurrentlyLoading;
    UiScreen* screen = hud.panel;
    for (UiButton* closer : {hud.closeButton, hud.outside, hud.resumeButton})
        closer->onClick.Add(hud.root, [screen] { screen->Hide(); });
    auto* focus = hud.root->AddComponent<ScriptableEventListener>();
    focus->m_event = &cells.windowLostFocus;
    BoolScriptableData* loading = &cells.gameCurrentlyLoading;
    focus->OnInvoked.Add(hud.root, [screen, loading] {
        if (!loading->Value()) screen->Show();
    });
}

}  // namespace

SettingsPanelHud BuildSettingsPanel(GameCells& cells) {
    BuildScope build;
    SettingsPanelHud hud;
    hud.root = GameObject::Create("Settings");
    hud.root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.root->AddComponent<UiCanvas>()->sortOrder = SettingsPanelLayout::kCanvasSortOrder;

    GameObject* panel = Element("Panel", hud.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.panel = panel->AddComponent<UiScreen>();
    hud.pause = panel->AddComponent<GamePause>();
    hud.outside = Button("Outside", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, "", kDim);
    hud.outside->hoverColor = hud.outside->pressedColor = kDim;
    hud.outside->cornerRadius = 0.0f;
    hud.outside->pressedScale = 1.0f;

    hud.card = Image("Card", panel->transform, UiAnchor::Center, kCardPosition, kCardSize, kCard,
                     UiIcon::None, 52.0f);
    hud.card->blocksPointer = true;  // a tap on the card is not a tap outside
    hud.card->borderColor = kSettingsBlue;
    hud.card->borderWidth = 8.0f;
    auto* fit = hud.card->gameObject().AddComponent<UiFitInParent>();
    fit->paddingLow = kRoomLow;
    fit->paddingHigh = kRoomHigh;
    Transform& inside = hud.card->transform();
    Label("Title", inside, UiAnchor::Top, {0, -40}, {560, 110}, 96.0f, Palette::kTitleYellow)->SetText("Paused");
    hud.closeButton = Button("Close", inside, UiAnchor::TopRight, {-30, -30}, {110, 110}, "", kCloseRed);
    Image("Cross", hud.closeButton->transform(), UiAnchor::Center, {0, 0}, {64, 64}, Palette::kPaper,
          UiIcon::Cross);

    BuildSoundAndHaptics(hud, cells, inside);
    BuildDisplayRows(hud, cells, inside);
    BuildMenuButtons(hud, inside);
    panel->SetActive(false);
    WireOpenAndClose(hud, cells);
    return hud;
}

UiButton* BuildSettingsButton(Transform& hud, UiScreen& panel) {
    // Top left, above the fuel gauge.
    UiButton* button =
        Button("Settings Button", hud, UiAnchor::TopLeft, {40, -40}, {120, 120}, "", kSettingsBlue);
    button->cornerRadius = 60.0f;
    Image("Gear", button->transform(), UiAnchor::Center, {0, 0}, {84, 84}, Palette::kPaper, UiIcon::Gear)
        ->iconDetailColor = kSettingsBlue;
    button->onClick.Add(&panel.gameObject(), [screen = &panel] { screen->Show(); });
    return button;
}

}  // namespace korvex
