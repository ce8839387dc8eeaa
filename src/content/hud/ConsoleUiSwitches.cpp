#include "content/hud/ConsoleUiSwitches.h"

#include "cells/components/BoolChecks.h"
#include "cells/components/DataListeners.h"
#include <vector>

#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/ui/UiCanvas.h"

namespace korvex {

namespace {

// Named HUD elements put away while `off` is on. The switch object sits beside them: a hidden
// element's own listener would stop hearing the switch.
void HideWhileOn(GameObject& switches, BoolScriptableData& off, std::vector<GameObject*> elements) {
    std::erase(elements, nullptr);
    auto apply = [elements](bool hidden) {
        for (GameObject* element : elements) element->SetActive(!hidden);
    };
    auto* atStart = switches.AddComponent<BoolCheckOnEnable>();
    atStart->boolToCheck = &off;
    atStart->actionOnTrue.Add(&switches, [apply] { apply(true); });
    auto* onChange = switches.AddComponent<BoolScriptableDataListener>();
    onChange->m_data = &off;
    onChange->OnChanged.Add(&switches, apply);
}

GameObject* Element(GameObject& hud, const char* name) {
    Transform* found = hud.transform.Find(name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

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

    HideWhileOn(*switches, cells.turnOffFuelMeter, {Element(hud, "Fuel Gauge"), Element(hud, "Fuel")});
    HideWhileOn(*switches, cells.turnOffCashUI, {Element(hud, "Banked Cash"), Element(hud, "Carried Cash")});
}

}  // namespace korvex
