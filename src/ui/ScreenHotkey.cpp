#include "ui/ScreenHotkey.h"

#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

void ScreenHotkey::Update() {
    if (!screen || !Input::Get().KeyDown(key)) return;
    for (const UiScreen* above : yieldTo)
        if (above && above->gameObject().ActiveInHierarchy()) return;
    if (screen->IsShown())
        screen->Hide();
    else if (opens)
        screen->Show();
}

}  // namespace korvex
