/*
 * Turns an Escape press into a click on the close button, so the key and the button run the same
 * action.
 */
#include "ui/CloseOnEscape.h"

#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"

namespace korvex {

void CloseOnEscape::Update() {
    if (!closeButton || !closeButton->Interactable() || !closeButton->gameObject().ActiveInHierarchy()) return;
    if (Input::Get().KeyDown(SDL_SCANCODE_ESCAPE)) closeButton->Click();
}

}  // namespace korvex
