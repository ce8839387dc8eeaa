/*
 * Plays shake, flash and message off one elapsed time. Play starts it, Update advances it, and
 * Settle restores the rest state at the end or when disabled midway.
 */
#include "ui/RefusalCue.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace korvex {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void RefusalCue::Awake() {
    if (shaken) restPosition = shaken->AnchoredPosition();
    if (flash) {
        flashAlpha = flash->Color().a;
        flash->SetAlpha(0.0f);
    }
    if (message) message->SetActive(false);
}

void RefusalCue::Play() {
    // Read only when idle: during a shake the position includes the offset, and a second tap would
    // make that the new rest.
    if (!playing && shaken) restPosition = shaken->AnchoredPosition();
    playing = true;
    elapsed = 0.0f;
    if (message) message->SetActive(true);
    if (flash) flash->SetAlpha(flashAlpha);
}

void RefusalCue::Update() {
    if (!playing) return;
    elapsed += Time::UnscaledDeltaTime();
    if (shaken) {
        // Falls linearly from 1 to 0: with the default 0.35 s, at 0.175 s the swing is down to 9
        // pixels.
        const float left = std::max(0.0f, 1.0f - elapsed / shakeSeconds);
        const float offset = shakeAmplitude * left * std::sin(kTwoPi * shakeCyclesPerSecond * elapsed);
        shaken->SetAnchoredPosition(restPosition + glm::vec2(offset, 0.0f));
    }
    if (flash) flash->SetAlpha(flashAlpha * std::max(0.0f, 1.0f - elapsed / flashSeconds));
    if (elapsed >= std::max({shakeSeconds, flashSeconds, messageSeconds})) Settle();
}

void RefusalCue::OnDisable() {
    if (playing) Settle();
}

void RefusalCue::Settle() {
    playing = false;
    if (shaken) shaken->SetAnchoredPosition(restPosition);
    if (flash) flash->SetAlpha(0.0f);
    if (message) message->SetActive(false);
}

}  // namespace korvex
