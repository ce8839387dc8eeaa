#include "cells/components/BoolChecks.h"

namespace korvex {

void EventOnAwakeWithBoolCheck::Awake() {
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
    co_await WaitEndOfFrame{};
    CheckNow();
}

}  // namespace korvex
