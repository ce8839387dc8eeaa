/*
 * Two components that read a bool cell once and raise an action list according to its value.
 */
#include "cells/components/BoolChecks.h"

#include "platform/ReferenceCheck.h"

namespace korvex {

void EventOnAwakeWithBoolCheck::Awake() {
    // A missing cell counts as false, so with inverseBoolCheck set the action is raised even
    // without one.
    bool value = boolToCheck && boolToCheck->Value();
    if (inverseBoolCheck ? !value : value) action.Raise();
}

void BoolCheckOnEnable::Awake() {
    if (waitFrameBeforeChecking)
        StartSequence(CheckAtEndOfFrame());
    else
        CheckNow();
}

void BoolCheckOnEnable::CheckNow() {
    bool value = boolToCheck && boolToCheck->Value();
    (value ? actionOnTrue : actionOnFalse).Raise();
}

Sequence BoolCheckOnEnable::CheckAtEndOfFrame() {
    // The cell is read only after this wait, so a write made in the meantime still decides which
    // list is raised.
    co_await WaitEndOfFrame{};
    CheckNow();
}

void EventOnAwakeWithBoolCheck::RequiredReferences(ReferenceCheck& check) const {
    check.Require("boolToCheck", boolToCheck);
    check.RequireCalls("action", action);
}

void BoolCheckOnEnable::RequiredReferences(ReferenceCheck& check) const {
    check.Require("boolToCheck", boolToCheck);
}

}  // namespace korvex
