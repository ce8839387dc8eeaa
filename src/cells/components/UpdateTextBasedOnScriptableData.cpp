/*
 * Writes an int cell into a label at start, directly or after a wait, and again on request. It
 * does not listen to the cell, so a later change shows only after another UpdateText call.
 */
#include "cells/components/UpdateTextBasedOnScriptableData.h"

#include "platform/ReferenceCheck.h"

#include <string>

namespace korvex {

void UpdateTextBasedOnScriptableData::Start() {
    if (addDelay)
        StartSequence(UpdateAfterDelay());
    else
        UpdateText();
}

void UpdateTextBasedOnScriptableData::UpdateText() {
    if (text && data) text->SetText(std::to_string(data->Value()));
}

Sequence UpdateTextBasedOnScriptableData::UpdateAfterDelay() {
    co_await WaitSeconds(delayAmount);
    UpdateText();
}

void UpdateTextBasedOnScriptableData::RequiredReferences(ReferenceCheck& check) const {
    check.Require("text", text);
    check.Require("data", data);
}

}  // namespace korvex
