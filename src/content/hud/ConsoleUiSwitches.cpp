#include "content/hud/ConsoleUiSwitches.h"

#include "cells/components/BoolChecks.h"
#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"

namespace korvex {

void BuildConsoleUiSwitches(GameObject& hud, GameCells& cells) {
    // Beside the HUD, not on it: a hidden HUD's own listener would stop hearing the switch.
    GameObject* switches = GameObject::Create("Console UI Switches");
    auto* atStart = switches->AddComponent<BoolCheckOnEnable>();
    atStart->boolToCheck = &cells.turnOffUI;
    atStart->actionOnTrue.Add(&hud, &GameObject::SetActive, false);
    auto* onChange = switches->AddComponent<BoolScriptableDataListener>();
    onChange->m_data = &cells.turnOffUI;
    onChange->OnChanged.Add(&hud, [&hud](bool off) { hud.SetActive(!off); });
}

}  // namespace korvex
