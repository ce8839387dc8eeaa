/*
 * Drives two visual gauges from a level between 0 and 1: the fill amount of an image, and a part
 * moved between two marker positions. The image changes only when UpdateFill is called, while the
 * moving part is recomputed each frame. Both either jump to the target or tween to it at a
 * constant speed.
 */
#include "cells/components/FillAndGauge.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"

namespace korvex {

void UpdateFillBasedOnFloatData::Awake() {
    if (fill) fill->SetValue(0.0f);
}

void UpdateFillBasedOnFloatData::UpdateFill() {
    if (!fill || !imageFill) return;
    const float target = fill->Value();
    if (!lerpFill) {
        imageFill->SetFillAmount(target);
        return;
    }
    FillImage* image = imageFill;
    // The image is also the tween's target, so this ends the previous fill before a new one writes
    // the same amount.
    Tweens::Kill(image);
    // Being speed-based, a fill from 0.2 to 0.7 at speed 0.5 takes one second.
    Tweens::To<float>([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                      target, lerpFillSpeed, image)
        .SetSpeedBased();
}

void ChangePositionBasedOnFloatScriptable::Update() {
    if (!topPos || !emptyPos || !tankLevel) return;
    const float f = std::clamp(tankLevel(), 0.0f, 1.0f);
    const glm::vec3 top = topPos->LocalPosition();
    // With top y at 2, empty y at -2 and a level of 0.25, y becomes 2 + (-4 x 0.25) = 1.
    const glm::vec3 target = top + (emptyPos->LocalPosition() - top) * f;
    if (!lerpPos) {
        transform().SetLocalPosition(target);
        return;
    }
    Tweens::Kill(&gameObject());
    if (target != transform().LocalPosition()) DoLocalMove(transform(), target, lerpMoveSpeed).SetSpeedBased();
}

void UpdateFillBasedOnFloatData::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fill", fill);
    check.Require("imageFill", imageFill);
}

void ChangePositionBasedOnFloatScriptable::RequiredReferences(ReferenceCheck& check) const {
    check.Require("topPos", topPos);
    check.Require("emptyPos", emptyPos);
    check.Require("tankLevel", tankLevel);
}

}  // namespace korvex
