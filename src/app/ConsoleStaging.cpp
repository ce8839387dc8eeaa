#include "app/ConsoleStaging.h"

#include "console/UAConsoleController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace korvex {

void ConsoleStaging::Update() {
    UAConsoleController* console = UAConsoleController::instance;
    if (!console) return;
    if (console != staged.Get()) {
        for (const StagedEntry& staging : entries) staging.entry->write(*console, staging.value);
        staged = console;
        framesSinceStaged = 0;
        return;
    }
    // One frame on, the level's objects have had their first update; and not under the loading
    // screen, which still holds the active scene while the play scene loads beside it.
    if (actionsRun || ++framesSinceStaged < 1) return;
    if (console->gameObject().GetScene() != Engine::Get().Scenes().ActiveScene()) return;
    actionsRun = true;
    for (const ConsoleAction* action : actions) {
        Log::Write("ConsoleStaging: running " + action->FullPath());
        (console->*action->run)();
    }
}

}  // namespace korvex
