#include "app/AutopilotTutorial.h"

#include "app/DriverPress.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "ui/TutorialTarget.h"

namespace korvex {

namespace {

// The first tutorial panel on the screen, if any.
UiRect* ShownTutorialPanel() {
    for (GameObject* object : Engine::Get().Objects())
        if (object->ActiveInHierarchy() && object->GetComponent<TutorialTarget>())
            return object->GetComponent<UiRect>();
    return nullptr;
}

UiButton* OfflineEarningsCollect() {
    GameObject* screen = GameObject::Find("Offline Earnings");
    if (!screen || !screen->ActiveInHierarchy()) return nullptr;
    UiButton* collect = screen->GetComponentInChildren<UiButton>();  // its only button, while shown
    return collect && collect->Interactable() ? collect : nullptr;
}

}  // namespace

bool AutopilotTutorial::Update() {
    const float dt = Time::UnscaledDeltaTime();
    lookTimer -= dt;
    if (lookTimer <= 0.0f) {
        lookTimer = lookSeconds;
        screenWaiting = LookForWaitingScreen();
    }
    if (!screenWaiting) {
        readFor = 0.0f;
        return false;
    }
    readFor += dt;
    if (readFor < readSeconds) return true;
    readFor = 0.0f;
    lookTimer = 0.0f;  // look again at once: the tap may have opened the next step
    if (UiButton* collect = OfflineEarningsCollect()) {
        DriverPress(*collect);
        return true;
    }
    if (UiRect* panel = ShownTutorialPanel()) {
        // The home step asks for the home button itself.
        if (panel->gameObject().Name() == "Home Button Tutorial")
            if (GameObject* home = GameObject::Find("Home Button"))
                if (UiButton* button = home->GetComponent<UiButton>(); button && button->Interactable()) {
                    DriverPress(*button);
                    return true;
                }
        // Down and up before the next frame: it still reads as one tap.
        Input::Get().InjectPointer(true, panel->ScreenPosition());
        Input::Get().InjectPointer(false, panel->ScreenPosition());
    }
    return true;
}

bool AutopilotTutorial::LookForWaitingScreen() { return OfflineEarningsCollect() || ShownTutorialPanel(); }

}  // namespace korvex
