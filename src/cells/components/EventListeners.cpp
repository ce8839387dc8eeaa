/*
 * Relays value-less events to action lists, at once or after a delay, and optionally behind a bool
 * cell. Each listener adds its handler to the event on enable and removes the same handler on
 * disable. The delayed forms start a new sequence for each accepted raise, and CheckPasses is the
 * shared gate of the two checked forms.
 */
#include "cells/components/EventListeners.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"

namespace korvex {

namespace {
// A bool check passes when the cell reads true, or false when inverted; no cell means false.
bool CheckPasses(const BoolScriptableData* cell, bool inverse) {
    bool value = cell && cell->Value();
    // A missing cell therefore fails a plain check but passes an inverted one.
    return inverse ? !value : value;
}
}  // namespace

void ScriptableEventListener::OnEnable() {
    if (m_event) m_event->OnInvoked.Add(this, &ScriptableEventListener::OnEventRaised);
}

void ScriptableEventListener::OnDisable() {
    if (m_event) m_event->OnInvoked.Remove(this, &ScriptableEventListener::OnEventRaised);
}

void ScriptableEventListenerInvokeWithDelay::OnEnable() {
    // OnEventRaised is virtual, so this one registration also reaches the override in the
    // bool-checked subclass, which needs no OnEnable of its own.
    if (m_event) m_event->OnInvoked.Add(this, &ScriptableEventListenerInvokeWithDelay::OnEventRaised);
}

void ScriptableEventListenerInvokeWithDelay::OnDisable() {
    if (m_event) m_event->OnInvoked.Remove(this, &ScriptableEventListenerInvokeWithDelay::OnEventRaised);
}

void ScriptableEventListenerInvokeWithDelay::OnEventRaised() { StartSequence(RaiseAfterDelay()); }

Sequence ScriptableEventListenerInvokeWithDelay::RaiseAfterDelay() {
    co_await WaitSeconds(delay);
    // Activity is tested only after the wait; an object inactive at this point drops the raise.
    if (gameObject().ActiveInHierarchy()) OnInvoked.Raise();
}

void ScriptableEventListenerInvokeWithDelayWithBoolCheck::OnEventRaised() {
    // The cell is read before the delay starts and not again, so a change during the wait does not
    // cancel the raise.
    if (CheckPasses(boolToCheck, inverseCheck)) StartSequence(RaiseAfterDelay());
}

void ScriptableEventListenerWithBoolCheck::OnEnable() {
    if (m_event) m_event->OnInvoked.Add(this, &ScriptableEventListenerWithBoolCheck::OnEventRaised);
}

void ScriptableEventListenerWithBoolCheck::OnDisable() {
    if (m_event) m_event->OnInvoked.Remove(this, &ScriptableEventListenerWithBoolCheck::OnEventRaised);
}

void ScriptableEventListenerWithBoolCheck::OnEventRaised() {
    if (CheckPasses(boolToCheck, inverse)) OnInvoked.Raise();
}

void ScriptableEventListener::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_event", m_event);
    check.RequireCalls("OnInvoked", OnInvoked);
}

void ScriptableEventListenerInvokeWithDelay::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_event", m_event);
    check.RequireCalls("OnInvoked", OnInvoked);
}

void ScriptableEventListenerWithBoolCheck::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_event", m_event);
    check.Require("boolToCheck", boolToCheck);
    check.RequireCalls("OnInvoked", OnInvoked);
}

void ScriptableEventListenerInvokeWithDelayWithBoolCheck::RequiredReferences(ReferenceCheck& check) const {
    // The base part covers m_event and OnInvoked, leaving only the added cell.
    ScriptableEventListenerInvokeWithDelay::RequiredReferences(check);
    check.Require("boolToCheck", boolToCheck);
}

}  // namespace korvex
