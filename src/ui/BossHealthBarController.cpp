/*
 * Glides a fill image to the number held in a float cell. That number is used directly as the fill
 * amount and is not divided by the starting health.
 */
#include "ui/BossHealthBarController.h"

#include "platform/ReferenceCheck.h"
#include "platform/Tweens.h"
#include "platform/ui/FillImage.h"

namespace korvex {

void BossHealthBarController::Awake() {
    if (bossHealth) originalHealth = bossHealth->Value();
}

void BossHealthBarController::UpdateProgress() {
    if (!bossHealth || !bossHealthBar) return;
    fillvalue = bossHealth->Value();
    FillImage* bar = bossHealthBar;
    // The tween below is tagged with the bar, so this stops the earlier glide; two running at once
    // would both write the fill.
    Tweens::Kill(bar);
    // Being speed-based, a move from 0.8 to 0.5 at speed 1.0 takes 0.3 seconds.
    Tweens::To<float>([bar] { return bar->FillAmount(); }, [bar](float value) { bar->SetFillAmount(value); },
                      fillvalue, lerpFillSpeed, bar)
        .SetSpeedBased()
        .SetEase(Ease::Linear);  // a constant speed all the way
}

void BossHealthBarController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("bossHealthBar", bossHealthBar);
    check.Require("bossHealth", bossHealth);
}

}  // namespace korvex
