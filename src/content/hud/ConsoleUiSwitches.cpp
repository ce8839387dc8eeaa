#include "content/hud/ConsoleUiSwitches.h"

#include "cells/components/BoolChecks.h"
#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/ui/UiCanvas.h"

namespace korvex {

void BuildConsoleUiSwitches(GameObject& hud, GameCells& cells) {
    // The HUD fades out rather than going inactive: the joystick inside it still steers the vehicle.
    auto* canvas = hud.GetComponent<UiCanvas>();
    auto* joystick = hud.GetComponentInChildren<Joystick>(true);
    BoolScriptableData* hideJoystick = &cells.hideJoystick;
    auto apply = [canvas, joystick, hideJoystick](bool off) {
        if (canvas) canvas->groupAlpha = off ? 0.0f : 1.0f;
        if (joystick) joystick->hidden = off || hideJoystick->Value();
    };
    GameObject* switches = GameObject::Create("Console UI Switches", &hud.transform);
    auto* atStart = switches->AddComponent<BoolCheckOnEnable>();
    atStart->boolToCheck = &cells.turnOffUI;
    atStart->actionOnTrue.Add(switches, [apply] { apply(true); });
    auto* onChange = switches->AddComponent<BoolScriptableDataListener>();
    onChange->m_data = &cells.turnOffUI;
    onChange->OnChanged.Add(switches, apply);
}

}  // namespace korvex
