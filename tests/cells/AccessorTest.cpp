/*
 * Shows that accessors are handles onto shared storage: they hold a key, and reads, writes and
 * handlers go to whatever cell or event uses that name. The tests connect a cell or event and an
 * accessor by the same text, act through one side and observe through the other. Recorders collect
 * what the handlers receive.
 */
#include <gmock/gmock.h>

#include <string>

#include "CellTestSupport.h"
#include "cells/DataAccessor.h"
#include "cells/EventAccessor.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Accessors : public CellFixture {};

// One write goes through each side, 3 by the accessor and 4 by the cell, and both recorders must
// get both values exactly once.
TEST_F(Accessors, AnAccessorReachesTheValueAndHandlersOfTheCellNamedByItsKey) {
    IntScriptableData cell("currentLevel", 2);
    cell.Load();
    IntDataAccessor level("currentLevel");
    ValueRecorder<int> viaCell("viaCell"), viaAccessor("viaAccessor");
    cell.OnValueChange.Add(&viaCell, &ValueRecorder<int>::OnValue);
    level.OnValueChange.Add(&viaAccessor, &ValueRecorder<int>::OnValue);

    // Reads through the accessor's implicit conversion to `int`.
    const int read = level;
    EXPECT_EQ(read, 2);
    level.SetValue(3);
    EXPECT_EQ(cell.Value(), 3);
    cell.SetValue(4);
    EXPECT_EQ(level.Value(), 4);
    EXPECT_EQ(level.ToString(), "4");
    EXPECT_THAT(viaCell.received, ElementsAre(3, 4));
    EXPECT_THAT(viaAccessor.received, ElementsAre(3, 4));
}

TEST_F(Accessors, AnAccessorDoesNotReachACellKeyedByIdentity) {
    BoolScriptableData cell("hapticsOn", true);
    // Set before `Load`, so the cell is never stored under its text name and the accessor finds
    // nothing.
    cell.UseNameAsKey = false;
    cell.Load();
    BoolDataAccessor haptics("hapticsOn");
    // Starts as true so that the false checked below proves a failed read overwrites the output
    // with the default.
    bool value = true;
    EXPECT_FALSE(haptics.TryGetValue(value));
    EXPECT_FALSE(value);
}

TEST_F(Accessors, ReadingAKeyNobodyWroteIsAMistakeThatNamesTheKey) {
    // Without this capture the handler installed in the test main would turn the expected
    // assertions into failures.
    CapturedAsserts asserts;
    StringDataAccessor missing("rvName");
    EXPECT_EQ(missing.Value(), "");
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), HasSubstr("'rvName'"));
    DoubleDataAccessor number("elapsed");
    EXPECT_EQ(static_cast<double>(number), 0.0);
    EXPECT_EQ(asserts.Count(), 2);
}

TEST_F(Accessors, ACopiedAccessorKeepsItsOwnKey) {
    FloatDataAccessor original("cameraTilt");
    FloatDataAccessor copy(original);
    // Assignment moves the copy to another key and must leave `original` on "cameraTilt". The
    // listener joins afterwards, so it hears the 12 written to "cameraDistance" and not the 30.
    copy = FloatDataAccessor("cameraDistance");
    ValueRecorder<float> listener;
    copy.OnValueChange.Add(&listener, &ValueRecorder<float>::OnValue);
    original.SetValue(30.0f);
    copy.SetValue(12.0f);
    EXPECT_THAT(listener.received, ElementsAre(12.0f));
    EXPECT_EQ(original.Value(), 30.0f);
}

// Invoking either side reaches the handlers of both, hence two signals each after two calls.
TEST_F(Accessors, EventAccessorsRaiseTheEventsOfTheirName) {
    ScriptableEvent event("transitionUI");
    EventAccessor accessor("transitionUI");
    SignalRecorder viaEvent("viaEvent"), viaAccessor("viaAccessor");
    event.OnInvoked.Add(&viaEvent, &SignalRecorder::OnSignal);
    accessor.OnInvoked.Add(&viaAccessor, &SignalRecorder::OnSignal);
    accessor.Invoke();
    event.Invoke();
    EXPECT_EQ(viaEvent.signals, 2);
    EXPECT_EQ(viaAccessor.signals, 2);
}

TEST_F(Accessors, ATypedEventAccessorRaisesTypedThenRawHandlersLikeTheEvent) {
    StringScriptableEvent event("toast");
    StringEventAccessor accessor("toast");
    ValueRecorder<std::string> typed;
    ValueRecorder<RawValue> raw;
    event.OnInvoked.Add(&typed, &ValueRecorder<std::string>::OnValue);
    event.OnRawInvoked.Add(&raw, &ValueRecorder<RawValue>::OnValue);
    accessor.Invoke("hi");
    EXPECT_THAT(typed.received, ElementsAre("hi"));
    // The raw handler gets the same string wrapped as a `RawValue`.
    EXPECT_THAT(raw.received, ElementsAre(MakeRaw(std::string("hi"))));
}

}  // namespace
}  // namespace korvex::test
