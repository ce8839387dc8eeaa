#pragma once
#include <vector>

namespace korvex {

class GameCells;
class GameObject;
class LevelManager;
class LevelMapController;
class LevelsInMap;
class MinMaxScrollView;
class RematchRounds;
class UiButton;
class UiScreen;
class UiScrollView;
class VictoryBanner;
struct SettingsPanelHud;

/// What BuildWorldMap made, for the autopilot and for tests.
struct WorldMapHud {
    GameObject* root = nullptr;       // "World Map": stays active; holds the map button and the listeners
    UiScreen* screen = nullptr;       // "World Map Panel": hidden until opened; the game clock stands while open
    LevelsInMap* map = nullptr;
    std::vector<LevelMapController*> islands;  // one per world, in play order
    UiScrollView* scrollView = nullptr;
    MinMaxScrollView* scrollLimits = nullptr;
    UiButton* mapButton = nullptr;    // on the play screen, on its own canvas under the HUD's panels
    UiButton* closeButton = nullptr;
    UiButton* sawPowerButton = nullptr;  // in the title bar, shown once every world is cleared
    RematchRounds* rounds = nullptr;     // on the root: saves and pays a won rematch round
    UiScreen* transition = nullptr;   // "World Change": covers the two seconds before the reload
    VictoryBanner* victoryBanner = nullptr;  // greets the newest world's beaten boss; the map opens after it
};

/// Builds the world map screen: a scrolling column of ten islands named after the worlds, the map
/// button on the play screen that opens it, and the screen that covers a world change. Wires the
/// unlock: `destroyedBossEvent` (raised for the newest world's boss) calls `UnlockedNewWorld` on
/// `manager`, shows the victory banner and opens the map once the banner is gone, which then presents
/// the new island. Tapping an unlocked island travels there; once every world is cleared each island
/// shows its rematch round, a won round (`rematchBossDestroyedEvent`) is saved and paid and opens the
/// map, and the title bar sells sharper saws; the map closes once the world change begins. Escape closes the map
/// rather than opening `settings`.
WorldMapHud BuildWorldMap(GameCells& cells, LevelManager& manager, const SettingsPanelHud& settings);

}  // namespace korvex
