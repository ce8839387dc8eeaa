#include "content/map/WorldMapContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/SettingsPanelContent.h"
#include "content/levels/WorldNames.h"
#include "content/map/VictoryBannerContent.h"
#include "content/map/RematchTuning.h"
#include "content/map/WorldMapTuning.h"
#include "economy/RematchUpgradeButton.h"
#include "levels/LevelManager.h"
#include "levels/LevelMapController.h"
#include "levels/LevelsInMap.h"
#include "levels/RematchRounds.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiScrollView.h"
#include "ui/CloseOnEscape.h"
#include "ui/GamePause.h"
#include "ui/MinMaxScrollView.h"
#include "ui/ScreenHotkey.h"
#include "ui/VictoryBanner.h"

namespace korvex {

namespace {

using namespace HudWidgets;
namespace T = WorldMapTuning;

constexpr int kWorldCount = static_cast<int>(kWorldNames.size());
// With ten worlds this is 360 + 9 * 430 + 520 = 4750 reference pixels. It grows with the list of
// names, so a new world lengthens the column by one spacing.
constexpr float kContentHeight =
    T::kFirstIslandY + static_cast<float>(kWorldCount - 1) * T::kIslandSpacing + T::kTopMargin;

// The island's place measured from the bottom middle of the scrolled content. Even worlds swing
// left and odd ones right: world 0 is at (-190, 360), world 1 at (190, 790) and world 9 at (190,
// 4230). The trails and the scroll limits use it too, so they follow any change of layout.
glm::vec2 IslandPosition(int world) {
    const float side = world % 2 == 0 ? -1.0f : 1.0f;
    return {side * T::kIslandSwing, T::kFirstIslandY + static_cast<float>(world) * T::kIslandSpacing};
}

GameObject* CanvasRoot(const char* name, int sortOrder) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    root->AddComponent<UiCanvas>()->sortOrder = sortOrder;
    return root;
}

// A dotted trail from the previous island to `world`'s, under `island`: it shows and hides with the
// island, so the column never gives away a locked world.
GameObject* BuildTrail(Transform& island, int world) {
    // Only the open water between the two islands: a dot nearer either end would sit on its shore.
    constexpr float kDotSpots[] = {0.41f, 0.5f, 0.59f};
    // A zero-sized element at the island's centre, so the dots' positions count from that centre.
    // There must be a previous island; the caller builds no trail for world 0.
    GameObject* trail = Element("Trail", island, UiAnchor::Center, {0, 0}, {0, 0});
    const glm::vec2 to = IslandPosition(world);
    const glm::vec2 from = IslandPosition(world - 1);
    for (const float t : kDotSpots) {
        // Interpolates in content space, then subtracts this island's position to make the result
        // local. For world 1 the middle dot is at (0, 575) in the content, which becomes (-190,
        // -215) from the island. A radius of 15 on a 30 pixel square makes a circle.
        Image("Dot", trail->transform, UiAnchor::Center, from + (to - from) * t - to, {30, 30}, T::kPathDot,
              UiIcon::None, 15.0f);
    }
    return trail;
}

// The island's picture: sand, the world's ground (the button), a few bumps and the world's number.
UiButton* BuildPicture(Transform& island, int world, GameObject*& picture) {
    // Handed back through the reference parameter, while the return value is the land button; the
    // island's controller needs both.
    picture = Element("Picture", island, UiAnchor::Stretch, {0, 0}, {0, 0});
    const glm::vec4 ground = T::kIslandColors[static_cast<size_t>(world)];
    // The sand is 456 by 294 against land of 400 by 250, leaving a rim of 28 pixels at the sides
    // and 22 above and below. It is created before the land so that it lies underneath.
    Image("Shore", picture->transform, UiAnchor::Center, {0, 0}, T::kIslandSize + T::kShoreMargin, T::kSand,
          UiIcon::None, (T::kIslandSize.y + T::kShoreMargin.y) * 0.48f);
    UiButton* land = Button("Land", picture->transform, UiAnchor::Center, {0, 0}, T::kIslandSize, "", ground);
    land->cornerRadius = T::kIslandSize.y * 0.48f;
    land->pressedScale = 0.97f;
    // Hills in a darker shade, so each island reads as land, not a button.
    const glm::vec4 hill = Shade(ground, 0.78f);
    Image("Hill", land->transform(), UiAnchor::Center, {-110, 40}, {110, 90}, hill, UiIcon::None, 45.0f);
    Image("Hill", land->transform(), UiAnchor::Center, {115, -35}, {90, 70}, hill, UiIcon::None, 35.0f);
    Label("Number", land->transform(), UiAnchor::Center, {0, 0}, {180, 150}, 120.0f, Palette::kPaper)
        ->SetText(std::to_string(world + 1));
    return land;
}

LevelMapController* BuildIsland(Transform& content, int world, GameCells& cells) {
    GameObject* island = Element("Island " + std::to_string(world + 1), content, UiAnchor::Bottom,
                                 IslandPosition(world), T::kIslandSize + T::kShoreMargin);
    // The trail and the burst first, so they are drawn under the island.
    GameObject* trail = world > 0 ? BuildTrail(island->transform, world) : nullptr;
    auto* sparkles = Element("Sparkles", island->transform, UiAnchor::Center, {0, 0}, T::kSparkleSize)
                         ->AddComponent<UiParticles>();
    sparkles->SetColor(T::kSparkGold);
    sparkles->secondColor = T::kSparkWhite;
    sparkles->sparkCount = 40;
    sparkles->sparkRadius = 22.0f;
    sparkles->reach = 1.0f;

    auto* controller = island->AddComponent<LevelMapController>();
    // Counted from zero, like the cells and the name list; the object's name and the number on the
    // picture show world + 1.
    controller->levelNum = world;
    controller->uiParticles = &sparkles->gameObject();
    controller->trail = trail;
    // Fills two controller fields at once: the button by return value and levelIslandImage through
    // the reference argument. The controller must therefore exist before the picture is built.
    controller->islandButton = BuildPicture(island->transform, world, controller->levelIslandImage);
    GameObject* name = Element("Name", island->transform, UiAnchor::Bottom, {0, -96}, {560, 96});
    Label("Text", name->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, 72.0f, Palette::kPaper)
        ->SetText(std::string(WorldName(world)));
    controller->stateLabel =
        Label("State", name->transform, UiAnchor::Bottom, {0, -56}, {520, 56}, 44.0f, Palette::kTitleYellow);
    controller->levelName = name;
    controller->levelsUnlocked = &cells.levelsUnlocked;
    controller->justUnlockedNewLevel = &cells.levelJustUnlocked;
    controller->currentLevel = &cells.currentLevel;
    sparkles->gameObject().SetActive(false);
    return controller;
}

void BuildScroller(WorldMapHud& hud, Transform& panel, GameCells& cells) {
    // Takes 170 + 180 = 350 pixels off the height and moves the centre by (170 - 180) / 2 = -5. On
    // a 1920 pixel canvas the view runs from 170 to 1740, just between the foot strip and the
    // title bar.
    GameObject* view = Element("Scroll View", panel, UiAnchor::Stretch, {0, (T::kFootMargin - T::kTitleBarHeight) * 0.5f},
                               {0, -(T::kFootMargin + T::kTitleBarHeight)});
    hud.scrollView = view->AddComponent<UiScrollView>();
    GameObject* content = Element("Content", view->transform, UiAnchor::Bottom, {0, 0}, {1080, kContentHeight});
    auto* contentRect = content->GetComponent<UiRect>();
    hud.scrollView->content = contentRect;
    hud.scrollLimits = view->AddComponent<MinMaxScrollView>();
    hud.scrollLimits->rectTransform = contentRect;
    // From the first island at its place over the view's foot to the last island at that same place,
    // so every island can be brought into view whatever the window's shape.
    hud.scrollLimits->maxY = 0.0f;
    // The distance from the first island to the last, as a negative offset: 360 - 4230 = -3870.
    // Moving the content down by that much puts the last island where the first one started.
    hud.scrollLimits->minY = IslandPosition(0).y - IslandPosition(kWorldCount - 1).y;

    for (int world = 0; world < kWorldCount; ++world)
        hud.islands.push_back(BuildIsland(content->transform, world, cells));

    hud.map = panel.gameObject().AddComponent<LevelsInMap>();
    // Handed over after the loop has filled the list, in world order, so index i is world i.
    hud.map->levelsInMap = hud.islands;
    hud.map->scrollRect = hud.scrollView;
    hud.map->contentPanel = contentRect;
    hud.map->minMaxScrollView = hud.scrollLimits;
    hud.map->offsetForIslandScrollUpAnimation = T::kSnapOffset;
    hud.map->levelJustUnlocked = &cells.levelJustUnlocked;
    hud.map->levelsUnlocked = &cells.levelsUnlocked;
    hud.map->currentLevel = &cells.currentLevel;
}

// In a strip under the title bar, shown once every world is cleared: the cash sink of the rematch
// rounds. Its keeper sits on the title bar, which is always shown with the map.
void BuildSawPowerButton(WorldMapHud& hud, Transform& bar, GameCells& cells, LevelManager& manager) {
    namespace R = RematchTuning;
    auto* upgrade = bar.gameObject().AddComponent<RematchUpgradeButton>();
    upgrade->maxLevels = manager.maxLevels;
    upgrade->basePrice = R::kSawPowerBasePrice;
    upgrade->priceGrowth = R::kSawPowerPriceGrowth;
    upgrade->levelsUnlocked = &cells.levelsUnlocked;
    upgrade->cashInBank = &cells.cashInBank;
    UiImage* strip = Image("Sharper Saws Bar", *bar.Parent(), UiAnchor::TopStretch, {0, -T::kTitleBarHeight},
                           {0, T::kSawPowerBarHeight}, T::kTitleBar);
    strip->blocksPointer = true;
    upgrade->button = Button("Sharper Saws", strip->transform(), UiAnchor::Center, {0, 0}, T::kSawPowerSize, "",
                             T::kSawPowerGreen);
    upgrade->button->cornerRadius = 30.0f;
    upgrade->holder = &strip->gameObject();
    upgrade->title = Label("Title", upgrade->button->transform(), UiAnchor::Center, {0, 32}, {340, 56}, 44.0f,
                           Palette::kPaper);
    upgrade->amount = Label("Amount", upgrade->button->transform(), UiAnchor::Center, {0, -34}, {340, 60}, 52.0f,
                            Palette::kTitleYellow);
    upgrade->button->onClick.Add(upgrade, &RematchUpgradeButton::Buy);
    hud.sawPowerButton = upgrade->button;
    upgrade->holder->SetActive(false);
}

void BuildTitleBar(WorldMapHud& hud, Transform& panel, GameCells& cells, LevelManager& manager) {
    UiImage* bar = Image("Title Bar", panel, UiAnchor::TopStretch, {0, 0}, {0, T::kTitleBarHeight}, T::kTitleBar);
    bar->blocksPointer = true;
    Label("Title", bar->transform(), UiAnchor::Center, {0, 0}, {600, 120}, 96.0f, Palette::kTitleYellow)
        ->SetText("World Map");
    BuildSawPowerButton(hud, bar->transform(), cells, manager);
    hud.closeButton = Button("Close", bar->transform(), UiAnchor::Right, {-36, 0}, {120, 120}, "", T::kCloseRed);
    Image("Cross", hud.closeButton->transform(), UiAnchor::Center, {0, 0}, {70, 70}, Palette::kPaper, UiIcon::Cross);
}

void BuildMapButton(WorldMapHud& hud) {
    // Top left, right of the settings button, on a canvas just under the play screen's, so the shops
    // and the lose screen cover it as they cover the rest of the play screen.
    GameObject* canvas = CanvasRoot("Map Button Canvas", T::kButtonSortOrder);
    hud.mapButton = Button("Map Button", canvas->transform, UiAnchor::TopLeft, {180, -40}, {120, 120}, "Map",
                           T::kMapButtonBlue);
    hud.mapButton->fontSize = 40.0f;
    hud.mapButton->cornerRadius = 60.0f;
}

void WireOpenAndClose(WorldMapHud& hud, GameCells& cells, LevelManager& manager) {
    UiScreen* screen = hud.screen;
    hud.mapButton->onClick.Add(hud.root, [screen] { screen->Show(); });
    hud.closeButton->onClick.Add(hud.root, [screen] { screen->Hide(); });
    hud.screen->gameObject().AddComponent<CloseOnEscape>()->closeButton = hud.closeButton;
    // A world change runs on the game clock, which the open map holds: the map gives it back.
    auto* leaving = hud.root->AddComponent<BoolScriptableDataListener>();
    leaving->m_data = &cells.loadingLevel;
    leaving->OnTrue.Add(hud.root, [screen] { screen->Hide(); });

    auto* unlock = hud.root->AddComponent<ScriptableEventListener>();
    unlock->m_event = &cells.destroyedBossEvent;
    unlock->OnInvoked.Add(&manager, &LevelManager::UnlockedNewWorld);
    // The map waits for the victory banner to come and go: one screen at a time.
    hud.victoryBanner = BuildVictoryBanner(cells);
    hud.victoryBanner->onFinished.Add(hud.root, [screen] { screen->Show(); });

    // A won rematch round is saved and paid, and the map opens to pick the next world.
    auto* rounds = hud.rounds = hud.root->AddComponent<RematchRounds>();
    rounds->maxLevels = manager.maxLevels;
    rounds->rewardPerRound = RematchTuning::kRewardPerRound;
    rounds->currentLevel = &cells.currentLevel;
    rounds->levelsUnlocked = &cells.levelsUnlocked;
    rounds->cashInBank = &cells.cashInBank;
    auto* won = hud.root->AddComponent<ScriptableEventListener>();
    won->m_event = &cells.rematchBossDestroyedEvent;
    won->OnInvoked.Add(rounds, &RematchRounds::RoundWon);
    auto* reopen = hud.root->AddComponent<ScriptableEventListenerInvokeWithDelay>();
    reopen->m_event = &cells.rematchBossDestroyedEvent;
    reopen->delay = T::kOpenAfterBossDeath;
    reopen->OnInvoked.Add(hud.root, [screen] { screen->Show(); });
}

UiScreen* BuildWorldChangeScreen(GameCells& cells) {
    GameObject* root = CanvasRoot("World Change", T::kTransitionSortOrder);
    GameObject* panel = Element("Panel", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    auto* screen = panel->AddComponent<UiScreen>();
    screen->transition = UiScreen::Transition::Fade;
    screen->duration = 0.5f;
    Image("Backdrop", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk)->blocksPointer = true;
    TextLabel* where = Label("Where", panel->transform, UiAnchor::Center, {0, 0}, {900, 260}, 84.0f, Palette::kPaper);
    // Sits on the root, which stays active, and not on the panel, which is hidden until this event
    // shows it.
    auto* begun = root->AddComponent<ScriptableEventListener>();
    begun->m_event = &cells.transitionUI;
    // The callback keeps the cell and reads it when the event fires, so currentLevel must hold the
    // destination by then. A value of 4 shows "Neon Strip" on the second line.
    IntScriptableData* world = &cells.currentLevel;
    begun->OnInvoked.Add(root, [screen, where, world] {
        where->SetText("Travelling to\n" + std::string(WorldName(world->Value())));
        screen->Show();
    });
    panel->SetActive(false);
    return screen;
}

}  // namespace

WorldMapHud BuildWorldMap(GameCells& cells, LevelManager& manager, const SettingsPanelHud& settings) {
    BuildScope build;
    WorldMapHud hud;
    hud.root = CanvasRoot("World Map", T::kCanvasSortOrder);
    GameObject* panel = Element("World Map Panel", hud.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.screen = panel->AddComponent<UiScreen>();
    // A fade only: a scale-in would move the islands while the map works out where they are.
    hud.screen->transition = UiScreen::Transition::Fade;
    hud.screen->duration = T::kFadeDuration;
    panel->AddComponent<GamePause>();
    Image("Sea", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, T::kSea)->blocksPointer = true;
    BuildScroller(hud, panel->transform, cells);
    BuildTitleBar(hud, panel->transform, cells, manager);
    panel->SetActive(false);
    BuildMapButton(hud);
    WireOpenAndClose(hud, cells, manager);
    if (settings.escape) settings.escape->yieldTo.push_back(hud.screen);
    hud.transition = BuildWorldChangeScreen(cells);
    return hud;
}

}  // namespace korvex
