/*
 * Runs a one-way sequence from the per-frame Update: wait until the open button can be pressed,
 * note the time of that press, then press the close button once the reading time has passed. Each
 * call takes at most one step, and after Done further calls do nothing.
 */
#include "app/AutopilotMissions.h"

#include "app/DriverPress.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UiButton.h"

namespace korvex {

namespace {

constexpr const char* kOpenButton = "Daily Missions Button";
constexpr const char* kPanel = "Daily Missions Panel";
constexpr const char* kCloseButton = "Close";

// The button called `name` (below `under` when given), if a player could press it now.
UiButton* PressableButton(const char* name, GameObject* under = nullptr) {
    GameObject* object = nullptr;
    // The search stays below the given object because a name like "Close" is not unique: the shop
    // panels have a button of that name too, and a scene-wide search could return theirs.
    if (under) {
        Transform* found = under->transform.FindDeep(name);
        object = found ? &found->gameObject() : nullptr;
    } else {
        object = GameObject::Find(name);
    }
    UiButton* button = object ? object->GetComponent<UiButton>() : nullptr;
    return button && button->Interactable() && object->ActiveInHierarchy() ? button : nullptr;
}

}  // namespace

void AutopilotMissions::Update() {
    const double now = Time::TimeSinceStart();
    if (step == Step::Waiting && now >= lookAfterSeconds) {
        if (UiButton* open = PressableButton(kOpenButton)) {
            DriverPress(*open);
            openedAt = now;
            step = Step::Reading;
        }
    } else if (step == Step::Reading && now - openedAt >= readSeconds) {
        GameObject* panel = GameObject::Find(kPanel);
        if (UiButton* close = panel ? PressableButton(kCloseButton, panel) : nullptr) DriverPress(*close);
        step = Step::Done;
    }
}

}  // namespace korvex
