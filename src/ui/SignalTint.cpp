/*
 * Looks up the colour for the current signal and vision setting and writes it to a graphic;
 * SetSignal, enabling and a change of the cell all go through Apply.
 */
#include "ui/SignalTint.h"

#include "platform/ReferenceCheck.h"
#include "platform/ui/UiGraphic.h"

namespace korvex {

void SignalTint::SetSignal(Signal value) {
    signal = value;
    Apply();
}

void SignalTint::OnEnable() {
    if (colourVision) colourVision->OnValueChange.Add(this, &SignalTint::VisionChanged);
    // Cell changes are not heard while disabled, so the colour is looked up afresh here.
    Apply();
}

void SignalTint::OnDisable() {
    if (colourVision) colourVision->OnValueChange.Remove(this, &SignalTint::VisionChanged);
}

void SignalTint::Apply() {
    if (!graphic) return;
    // Without a cell this stays false and the normal colours are used.
    bool vision = false;
    if (colourVision) colourVision->TryGetValue(vision);
    graphic->SetColor(SignalPalette::Color(signal, vision));
}

void SignalTint::RequiredReferences(ReferenceCheck& check) const {
    check.Require("graphic", graphic);
    check.Require("colourVision", colourVision);
}

}  // namespace korvex
