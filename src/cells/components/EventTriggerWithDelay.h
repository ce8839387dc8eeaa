#pragma once
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

/// `TriggerEvent` raises `action` after `time` seconds; overlapping calls each complete.
class EventTriggerWithDelay : public Component {
public:
    ActionList<> action;
    float time = 0.0f;  // seconds of game time

    void TriggerEvent();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence RaiseAfterDelay();
};

}  // namespace korvex
