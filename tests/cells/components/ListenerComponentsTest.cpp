/*
 * Exercises the listener components that connect cells and events to action lists. Each test
 * points a component at a fixture or local cell or event, changes or raises it, and compares what
 * the actions did: most write text lines into a shared Journal, while the last test reads a label.
 * Most components are made through Build, so their fields are in place before they wake and
 * register. Delays are measured by stepping frames by hand, so expected results can name exact
 * frame numbers.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "cells/components/BoolChecks.h"
#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "cells/components/KeyedListeners.h"
#include "cells/components/RawListeners.h"
#include "cells/components/UpdateTextBasedOnScriptableData.h"
#include "platform/Time.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

/// The operations that the listeners' action lists call, with a record of the calls.
class Journal : public Component {
public:
    void Note() { entries.push_back("note at " + std::to_string(Time::FrameCount())); }
    void NoteInt(int value) { entries.push_back("int " + std::to_string(value)); }
    void NoteBool(bool value) { entries.push_back(value ? "bool true" : "bool false"); }
    void NoteText(std::string value) { entries.push_back("text " + value); }
    void NoteTrue() { entries.push_back("true"); }
    void NoteFalse() { entries.push_back("false"); }
    std::vector<std::string> entries;
};

class Listeners : public EngineFixture {
protected:
    // The cells load after the stores are reset, so each test starts with flag false and level 0
    // whatever the previous test left behind.
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        journal = GameObject::Create("journal")->AddComponent<Journal>();
        flag.Load();
        level.Load();
    }
    // The stores are reset once more after the fixture's own teardown, so anything that teardown
    // leaves in them cannot reach the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
    template <class T>
    T* Place() {
        return GameObject::Create("listener")->AddComponent<T>();
    }

    Journal* journal = nullptr;
    // The event and both cells belong to the fixture, which is destroyed after TearDown. Listeners
    // keep plain pointers to them, so a cell local to a test body would be gone sooner.
    ScriptableEvent raised{"raised"};
    BoolScriptableData flag{"flag", false};
    IntScriptableData level{"level", 0};
};

TEST_F(Listeners, AnEventListenerRaisesOnlyWhileActive) {
    auto* listener = GameObject::Create("listener")->AddComponent<ScriptableEventListener>();
    listener->m_event = &raised;
    listener->OnInvoked.Add(journal, &Journal::Note);
    // Fields are set after creation here, so switch it off and on to register.
    listener->gameObject().SetActive(false);
    listener->gameObject().SetActive(true);
    raised.Invoke();
    // Going inactive takes the listener off the event, so the second raise adds nothing and the
    // count stays at 1.
    listener->gameObject().SetActive(false);
    raised.Invoke();
    EXPECT_EQ(journal->entries.size(), 1u);
}

// Builds a listener with its fields set before it wakes, as the scene builders do.
template <class T, class Setup>
T* Build(Setup setup) {
    // The scope has to cover both AddComponent and setup. It ends when the function returns, and
    // the component then wakes with its event, cell and actions already set.
    BuildScope build;
    T* component = GameObject::Create("listener")->AddComponent<T>();
    setup(*component);
    return component;
}

// Each raise starts its own countdown; a later one neither restarts nor replaces an earlier one.
// Half a second is 30 frames of a sixtieth, so a raise before frame 0 covers frames 0 to 29, and
// one after ten frames covers 10 to 39.
TEST_F(Listeners, RaisingThreeTimesWithinTheDelayRunsTheListThreeTimesEachADelayAfterItsRaise) {
    Build<ScriptableEventListenerInvokeWithDelay>([&](auto& l) {
        l.m_event = &raised;
        l.delay = 0.5f;
        l.OnInvoked.Add(journal, &Journal::Note);
    });
    raised.Invoke();  // before frame 0: due at 0.5 s, frame 29
    Frames(10);
    raised.Invoke();  // after 10 frames: due in frame 39
    Frames(10);
    raised.Invoke();  // due in frame 49
    Frames(40);
    EXPECT_THAT(journal->entries, ElementsAre("note at 29", "note at 39", "note at 49"));
}

TEST_F(Listeners, ADelayedListenerWhoseObjectWentInactiveRaisesNothing) {
    auto* listener = Build<ScriptableEventListenerInvokeWithDelay>([&](auto& l) {
        l.m_event = &raised;
        l.delay = 0.2f;
        l.OnInvoked.Add(journal, &Journal::Note);
    });
    raised.Invoke();
    // Switching off drops the pending run, and switching on again does not bring it back. The wait
    // of 0.5 s is well past the 0.2 s delay, so a surviving countdown would show up in the
    // journal.
    listener->gameObject().SetActive(false);
    listener->gameObject().SetActive(true);
    Seconds(0.5);
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(Listeners, ADelayedListenerWhoseBoolCheckFailsAtTheRaiseDoesNothingEvenIfTheBoolTurnsTrue) {
    Build<ScriptableEventListenerInvokeWithDelayWithBoolCheck>([&](auto& l) {
        l.m_event = &raised;
        l.delay = 0.2f;
        l.boolToCheck = &flag;
        l.OnInvoked.Add(journal, &Journal::Note);
    });
    raised.Invoke();
    // The flag turns true while the delay would still be running. Nothing is noted, which shows
    // that the check is made at the raise and not when the delay ends. The second raise finds the
    // flag true and is noted once.
    flag.SetValue(true);
    Seconds(0.5);
    EXPECT_TRUE(journal->entries.empty());
    raised.Invoke();
    Seconds(0.5);
    EXPECT_EQ(journal->entries.size(), 1u);
}

TEST_F(Listeners, TheImmediateBoolCheckHonoursInverse) {
    struct Case {
        bool flag;
        bool inverse;
        size_t raises;
    };
    // The list runs when the flag differs from inverse: true with false gives one note, true with
    // true gives none.
    for (Case c : {Case{true, false, 1}, Case{false, false, 0}, Case{false, true, 1}, Case{true, true, 0}}) {
        journal->entries.clear();
        flag.SetValue(c.flag);
        auto* listener = Build<ScriptableEventListenerWithBoolCheck>([&](auto& l) {
            l.m_event = &raised;
            l.boolToCheck = &flag;
            l.inverse = c.inverse;
            l.OnInvoked.Add(journal, &Journal::Note);
        });
        raised.Invoke();
        EXPECT_EQ(journal->entries.size(), c.raises) << "flag " << c.flag << " inverse " << c.inverse;
        // Listeners from earlier rounds stay subscribed to the same event unless switched off. In
        // the last round the flag is true again, so the first round's listener would add a note
        // where none is expected.
        listener->gameObject().SetActive(false);
    }
}

TEST_F(Listeners, ABoolListenerRaisesTheValueThenTrueOrFalse) {
    Build<BoolScriptableDataListener>([&](auto& l) {
        l.m_data = &flag;
        l.OnChanged.Add(journal, &Journal::NoteBool);
        l.OnTrue.Add(journal, &Journal::NoteTrue);
        l.OnFalse.Add(journal, &Journal::NoteFalse);
    });
    flag.SetValue(true);
    // Setting the value the cell already holds raises nothing, so three calls give only two pairs
    // of entries.
    flag.SetValue(true);
    flag.SetValue(false);
    EXPECT_THAT(journal->entries, ElementsAre("bool true", "true", "bool false", "false"));
}

TEST_F(Listeners, ADataListenerAddedAfterTheLastChangeShowsNothingButATextLinkShowsTheValueAtOnce) {
    // The change comes before either component exists. The data listener waits for the next change
    // and so misses 12, while the text link formats the current value as soon as it wakes.
    level.SetValue(12);
    Build<IntScriptableDataListener>([&](auto& l) {
        l.m_data = &level;
        l.OnChanged.Add(journal, &Journal::NoteInt);
    });
    EXPECT_TRUE(journal->entries.empty());
    Build<TextDataLink>([&](auto& l) {
        l.data = &level;
        l.format = "Level {0}";
        l.onDataChanged.Add(journal, &Journal::NoteText);
    });
    EXPECT_THAT(journal->entries, ElementsAre("text Level 12"));
    level.SetValue(13);
    // The raw mirror registered when the cell loaded, so it (and the link behind it) runs first.
    EXPECT_THAT(journal->entries, ElementsAre("text Level 12", "text Level 13", "int 13"));
}

TEST_F(Listeners, TheCheckingIntListenerComparesAnotherCellAndChecksAgainAfterATenthOfASecond) {
    IntScriptableData gate("gate", 3);
    gate.Load();
    Build<IntScriptableDataListenerWithCheck>([&](auto& l) {
        l.m_data = &level;
        l.intToCheck = &gate;
        l.valueToCompare = 3;
        l.OnTrue.Add(journal, &Journal::NoteInt);
        l.OnFalse.Add(journal, &Journal::NoteTrue);  // marks a false outcome
    });
    level.SetValue(5);
    // Changing the compared cell does not trigger a check by itself; the next change of level
    // does. With gate at 3 the list gets level's new value 5, and with gate at 4 the false list
    // runs.
    gate.SetValue(4);
    level.SetValue(6);
    EXPECT_THAT(journal->entries, ElementsAre("int 5", "true"));
    auto* listener = GameObject::Find("listener")->GetComponent<IntScriptableDataListenerWithCheck>();
    gate.SetValue(3);
    // Check waits 0.1 s, which is six frames: nothing after five, an entry after the sixth. That
    // entry carries 3 although level holds 6, so unlike a change of level this path does not pass
    // level's value.
    listener->Check();
    Frames(5);
    EXPECT_EQ(journal->entries.size(), 2u);
    Frames(1);
    EXPECT_THAT(journal->entries, ElementsAre("int 5", "true", "int 3"));
}

TEST_F(Listeners, KeyedListenersReachTheCellOfTheSameNameAndToggleFlipsIt) {
    BoolDataListener* keyed;
    {
        // The inner block ends the build scope before Toggle is called, so the component is awake
        // and its actions are attached by then. It is given the cell's name instead of a pointer.
        BuildScope build;
        keyed = GameObject::Create("keyed")->AddComponent<BoolDataListener>("flag");
        keyed->OnTrue.Add(journal, &Journal::NoteTrue);
        keyed->OnFalse.Add(journal, &Journal::NoteFalse);
    }
    keyed->Toggle();
    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    EXPECT_THAT(journal->entries, ElementsAre("true", "false"));
}

TEST_F(Listeners, BoolCheckOnEnableChecksOnceAtCreationOptionallyAtTheEndOfTheFrame) {
    flag.SetValue(true);
    Build<BoolCheckOnEnable>([&](auto& l) {
        l.boolToCheck = &flag;
        l.waitFrameBeforeChecking = true;
        l.actionOnTrue.Add(journal, &Journal::NoteTrue);
        l.actionOnFalse.Add(journal, &Journal::NoteFalse);
    });
    // The flag was true at creation and is false by the end of the frame. The entry is "false", so
    // the deferred check reads the value at that later moment.
    flag.SetValue(false);
    EXPECT_TRUE(journal->entries.empty());
    Frames(1);
    EXPECT_THAT(journal->entries, ElementsAre("false"));
    GameObject::Find("listener")->SetActive(false);
    GameObject::Find("journal")->SetActive(true);
    EXPECT_EQ(journal->entries.size(), 1u);
}

TEST_F(Listeners, ANumberLabelShowsTheCellAtStartAndOnUpdate) {
    auto* label = GameObject::Create("label")->AddComponent<TextLabel>();
    level.SetValue(1234567);
    auto* updater = Build<UpdateTextBasedOnScriptableData>([&](auto& u) {
        u.text = label;
        u.data = &level;
    });
    // One frame lets the updater start and write the label without a call to UpdateText. The
    // number appears as plain digits, with no grouping.
    Frames(1);
    EXPECT_EQ(label->Text(), "1234567");
    level.SetValue(-5);
    updater->UpdateText();
    EXPECT_EQ(label->Text(), "-5");
}

}  // namespace
}  // namespace korvex::test
