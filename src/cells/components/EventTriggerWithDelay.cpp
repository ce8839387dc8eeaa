/*
 * Starts a separate timed sequence for each request and raises the action list when its wait ends,
 * without any further test.
 */
#include "cells/components/EventTriggerWithDelay.h"

#include "platform/ReferenceCheck.h"

namespace korvex {

void EventTriggerWithDelay::TriggerEvent() { StartSequence(RaiseAfterDelay()); }

Sequence EventTriggerWithDelay::RaiseAfterDelay() {
    co_await WaitSeconds(time);
    action.Raise();
}

void EventTriggerWithDelay::RequiredReferences(ReferenceCheck& check) const {
    check.RequireCalls("action", action);
}

}  // namespace korvex
