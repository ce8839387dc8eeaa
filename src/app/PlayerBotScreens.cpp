/*
 * Adds up reading time frame by frame and, when the drawn time is reached, makes one attempt to
 * answer what is shown. The open shop is tried first, then the survivor choice, then the offer and
 * lose buttons; the first helper to return true ends the attempt. The time needed is kept between
 * calls and drawn anew for each attempt.
 */
#include "app/PlayerBotScreens.h"

#include <string>

#include "app/AutopilotShopping.h"
#include "app/AutopilotSurvivors.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "app/DriverRandom.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"

namespace korvex {

namespace {

// The shown, interactable button called `name`, if any.
UiButton* ShownButton(std::string_view name) {
    for (GameObject* object : Engine::Get().Objects()) {
        if (object->Name() != name || !object->ActiveInHierarchy()) continue;
        // A namesake without a usable button is passed over, so a later object with the same name
        // can still match.
        if (UiButton* button = object->GetComponent<UiButton>(); button && button->Interactable()) return button;
    }
    return nullptr;
}

// Down and up before the next frame, at the button's middle: one tap, landing on whatever is on top.
void Tap(const UiButton& button) {
    const UiRect* rect = button.gameObject().GetComponent<UiRect>();
    if (!rect) return;
    Input::Get().InjectPointer(true, rect->ScreenPosition());
    Input::Get().InjectPointer(false, rect->ScreenPosition());
}

}  // namespace

float PlayerBotScreens::DrawReadSeconds() const { return DriverRandom::Range(readMinSeconds, readMaxSeconds); }

void PlayerBotScreens::Answer(AutopilotShopping& shopping, AutopilotSurvivors& survivors, int bank) {
    if (readNeeded < 0.0f) readNeeded = DrawReadSeconds();
    if (AdService::Instance().Overlay() != AdOverlay::None) return;
    readFor += Time::UnscaledDeltaTime();
    if (readFor < readNeeded) return;
    // Reset before acting, so an attempt that finds nothing to press also costs a full new read.
    readFor = 0.0f;
    readNeeded = DrawReadSeconds();
    if (shopping.PressInOpenShop(bank)) {
        ++shopVisits;
    } else if (!survivors.PressSave()) {
        TapOfferedButton();
    }
}

void PlayerBotScreens::TapOfferedButton() const {
    for (const char* name : {"Go On", "Collect"})
        if (UiButton* button = ShownButton(name)) {
            Tap(*button);
            return;
        }
    UiButton* video = ShownButton("Watch Video");
    UiButton* decline = ShownButton("No Thanks");
    // With no decline button shown, the video is taken without a draw, leaving the seeded sequence
    // where it was.
    if (video && (!decline || DriverRandom::Value() < videoChance)) {
        Tap(*video);
    } else if (decline) {
        Tap(*decline);
    }
}

}  // namespace korvex
