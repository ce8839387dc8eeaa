/*
 * Exercises the set of handlers kept under one key, where a handler is identified by its owner
 * together with its operation, the latter being a member function or a text tag. Tests register
 * through the event provider and then mostly write an int through the data provider under the same
 * key; that write sets off the notification, and recorders keep what arrived. Consecutive writes
 * use different numbers, since writing an equal value notifies nobody. Several tests change the
 * set, or destroy an owner, while a notification is running, to pin down who is still called.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CellTestSupport.h"
#include "cells/DataProvider.h"
#include "cells/EventProvider.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using IntHandler = Handler<const int&>;
using IntEvents = EventProvider<int>;
using Recorder = ValueRecorder<int>;

const CellKeyView kKey = CellKeyView::Text("level");

class HandlerSets : public CellFixture {};

TEST_F(HandlerSets, RegisteringTheSameOwnerAndOperationTwiceKeepsOneAndOneUnregistrationRemovesIt) {
    struct Case {
        const char* label;
        std::function<void(Recorder&)> registerOnce;
        std::function<void(Recorder&)> unregisterOnce;
    };
    // Each call yields a new closure, so the two registrations of the tagged case can be matched
    // by owner and tag but not by the callable itself. The closure refers to the owner, which must
    // therefore outlive any call to it.
    const auto record = [](Recorder& owner) { return [&owner](int v) { owner.received.push_back(v); }; };
    const std::vector<Case> cases = {
        {"member function",
         [](Recorder& r) { IntEvents::RegisterEvent(kKey, IntHandler::Of(&r, &Recorder::OnValue)); },
         [](Recorder& r) { IntEvents::UnregisterEvent(kKey, HandlerId::Of(&r, &Recorder::OnValue)); }},
        {"tagged lambda, a fresh lambda each time",
         [&](Recorder& r) { IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&r, "record", record(r))); },
         [](Recorder& r) { IntEvents::UnregisterEvent(kKey, HandlerId::Of(&r, "record")); }},
        {"member function taking a copy",
         [](Recorder& r) { IntEvents::RegisterEvent(kKey, IntHandler::Of(&r, &Recorder::OnValueByCopy)); },
         [](Recorder& r) {
             // Takes the id from a newly built handler instead of from HandlerId::Of. Both routes
             // must give the same identity for the removal to find the entry.
             IntEvents::UnregisterEvent(kKey, IntHandler::Of(&r, &Recorder::OnValueByCopy).id);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one key, so the 2 left by the previous case is dropped here and the
        // result does not depend on their order.
        CellStores::ResetAll();
        Recorder owner;
        c.registerOnce(owner);
        c.registerOnce(owner);
        DataProvider<int>::SetValue(kKey, 1);
        // A second entry for the same handler would have made this 1, 1.
        EXPECT_THAT(owner.received, ElementsAre(1));
        c.unregisterOnce(owner);
        // The value really changes from 1 to 2, so a leftover entry would be called and show up as
        // a second element.
        DataProvider<int>::SetValue(kKey, 2);
        EXPECT_THAT(owner.received, ElementsAre(1));
    }
}

TEST_F(HandlerSets, OneOperationOfTwoOwnersAndTwoOperationsOfOneOwnerAreSeparateHandlers) {
    Recorder first("first"), second("second");
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&first, &Recorder::OnValue));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&second, &Recorder::OnValue));
    // A handler of an int event may ignore the value: this member counts a signal, and the empty
    // lambdas below take no argument either.
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&first, &Recorder::OnSignal));
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&first, "a", [] {}));
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&first, "b", [] {}));
    // Four entries belong to first (two members and the tags "a" and "b") and one to second, which
    // makes 5.
    EXPECT_EQ(IntEvents::HandlerCount(kKey), 5);
    DataProvider<int>::SetValue(kKey, 4);
    EXPECT_THAT(first.received, ElementsAre(4));
    EXPECT_THAT(second.received, ElementsAre(4));
    EXPECT_EQ(first.signals, 1);
}

TEST_F(HandlerSets, UnregisteringWhatIsNotRegisteredDoesNothing) {
    Recorder owner, stranger;
    IntEvents::UnregisterEvent(CellKeyView::Text("nobody"), HandlerId::Of(&owner, &Recorder::OnValue));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&owner, &Recorder::OnValue));
    // From here on the key does have a handler, and each attempt differs from it in one part of
    // the identity: first the owner, then the member function.
    IntEvents::UnregisterEvent(kKey, HandlerId::Of(&stranger, &Recorder::OnValue));
    IntEvents::UnregisterEvent(kKey, HandlerId::Of(&owner, &Recorder::OnValueByCopy));
    // A tag that merely spells the member's name is a different operation, so the registered
    // member function stays.
    IntEvents::UnregisterEvent(kKey, HandlerId::Of(&owner, "OnValue"));
    DataProvider<int>::SetValue(kKey, 9);
    EXPECT_THAT(owner.received, ElementsAre(9));
}

TEST_F(HandlerSets, AHandlerRemovingItselfMidNotificationLetsTheOthersRunAndIsNotCalledAgain) {
    Recorder before("before"), quitter("quitter"), after("after");
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&before, &Recorder::OnValue));
    // The lambda removes its own entry while the handlers are being called. The pass must survive
    // that: after, registered later, still gets the 1, and quitter misses the 2.
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&quitter, "once", [&quitter](int v) {
                                 quitter.received.push_back(v);
                                 IntEvents::UnregisterEvent(kKey, HandlerId::Of(&quitter, "once"));
                             }));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&after, &Recorder::OnValue));
    DataProvider<int>::SetValue(kKey, 1);
    DataProvider<int>::SetValue(kKey, 2);
    EXPECT_THAT(before.received, ElementsAre(1, 2));
    EXPECT_THAT(quitter.received, ElementsAre(1));
    EXPECT_THAT(after.received, ElementsAre(1, 2));
}

TEST_F(HandlerSets, AHandlerRemovedByAnEarlierOneStillRunsInTheNotificationUnderWay) {
    Recorder remover("remover"), removed("removed");
    // Registered first, so it runs before the handler it removes. Unregistering takes effect from
    // the next notification: removed still receives the 1 but not the 2. Code that unregisters
    // another live owner mid-notification must expect one more call to it.
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&remover, "remove", [&removed] {
                                 IntEvents::UnregisterEvent(kKey,
                                                            HandlerId::Of(&removed, &Recorder::OnValue));
                             }));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&removed, &Recorder::OnValue));
    DataProvider<int>::SetValue(kKey, 1);
    DataProvider<int>::SetValue(kKey, 2);
    EXPECT_THAT(removed.received, ElementsAre(1));
}

TEST_F(HandlerSets, AHandlerRegisteredMidNotificationIsFirstCalledByTheNextOne) {
    Recorder adder("adder"), late("late");
    // The second write runs this lambda again, but registering the same owner and member twice
    // keeps one entry, so late receives the 2 once.
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&adder, "add", [&late] {
                                 IntEvents::RegisterEvent(kKey, IntHandler::Of(&late, &Recorder::OnValue));
                             }));
    DataProvider<int>::SetValue(kKey, 1);
    EXPECT_TRUE(late.received.empty());
    DataProvider<int>::SetValue(kKey, 2);
    EXPECT_THAT(late.received, ElementsAre(2));
}

TEST_F(HandlerSets, HandlersRunInRegistrationOrderAndAFreedPositionGoesToTheNextRegistration) {
    std::vector<std::string> calls;
    Object owner("owner");
    // The tag is copied into the stored lambda because the parameter is a reference that may be
    // gone by the time the handler runs; the list of calls is captured by reference and outlives
    // the notification.
    const auto add = [&](const std::string& tag) {
        IntEvents::RegisterEvent(kKey,
                                 IntHandler::Tagged(&owner, tag, [&calls, tag] { calls.push_back(tag); }));
    };
    add("a");
    add("b");
    add("c");
    // Leaves a gap between a and c. The next registration, d, fills it, and e finds no gap and
    // goes to the end, giving a, d, c, e. Call order equals registration order only while nothing
    // has been removed.
    IntEvents::UnregisterEvent(kKey, HandlerId::Of(&owner, "b"));
    add("d");
    add("e");
    DataProvider<int>::SetValue(kKey, 1);
    EXPECT_THAT(calls, ElementsAre("a", "d", "c", "e"));
}

TEST_F(HandlerSets, RegisteringForADestroyedOwnerIsAProgrammerMistakeAndRegistersNothing) {
    auto owner = std::make_unique<Recorder>();
    // Built while the owner is alive and kept past its death, so it is RegisterEvent that has to
    // notice the dead owner.
    IntHandler handler = IntHandler::Of(owner.get(), &Recorder::OnValue);
    owner.reset();
    CapturedAsserts asserts;
    IntEvents::RegisterEvent(kKey, handler);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_EQ(IntEvents::HandlerCount(kKey), 0);
}

TEST_F(HandlerSets, ANotificationNeverCallsAHandlerWhoseOwnerDiedAndFlagsTheLeak) {
    auto dead = std::make_unique<Recorder>("dead");
    Recorder alive("alive");
    IntEvents::RegisterEvent(kKey,
                             IntHandler::Tagged(dead.get(), "leak", [] { FAIL() << "called a dead owner"; }));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(&alive, &Recorder::OnValue));
    // The owner dies without unregistering. The notification skips its handler, raises one assert
    // whose message contains the tag, and still goes on to the next handler.
    dead.reset();
    CapturedAsserts asserts;
    DataProvider<int>::SetValue(kKey, 3);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), ::testing::HasSubstr("leak"));
    EXPECT_THAT(alive.received, ElementsAre(3));
}

TEST_F(HandlerSets, AHandlerUnregisteredAndDestroyedDuringANotificationIsSkippedQuietly) {
    auto victim = std::make_unique<Recorder>("victim");
    Object killer("killer");
    IntEvents::RegisterEvent(kKey, IntHandler::Tagged(&killer, "kill", [&victim] {
                                 // The order matters: the id is built from the victim's pointer,
                                 // which is null after the reset. A removed handler with a living
                                 // owner would still be called in this pass; with the owner gone
                                 // it is skipped, and because it was unregistered first, no leak
                                 // is flagged.
                                 IntEvents::UnregisterEvent(kKey,
                                                            HandlerId::Of(victim.get(), &Recorder::OnValue));
                                 victim.reset();
                             }));
    IntEvents::RegisterEvent(kKey, IntHandler::Of(victim.get(), &Recorder::OnValue));
    CapturedAsserts asserts;
    DataProvider<int>::SetValue(kKey, 1);
    EXPECT_EQ(asserts.Count(), 0);
}

TEST_F(HandlerSets, ValueLessHandlersFollowTheSameIdentityRules) {
    SignalRecorder owner;
    const CellKeyView key = CellKeyView::Text("boom");
    EventProvider<>::RegisterEvent(key, Handler<>::Of(&owner, &SignalRecorder::OnSignal));
    EventProvider<>::RegisterEvent(key, Handler<>::Of(&owner, &SignalRecorder::OnSignal));
    EventProvider<>::RegisterEvent(key, Handler<>::Of(&owner, &SignalRecorder::OnOtherSignal));
    EventProvider<>::Invoke(key);
    EventProvider<>::UnregisterEvent(key, HandlerId::Of(&owner, &SignalRecorder::OnSignal));
    // Without a value there is no equal write to suppress, so each Invoke notifies. OnSignal ran
    // in the first round alone, once despite its double registration, while OnOtherSignal ran in
    // both: 1 and 2.
    EventProvider<>::Invoke(key);
    EXPECT_EQ(owner.signals, 1);
    EXPECT_EQ(owner.otherSignals, 2);
}

}  // namespace
}  // namespace korvex::test
