#include "content/hud/SettingsPanelContent.h"

#include <string>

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
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/ScreenHotkey.h"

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

// 1080 reference pixels high on a sideways window; the banner takes the bottom 150, so the card
// (bottom at 540 + 40 - 300 = 280) stays clear of it.
constexpr glm::vec2 kCardPosition{0.0f, 40.0f};
constexpr glm::vec2 kCardSize{820.0f, 600.0f};
constexpr glm::vec2 kSwitchSize{260.0f, 110.0f};

/// One face of a switch: a pill filling the button with its word.
GameObject* Face(const std::string& name, UiButton& button, const glm::vec4& color, const std::string& word) {
    UiImage* pill = Image(name, button.transform(), UiAnchor::Stretch, {0, 0}, {0, 0}, color, UiIcon::None,
                          kSwitchSize.y * 0.3f);
    Label("Word", pill->transform(), UiAnchor::Stretch, {0, 0}, {-20, -20}, 60.0f, Palette::kPaper)
        ->SetText(word);
    return &pill->gameObject();
}

struct Switch {
    UiButton* button = nullptr;
    GameObject* onFace = nullptr;
    GameObject* offFace = nullptr;
};

/// A row of the card: the setting's name on the left, its on/off switch on the right.
Switch SwitchRow(const std::string& name, Transform& card, float y) {
    GameObject* row = Element(name + " Row", card, UiAnchor::Center, {0, y}, {kCardSize.x - 100.0f, 130.0f});
    Label("Name", row->transform, UiAnchor::Left, {0, 0}, {400, 110}, 72.0f, Palette::kPaper)->SetText(name);
    Switch made;
    made.button =
        Button(name + " Switch", row->transform, UiAnchor::Right, {0, 0}, kSwitchSize, "", kSwitchTrack);
    made.onFace = Face("On", *made.button, kOnGreen, "ON");
    made.offFace = Face("Off", *made.button, kOffGrey, "OFF");
    made.offFace->SetActive(false);  // laid out for the setting's default, on
    return made;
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
    hud.outside = Button("Outside", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, "", kDim);
    hud.outside->hoverColor = hud.outside->pressedColor = kDim;
    hud.outside->cornerRadius = 0.0f;
    hud.outside->pressedScale = 1.0f;

    hud.card = Image("Card", panel->transform, UiAnchor::Center, kCardPosition, kCardSize, kCard,
                     UiIcon::None, 52.0f);
    hud.card->blocksPointer = true;  // a tap on the card is not a tap outside
    hud.card->borderColor = kSettingsBlue;
    hud.card->borderWidth = 8.0f;
    Transform& inside = hud.card->transform();
    Label("Title", inside, UiAnchor::Top, {0, -40}, {560, 120}, 96.0f, Palette::kTitleYellow)
        ->SetText("Settings");
    hud.closeButton = Button("Close", inside, UiAnchor::TopRight, {-30, -30}, {120, 120}, "", kCloseRed);
    Image("Cross", hud.closeButton->transform(), UiAnchor::Center, {0, 0}, {70, 70}, Palette::kPaper,
          UiIcon::Cross);

    const Switch sound = SwitchRow("Sound", inside, -20.0f);
    const Switch haptics = SwitchRow("Haptics", inside, -190.0f);
    hud.soundButton = sound.button;
    hud.hapticsButton = haptics.button;
    panel->SetActive(false);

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

    hud.escape = hud.root->AddComponent<ScreenHotkey>();
    hud.escape->screen = hud.panel;
    UiScreen* screen = hud.panel;
    hud.closeButton->onClick.Add(hud.root, [screen] { screen->Hide(); });
    hud.outside->onClick.Add(hud.root, [screen] { screen->Hide(); });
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
