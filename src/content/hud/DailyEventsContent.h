#pragma once
#include <memory>
#include <vector>

namespace korvex {

class DailyEvent;
class DailyEventsController;
class DailyTimer;
class GameObject;
class IntScriptableData;
class ScreenHotkey;
class TextLabel;
class Transform;
class UiButton;
class UiScreen;

/// What BuildDailyEventsHud made, for the scene wiring and for tests.
struct DailyEventsHud {
    GameObject* root = nullptr;  // "Daily Events": stays active, holds the controller
    DailyEventsController* controller = nullptr;
    UiButton* openButton = nullptr;   // on the HUD; shows the panel
    UiScreen* panel = nullptr;        // the missions panel, hidden until opened
    UiButton* closeButton = nullptr;  // hides the panel
    UiButton* outside = nullptr;      // the dimmed backdrop; a tap on it hides the panel
    ScreenHotkey* escape = nullptr;   // Escape hides the shown panel (it never opens it)
    TextLabel* firstWorldNote = nullptr;  // says missions count from the second world; shown in the first
    GameObject* popup = nullptr;      // the completion popup (dailyCompleteGO), hidden
    DailyTimer* timer = nullptr;      // the countdown on the panel
};

/// The configured daily missions (DailyEventsTuning::kMissions), fresh, in list order.
std::vector<std::shared_ptr<DailyEvent>> MakeDailyEventMissions();

/// Builds the daily missions: the open button, the panel with its three rows and countdown, the
/// completion popup, and the DailyEventsController with the configured missions, all under
/// `hudParent` (a screen canvas or an element of one; null makes a canvas of its own).
/// The controller's cells are bound here from the arguments, which the caller takes from the
/// catalogue: `cashInBank` = GameCells::cashInBank, `currentLevel` = GameCells::currentLevel.
/// The controller wakes (and draws or restores missions) when the outermost open build closes, or
/// before this returns when none is open; the key-value store must be open by then.
/// The panel closes with its button, Escape or a tap outside its frame; opened in the first world
/// (`currentLevel` 0, where nothing counts) it says that missions count from the second.
/// Nothing else needs binding: reporters call DailyEventsController::instance directly.
DailyEventsHud BuildDailyEventsHud(Transform* hudParent, IntScriptableData& cashInBank,
                                   IntScriptableData& currentLevel);

}  // namespace korvex
