#include "ui/ScreenHotkey.h"

#include "platform/input/Input.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

void ScreenHotkey::Update() {
    if (!screen || !Input::Get().KeyDown(key)) return;
    if (screen->IsShown())
        screen->Hide();
    else
        screen->Show();
}

}  // namespace korvex
