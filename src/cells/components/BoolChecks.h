#pragma once
#include "cells/ScalarCells.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

/// When created, raises `action` if `boolToCheck` is true (or, with `inverseBoolCheck`, false).
class EventOnAwakeWithBoolCheck : public Component {
public:
    ActionList<> action;
    BoolScriptableData* boolToCheck = nullptr;
    bool inverseBoolCheck = false;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

/// When created (optionally at the end of that frame), raises `actionOnTrue` if `boolToCheck` is
/// true, else `actionOnFalse`. It checks once.
class BoolCheckOnEnable : public Component {
public:
    ActionList<> actionOnTrue;
    ActionList<> actionOnFalse;
    BoolScriptableData* boolToCheck = nullptr;
    bool waitFrameBeforeChecking = false;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void CheckNow();
    Sequence CheckAtEndOfFrame();
};

}  // namespace korvex
