#pragma once
#include <vector>

#include "console/ConsoleMenu.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class UAConsoleController;

/// Stages a run from outside: writes its entries into every play scene's console as that scene
/// starts (a reloaded scene gets them again), and runs its actions once, a frame after the first
/// play scene has loaded its level and become the active scene (the loading screen has gone). Lives outside the scenes, so it sees each reload.
class ConsoleStaging : public Component {
public:
    struct StagedEntry {
        const ConsoleEntry* entry = nullptr;
        ConsoleValue value;  // of the entry's type, inside its range
    };
    std::vector<StagedEntry> entries;  // in the order given
    std::vector<const ConsoleAction*> actions;

    void Update() override;

private:
    Ref<UAConsoleController> staged;  // the console the entries went into last
    int framesSinceStaged = 0;
    bool actionsRun = false;
};

}  // namespace korvex
