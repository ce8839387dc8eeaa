/*
 * Exercises event objects, which find their handlers by name, so that separate objects with one
 * name act as one event. Raising a typed event passes a value to its typed handlers and then to
 * its raw ones, whereas a value-less event reaches typed handlers alone. Handlers form the same
 * kind of set as those of cells, and a typed event shares them with a cell of the same type and
 * name.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CellTestSupport.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

class Events : public CellFixture {};

TEST_F(Events, TwoEventObjectsWithOneNameAreOneEventWhateverTheirKeySetting) {
    ScriptableEvent raiser("killPlayer"), listenedTo("killPlayer");
    // Unlike cells, which this setting keeps apart, events still meet by name when it is off.
    raiser.UseNameAsKey = false;
    listenedTo.UseNameAsKey = false;
    SignalRecorder listener;
    listenedTo.OnInvoked.Add(&listener, &SignalRecorder::OnSignal);
    raiser.Invoke();
    EXPECT_EQ(listener.signals, 1);
}

TEST_F(Events, RaisingAnEventNobodyListensToDoesNothing) {
    CapturedAsserts asserts;
    // Emptied first, so that any line found below comes from these two raises.
    Log::Clear();
    ScriptableEvent("collectMoneyEvent").Invoke();
    IntScriptableEvent("unheard").Invoke(3);
    EXPECT_EQ(asserts.Count(), 0);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Events, AValueLessEventNeverRaisesItsRawHandlers) {
    ScriptableEvent event("ranOutOfGas");
    ValueRecorder<RawValue> raw;
    SignalRecorder typed;
    // Adding a raw handler here is accepted, yet it stays uncalled.
    event.OnRawInvoked.Add(&raw, &ValueRecorder<RawValue>::OnValue);
    event.OnInvoked.Add(&typed, &SignalRecorder::OnSignal);
    event.Invoke();
    EXPECT_EQ(typed.signals, 1);
    EXPECT_TRUE(raw.received.empty());
}

TEST_F(Events, ATypedEventCallsItsTypedHandlersThenItsRawOnesWithTheValue) {
    IntScriptableEvent event("bonus", 25);
    std::vector<std::string> calls;
    Object owner;
    event.OnInvoked.Add(&owner, "typed", [&](int v) { calls.push_back("typed " + std::to_string(v)); });
    event.OnRawInvoked.Add(&owner, "raw", [&](const RawValue& v) { calls.push_back("raw " + TextOf(v)); });
    event.Invoke(7);
    // Without an argument the event sends its own value, 25. The 7 above applied to that one raise
    // and did not replace it.
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("typed 7", "raw 7", "typed 25", "raw 25"));
    EXPECT_EQ(event.m_eventValue, 25);
}

TEST_F(Events, EventHandlersFollowTheSameSetRulesAsCellHandlers) {
    ScriptableEvent event("destroyedLimb");
    SignalRecorder listener;
    event.OnInvoked.Add(&listener, &SignalRecorder::OnSignal);
    event.OnInvoked.Add(&listener, &SignalRecorder::OnSignal);
    event.Invoke();
    event.OnInvoked.Remove(&listener, &SignalRecorder::OnSignal);
    event.Invoke();
    EXPECT_EQ(listener.signals, 1);
}

TEST_F(Events, ATypedEventAndACellOfItsTypeWithOneNameShareTheirHandlers) {
    // One handler store per value type: raising the event reaches the cell's change handlers
    // without touching its value.
    IntScriptableEvent event("score");
    IntScriptableData cell("score", 1);
    cell.Load();
    ValueRecorder<int> listener;
    cell.OnValueChange.Add(&listener, &ValueRecorder<int>::OnValue);
    // A change handler can thus receive a number its cell does not hold: here it gets 2 while the
    // cell still reads 1.
    event.Invoke(2);
    EXPECT_THAT(listener.received, ElementsAre(2));
    EXPECT_EQ(cell.Value(), 1);
}

}  // namespace
}  // namespace korvex::test
