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

GameObject* Element(Transform& parent, const char* name) {
    Transform* found = parent.Find(name);
    return found ? &found->gameObject() : nullptr;
}

// The gauge and its bar, inside the meter that the tutorial hides until its step: the switch hides
// the parts and the tutorial the whole, so each keeps its element hidden whatever the other does.
std::vector<GameObject*> FuelMeterParts(GameObject& hud) {
    GameObject* meter = Element(hud.transform, "Fuel Meter");
    if (!meter) return {};
    return {Element(meter->transform, "Fuel Gauge"), Element(meter->transform, "Fuel")};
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

    HideWhileOn(*switches, cells.turnOffFuelMeter, FuelMeterParts(hud));
    HideWhileOn(*switches, cells.turnOffCashUI,
                {Element(hud.transform, "Banked Cash"), Element(hud.transform, "Carried Cash")});
}

}  // namespace korvex
