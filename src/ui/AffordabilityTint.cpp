/*
 * Recolours the button from the cash cell, listening only between OnEnable and OnDisable.
 */
#include "ui/AffordabilityTint.h"

#include "cells/ScalarCells.h"
#include "platform/ui/UiButton.h"

namespace korvex {

namespace {
constexpr float kHoverLift = 1.15f;
constexpr float kPressDip = 0.8f;
glm::vec4 Shade(const glm::vec4& color, float factor) {
    // Clamped because a lift can push a channel past 1; alpha stays unscaled.
    return {glm::clamp(glm::vec3(color) * factor, glm::vec3(0.0f), glm::vec3(1.0f)), color.a};
}
}  // namespace

void AffordabilityTint::OnEnable() {
    if (!cash) return;
    cash->OnValueChange.Add(this, &AffordabilityTint::CashChanged);
    // The subscription reports later changes only, so the current balance is applied here.
    CashChanged(cash->Value());
}

void AffordabilityTint::OnDisable() {
    if (cash) cash->OnValueChange.Remove(this, &AffordabilityTint::CashChanged);
}

void AffordabilityTint::CashChanged(const int& banked) {
    if (!button) return;
    // Exact cash is enough: at price 100, 100 passes and 99 is short.
    const glm::vec4 color = banked < price ? shortColor : enoughColor;
    button->normalColor = color;
    button->hoverColor = Shade(color, kHoverLift);
    button->pressedColor = Shade(color, kPressDip);
}

}  // namespace korvex
