/*
 * Runs a panel's show and hide transitions as a small state machine over one linear progress
 * value, which the alpha and scale getters turn into eased output. Show, Hide and OnEnable only
 * pick a direction; Update moves progress each frame and calls a Finish method at either end.
 * Transitions without animation call that method at once.
 */
#include "platform/ui/UiScreen.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace korvex {

namespace {
float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
}  // namespace

void UiScreen::Show() {
    if (!gameObject().ActiveSelf()) {
        gameObject().SetActive(true);  // OnEnable starts showing (once the parents are active too)
        return;
    }
    if (!IsActiveAndEnabled() || IsShown()) return;
    // Progress is kept, so a show that interrupts a hide at 0.4 continues from 0.4.
    state = State::Showing;
    if (!Animated()) FinishShowing();
}

void UiScreen::Hide() {
    if (!IsActiveAndEnabled() || !IsShown()) return;
    state = State::Hiding;
    if (!Animated()) FinishHiding();
}

void UiScreen::ShowInstantly() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    if (IsActiveAndEnabled() && state != State::Shown) FinishShowing();
}

void UiScreen::HideInstantly() {
    if (IsActiveAndEnabled()) FinishHiding();
}

float UiScreen::GroupAlpha() const {
    if (transition == Transition::Fade || transition == Transition::FadeAndScale)
        return EaseOutCubic(progress);
    return state == State::Hidden ? 0.0f : 1.0f;
}

float UiScreen::GroupScale() const {
    if (transition == Transition::Scale || transition == Transition::FadeAndScale)
        return hiddenScale + (1.0f - hiddenScale) * EaseOutCubic(progress);
    return 1.0f;
}

void UiScreen::OnEnable() {
    state = State::Showing;
    if (!animateOnEnable || !Animated()) FinishShowing();
}

void UiScreen::Update() {
    if (!IsTransitioning()) return;
    // With a duration of 0.2, a frame of 0.05 seconds moves progress by 0.25.
    const float step = Animated() ? Time::UnscaledDeltaTime() / duration : 1.0f;
    if (state == State::Showing) {
        progress = std::min(1.0f, progress + step);
        if (progress >= 1.0f) FinishShowing();
    } else {
        progress = std::max(0.0f, progress - step);
        if (progress <= 0.0f) FinishHiding();
    }
}

void UiScreen::OnDisable() {
    // Deactivated from outside or by FinishHiding: it comes back with a fresh show transition.
    progress = 0.0f;
    state = State::Hidden;
}

void UiScreen::FinishShowing() {
    progress = 1.0f;
    state = State::Shown;
    onShown.Raise();
}

void UiScreen::FinishHiding() {
    gameObject().SetActive(false);  // OnDisable marks it hidden
    progress = 0.0f;
    state = State::Hidden;
    // Raised last, so a listener that shows the panel again does not have its new state
    // overwritten with Hidden.
    onHidden.Raise();
}

}  // namespace korvex
