#include "cells/components/EventTriggerWithDelay.h"

namespace korvex {

void EventTriggerWithDelay::TriggerEvent() { StartSequence(RaiseAfterDelay()); }

Sequence EventTriggerWithDelay::RaiseAfterDelay() {
    co_await WaitSeconds(time);
    action.Raise();
}

}  // namespace korvex
