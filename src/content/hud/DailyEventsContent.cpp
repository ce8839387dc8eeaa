/*
 * Builds the daily missions HUD: a button that opens a panel of mission rows, and a popup that
 * announces a finished mission. One controller on the root joins them: the panel builder appends
 * the rows to its slots, and the popup builder gives it the banner and title to fill. The
 * controller is therefore created first and held asleep by the build scope until both are done.
 * The builders also write into the returned hud struct, and the click handlers added afterwards
 * rely on those pointers. Panel and popup start hidden, and the root stays active to open and
 * close them.
 */
#include "content/hud/DailyEventsContent.h"

#include <string>

#include "content/Palette.h"
#include "content/hud/DailyEventsTuning.h"
#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "retention/DailyTimer.h"
#include "ui/ScreenHotkey.h"

namespace korvex {

namespace {

namespace T = DailyEventsTuning;

// The base of the other helpers, which add their graphic to the object made here. Under a Stretch
// anchor `size` is added to the parent's size: zero fills the parent, and {-16, -6} gives a box 16
// narrower and 6 lower.
GameObject* Element(const std::string& name, Transform& parent, UiAnchor anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject* element = GameObject::Create(name, &parent);
    element->AddComponent<UiRect>()->Place(anchor, position, size);
    return element;
}

UiImage* Panel(const std::string& name, Transform& parent, UiAnchor anchor, glm::vec2 position,
               glm::vec2 size, const glm::vec4& color) {
    UiImage* image = Element(name, parent, anchor, position, size)->AddComponent<UiImage>();
    image->SetColor(color);
    image->cornerRadius = T::kCorner;
    return image;
}

UiImage* Icon(const std::string& name, Transform& parent, UiAnchor anchor, glm::vec2 position, float size,
              UiIcon icon, const glm::vec4& color) {
    UiImage* image = Element(name, parent, anchor, position, {size, size})->AddComponent<UiImage>();
    image->icon = icon;
    image->SetColor(color);
    image->iconDetailColor = Palette::kInk;
    return image;
}

// Outline and shadow are shares of the font size, so the look holds at any scale: a font of 50
// gets an outline of 3 and a shadow 3.5 down. Shrinking to fit lets texts of unknown length, such
// as mission names, stay inside their box.
TextLabel* Label(const std::string& name, Transform& parent, UiAnchor anchor, glm::vec2 position,
                 glm::vec2 size, float fontSize, TextAlignX alignX = TextAlignX::Center) {
    TextLabel* label = Element(name, parent, anchor, position, size)->AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->alignX = alignX;
    label->shrinkToFit = true;
    label->SetColor(Palette::kPaper);
    label->outlineColor = Palette::kInk;
    label->outlineWidth = fontSize * 0.06f;
    label->shadowOffset = {0.0f, -fontSize * 0.07f};
    return label;
}

// Hover moves the colour a fifth of the way to white, pressing a quarter of the way to black: a
// channel of 0.5 becomes 0.6 or 0.375. Both also pull alpha toward 1, so a translucent button has
// to set these colours itself.
UiButton* Button(const std::string& name, Transform& parent, UiAnchor anchor, glm::vec2 position,
                 glm::vec2 size, const std::string& text, const glm::vec4& color) {
    UiButton* button = Element(name, parent, anchor, position, size)->AddComponent<UiButton>();
    button->label = text;
    button->fontSize = T::kSmallFont;
    button->normalColor = color;
    button->hoverColor = glm::mix(color, glm::vec4(1.0f), 0.2f);
    button->pressedColor = glm::mix(color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.25f);
    return button;
}

// One mission row: text and progress bar on the left, reward (or the check mark) on the right.
DailyEventSlot* BuildRow(Transform& panel, int index) {
    // Rows run downward from the first: index 0 sits at kFirstRowY, index 2 two spacings lower.
    const float y = T::kFirstRowY - T::kRowSpacing * static_cast<float>(index);
    UiImage* row = Panel("Mission " + std::to_string(index), panel, UiAnchor::Center, {0.0f, y}, T::kRowSize,
                         T::kRowColor);
    Transform& rowTransform = row->gameObject().transform;
    constexpr float kRewardWidth = 220.0f;
    // The 70 is the 28 margin on the left, the 24 margin on the right and a gap of 18 between text
    // and reward. Changing either margin below means changing this sum.
    const float textWidth = T::kRowSize.x - kRewardWidth - 70.0f;

    auto* slot = row->gameObject().AddComponent<DailyEventSlot>();
    slot->objectiveText = Label("Objective", rowTransform, UiAnchor::Left, {28.0f, 34.0f}, {textWidth, 70.0f},
                                T::kObjectiveFont, TextAlignX::Left);

    // Text and bar share the left column: around the row's middle the objective covers -1 to 69
    // and the bar -63 to -17.
    FillImage* bar = Element("Progress", rowTransform, UiAnchor::Left, {28.0f, -40.0f}, {textWidth, 46.0f})
                         ->AddComponent<FillImage>();
    bar->SetColor(T::kProgressColor);
    bar->backgroundColor = T::kProgressEmpty;
    bar->cornerRadius = 23.0f;
    bar->SetFillAmount(0.0f);
    slot->progressFill = bar;
    slot->progressText = Label("Progress Text", bar->gameObject().transform, UiAnchor::Stretch, {0.0f, 0.0f},
                               {-16.0f, -6.0f}, T::kSmallFont);

    GameObject* reward =
        Element("Reward", rowTransform, UiAnchor::Right, {-24.0f, 0.0f}, {kRewardWidth, 120.0f});
    Icon("Coin", reward->transform, UiAnchor::Left, {0.0f, 0.0f}, 80.0f, UiIcon::Cash, T::kCoinColor);
    // The slot gets the parent of coin and amount, so one switch hides or shows both.
    slot->rewardAmountGO = reward;
    slot->rewardAmount =
        Label("Amount", reward->transform, UiAnchor::Right, {0.0f, 0.0f}, {130.0f, 86.0f}, T::kRewardFont);

    // Lies over the reward's area, 70 to 190 from the right edge against the reward's 24 to 244,
    // so the two are meant to be shown in turn, not together.
    UiImage* check = Icon("Check Mark", rowTransform, UiAnchor::Right, {-70.0f, 0.0f}, 120.0f, UiIcon::Check,
                          T::kCheckColor);
    check->gameObject().SetActive(false);
    slot->checkMark = &check->gameObject();
    return slot;
}

// The dimmed backdrop: takes every tap around the frame (the joystick stays still) and closes.
UiButton* BuildOutside(Transform& screen) {
    UiButton* outside = Button("Outside", screen, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, "", T::kShade);
    // Overrides the tints from Button, which would make the translucent shade more opaque under
    // the pointer. The scale of 1 below keeps a pressed backdrop from shrinking away from the
    // screen's edges.
    outside->hoverColor = outside->pressedColor = T::kShade;
    outside->cornerRadius = 0.0f;
    outside->pressedScale = 1.0f;
    return outside;
}

// Besides returning the screen, fills `outside`, `timer`, `firstWorldNote` and `closeButton` in
// `hud` and appends the rows to the controller. Call it once per controller, since a second call
// would add a second set of rows.
UiScreen* BuildPanel(Transform& root, DailyEventsHud& hud, DailyEventsController& controller) {
    GameObject* screenObject =
        Element("Daily Missions Panel", root, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    UiScreen* screen = screenObject->AddComponent<UiScreen>();
    hud.outside = BuildOutside(screenObject->transform);
    hud.outside->onClick.Add(screen, &UiScreen::Hide);

    UiImage* frame = Panel("Frame", screenObject->transform, UiAnchor::Center, T::kPanelPosition, T::kPanelSize,
                           T::kPanelColor);
    frame->blocksPointer = true;  // a tap on the frame is not a tap outside
    Transform& panel = frame->gameObject().transform;
    // The title is centred, so the close button's room is taken off both sides. Of the 40 beyond
    // its width, 24 is the button's margin and 16 the gap to the title.
    const float textWidth = T::kPanelSize.x - 2.0f * (T::kCloseSize.x + 40.0f);
    Label("Title", panel, UiAnchor::Top, {0.0f, -30.0f}, {textWidth, 90.0f}, T::kTitleFont)
        ->SetText("Daily Missions");
    TextLabel* countdown =
        Label("Countdown", panel, UiAnchor::Top, {0.0f, -122.0f}, {T::kPanelSize.x - 80.0f, 46.0f}, T::kSmallFont);
    countdown->SetColor(T::kCoinColor);
    hud.timer = frame->gameObject().AddComponent<DailyTimer>();
    hud.timer->timeTillReset = countdown;
    hud.firstWorldNote =
        Label("First World Note", panel, UiAnchor::Top, {0.0f, -170.0f}, {T::kPanelSize.x - 80.0f, 42.0f}, T::kSmallFont);
    hud.firstWorldNote->SetColor(T::kNoteColor);
    hud.firstWorldNote->SetText(T::kFirstWorldNote);
    hud.firstWorldNote->gameObject().SetActive(false);

    // The count comes from the save keys, so there is a row for each saved slot, and a row's place
    // in `slots` equals its index on screen.
    for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) controller.slots.push_back(BuildRow(panel, i));

    hud.closeButton = Button("Close", panel, UiAnchor::TopRight, {-24.0f, -24.0f}, T::kCloseSize, "",
                             T::kCloseButtonColor);
    // Half the width as radius turns a square button into a circle.
    hud.closeButton->cornerRadius = T::kCloseSize.x * 0.5f;
    Icon("Cross", hud.closeButton->gameObject().transform, UiAnchor::Center, {0.0f, 0.0f}, 64.0f, UiIcon::Cross,
         Palette::kPaper);
    hud.closeButton->onClick.Add(screen, &UiScreen::Hide);
    screenObject->SetActive(false);
    return screen;
}

// Hangs under the root beside the panel, not inside it, so it can appear while the panel is
// closed.
GameObject* BuildPopup(Transform& root, DailyEventsController& controller) {
    UiImage* banner = Panel("Daily Mission Complete", root, UiAnchor::Top, T::kPopupPosition, T::kPopupSize,
                            T::kPopupColor);
    banner->borderColor = Palette::kInk;
    banner->borderWidth = 6.0f;
    GameObject* popup = &banner->gameObject();
    popup->AddComponent<UiScreen>();
    Icon("Star", popup->transform, UiAnchor::Left, {30.0f, 0.0f}, 150.0f, UiIcon::Star, T::kCoinColor);
    // The star covers 30 to 180 from the left. Moving the centre by 80 and cutting the width by
    // 280 makes both texts start at 220 and end 60 short of the right edge, whatever the popup's
    // width.
    Label("Heading", popup->transform, UiAnchor::Top, {80.0f, -24.0f}, {T::kPopupSize.x - 280.0f, 60.0f},
          T::kSmallFont)
        ->SetText("Mission complete!");
    TextLabel* title = Label("Title", popup->transform, UiAnchor::Bottom, {80.0f, 30.0f},
                             {T::kPopupSize.x - 280.0f, 100.0f}, T::kObjectiveFont);
    title->SetColor(Palette::kTitleYellow);
    controller.dailyCompleteText = title;
    controller.dailyCompleteGO = popup;
    popup->SetActive(false);
    return popup;
}

}  // namespace

// Makes new mission objects at each call, in the order of kMissions, so two lists share no state.
std::vector<std::shared_ptr<DailyEvent>> MakeDailyEventMissions() {
    std::vector<std::shared_ptr<DailyEvent>> missions;
    missions.reserve(T::kMissions.size());
    for (const T::Mission& mission : T::kMissions)
        missions.push_back(std::make_shared<DailyEvent>(mission.name, mission.type, mission.amountToComplete,
                                                        mission.rewardAmount));
    return missions;
}

// Both cells are kept by address, in the controller and in the open button's handler, so they must
// outlive the HUD.
DailyEventsHud BuildDailyEventsHud(Transform* hudParent, IntScriptableData& cashInBank,
                                   IntScriptableData& currentLevel) {
    // The controller must not wake before its rows and popup are wired.
    BuildScope build;
    DailyEventsHud hud;
    hud.root = GameObject::Create("Daily Events", hudParent);
    hud.root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    // With a parent the HUD draws on that parent's canvas; without one it needs a canvas of its
    // own to be drawn at all.
    if (!hudParent) {
        UiCanvas* canvas = hud.root->AddComponent<UiCanvas>();
        canvas->sortOrder = T::kCanvasSortOrder;
    }

    DailyEventsController* controller = hud.root->AddComponent<DailyEventsController>();
    controller->allDailyEventTypes = MakeDailyEventMissions();
    controller->popupSeconds = T::kPopupSeconds;
    controller->cashInBank = &cashInBank;
    controller->currentLevel = &currentLevel;
    hud.controller = controller;

    hud.openButton = Button("Daily Missions Button", hud.root->transform, UiAnchor::TopLeft,
                            T::kOpenButtonPosition, T::kOpenButtonSize, "", T::kOpenButtonColor);
    Icon("Star", hud.openButton->gameObject().transform, UiAnchor::Center, {0.0f, 14.0f}, 90.0f, UiIcon::Star,
         T::kCoinColor);
    Label("Caption", hud.openButton->gameObject().transform, UiAnchor::Bottom, {0.0f, 8.0f},
          {T::kOpenButtonSize.x - 10.0f, 44.0f}, 34.0f)
        ->SetText("Daily");

    // Must come before the handlers below: they copy `hud.firstWorldNote` and `hud.panel` as they
    // are added, and both are null until this call.
    hud.panel = BuildPanel(hud.root->transform, hud, *controller);
    // The level only changes with a scene reload, so the note is settled whenever the panel opens.
    hud.openButton->onClick.Add(hud.panel, [note = hud.firstWorldNote, level = &currentLevel] {
        // The note shows while the level cell reads 0 and is hidden from 1 on.
        note->gameObject().SetActive(level->Value() == 0);
    });
    // Added after the note's handler, so the note is already settled when the panel appears.
    hud.openButton->onClick.Add(hud.panel, &UiScreen::Show);
    hud.escape = hud.root->AddComponent<ScreenHotkey>();
    hud.escape->screen = hud.panel;
    // The key may close the panel but not open it; opening is left to the button, whose handler
    // also sets the note.
    hud.escape->opens = false;
    hud.popup = BuildPopup(hud.root->transform, *controller);
    return hud;
}

}  // namespace korvex
