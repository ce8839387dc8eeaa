/*
 * Turns changes of a watched cell into action list raises. The overrides of Changed replace the
 * base template's plain relay, so each raises OnChanged itself before its extra lists. The int
 * listener with a check manages its own registration, and both its change handler and its delayed
 * check end in RaiseFor, which picks the list.
 */
#include "cells/components/DataListeners.h"

#include "platform/ReferenceCheck.h"
#include "platform/Sequence.h"

namespace korvex {

void BoolScriptableDataListener::Changed(const bool& value) {
    OnChanged.Raise(value);
    (value ? OnTrue : OnFalse).Raise();
}

void BoolDataListenerWithBoolCheck::Changed(const bool& value) {
    OnChanged.Raise(value);
    // The second cell is only read here, so a change in it alone raises nothing; a null one counts
    // as false.
    bool both = value && boolToCheckWith && boolToCheckWith->Value();
    (both ? OnTrue : OnFalse).Raise();
}

void IntScriptableDataListenerWithCheck::OnEnable() {
    if (m_data) m_data->OnValueChange.Add(this, &IntScriptableDataListenerWithCheck::Changed);
}

void IntScriptableDataListenerWithCheck::OnDisable() {
    if (m_data) m_data->OnValueChange.Remove(this, &IntScriptableDataListenerWithCheck::Changed);
}

void IntScriptableDataListenerWithCheck::Changed(int value) { RaiseFor(value); }

void IntScriptableDataListenerWithCheck::RaiseFor(int value) {
    // With valueToCompare 3, intToCheck at 3 and m_data changing to 7, OnTrue receives 7.
    bool matches = intToCheck && intToCheck->Value() == valueToCompare;
    (matches ? OnTrue : OnFalse).Raise(value);
}

void IntScriptableDataListenerWithCheck::Check() { StartSequence(CheckAfterDelay()); }

Sequence IntScriptableDataListenerWithCheck::CheckAfterDelay() {
    co_await WaitSeconds(kCheckDelay);
    // A null cell ends in OnFalse with 0.
    RaiseFor(intToCheck ? intToCheck->Value() : 0);
}

void Vector2ScriptableDataListener::Changed(const glm::vec2& value) {
    OnChanged.Raise(value);
    OnXChanged.Raise(value.x);
    OnYChanged.Raise(value.y);
}

void Vector3ScriptableDataListener::Changed(const glm::vec3& value) {
    OnChanged.Raise(value);
    OnXChanged.Raise(value.x);
    OnYChanged.Raise(value.y);
    OnZChanged.Raise(value.z);
}

void IntScriptableDataListenerWithCheck::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_data", m_data);
    check.Require("intToCheck", intToCheck);
}

}  // namespace korvex
