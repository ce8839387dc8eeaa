/*
 * Pins down the rules of `DataProvider`, the typed store behind the cells: when a write notifies,
 * in what order handlers run, and what happens when a handler writes, throws or never stops. A
 * write compares with the stored value, stores the new one, then calls the handlers registered for
 * the key. The stores are static and shared, so the fixture empties them around each test and the
 * rewrite helper does so again for each case.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "CellTestSupport.h"
#include "cells/DataProvider.h"
#include "cells/RawValue.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

class ValueStores : public CellFixture {};

/// Writes `first`, then `second`, and counts the notifications of the second write.
template <class T>
int NotificationsOfRewrite(const T& first, const T& second) {
    // Each call reuses the key "cell", so values and handlers from the previous row must go first.
    // That also drops the handler whose owner and counter were locals of that earlier call.
    CellStores::ResetAll();
    const CellKeyView key = CellKeyView::Text("cell");
    DataProvider<T>::SetValue(key, first);
    Object owner;
    int notified = 0;
    // Registered after the first write, because a first write notifies too and would be counted.
    DataProvider<T>::RegisterOnValueChange(key,
                                           Handler<const T&>::Tagged(&owner, "count", [&] { ++notified; }));
    DataProvider<T>::SetValue(key, second);
    return notified;
}

TEST_F(ValueStores, AnEqualWriteNotifiesNobodyAndADifferentOneNotifiesOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double nanD = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        int notified;
        int expected;
    };
    // Plain `==` would fail the NaN rows, as NaN is unequal to itself; the store treats NaN over
    // NaN as no change. There is no tolerance: the very next float after 0.25 notifies. Minus zero
    // equals zero. Quaternions are compared by component, so w = -1 over w = 1 notifies although
    // both describe the same rotation. Raw values compare type as well as number, so int 3 over
    // float 3 is a change.
    const Case cases[] = {
        {"bool same", NotificationsOfRewrite(true, true), 0},
        {"bool different", NotificationsOfRewrite(true, false), 1},
        {"int same", NotificationsOfRewrite(7, 7), 0},
        {"int different", NotificationsOfRewrite(7, -7), 1},
        {"float same", NotificationsOfRewrite(0.25f, 0.25f), 0},
        {"float nearly same", NotificationsOfRewrite(0.25f, std::nextafter(0.25f, 1.0f)), 1},
        {"float NaN over NaN", NotificationsOfRewrite(nan, -nan), 0},
        {"float number over NaN", NotificationsOfRewrite(nan, 1.0f), 1},
        {"float zero over minus zero", NotificationsOfRewrite(-0.0f, 0.0f), 0},
        {"double NaN over NaN", NotificationsOfRewrite(nanD, nanD), 0},
        {"text same", NotificationsOfRewrite<std::string>("cash", "cash"), 0},
        {"text differs in case", NotificationsOfRewrite<std::string>("cash", "Cash"), 1},
        {"text empty over empty", NotificationsOfRewrite<std::string>("", ""), 0},
        {"vec2 same", NotificationsOfRewrite(glm::vec2(1, 2), glm::vec2(1, 2)), 0},
        {"vec2 other y", NotificationsOfRewrite(glm::vec2(1, 2), glm::vec2(1, 3)), 1},
        {"vec3 NaN component", NotificationsOfRewrite(glm::vec3(nan, 0, 1), glm::vec3(nan, 0, 1)), 0},
        {"vec3 other z", NotificationsOfRewrite(glm::vec3(0, 0, 1), glm::vec3(0, 0, 2)), 1},
        {"quat same", NotificationsOfRewrite(glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0)), 0},
        {"quat other w", NotificationsOfRewrite(glm::quat(1, 0, 0, 0), glm::quat(-1, 0, 0, 0)), 1},
        {"raw same int", NotificationsOfRewrite(MakeRaw(3), MakeRaw(3)), 0},
        {"raw int over float of same number", NotificationsOfRewrite(MakeRaw(3.0f), MakeRaw(3)), 1},
        {"raw NaN over NaN", NotificationsOfRewrite(MakeRaw(nan), MakeRaw(nan)), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.notified, c.expected) << c.label;
}

// A key never written differs from one that holds 0, so writing 0 to a fresh key counts as a
// change.
TEST_F(ValueStores, TheFirstWriteNotifiesEvenWithTheDefaultValue) {
    ValueRecorder<int> owner;
    const CellKeyView key = CellKeyView::Text("fresh");
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&owner, &ValueRecorder<int>::OnValue));
    DataProvider<int>::SetValue(key, 0);
    EXPECT_THAT(owner.received, ElementsAre(0));
}

TEST_F(ValueStores, EveryHandlerGetsTheNewValueOnceAndReadsItAlreadyStored) {
    const CellKeyView key = CellKeyView::Text("cash");
    // Written before any handler exists, so the recorders below see just the 5.
    DataProvider<int>::SetValue(key, 1);
    ValueRecorder<int> first("first"), second("second");
    std::vector<int> readInside;
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&first, &ValueRecorder<int>::OnValue));
    // A second handler for the same owner and key; its tag sets it apart from the method handler,
    // and both are called.
    DataProvider<int>::RegisterOnValueChange(key, Handler<const int&>::Tagged(&first, "read", [&] {
                                                 // Reading the store from inside a handler shows that
                                                 // the value is stored before handlers are called.
                                                 readInside.push_back(DataProvider<int>::GetValue(key));
                                             }));
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&second, &ValueRecorder<int>::OnValue));
    DataProvider<int>::SetValue(key, 5);
    EXPECT_THAT(first.received, ElementsAre(5));
    EXPECT_THAT(second.received, ElementsAre(5));
    EXPECT_THAT(readInside, ElementsAre(5));
}

TEST_F(ValueStores, AHandlerWritingTheCellRunsTheInnerNotificationBeforeTheOuterGoesOn) {
    const CellKeyView key = CellKeyView::Text("fuel");
    constexpr int kCap = 10;
    Object clamp("clamp");
    ValueRecorder<int> watcher("watcher");
    // Must be registered ahead of the watcher, since handlers run in registration order. Writing
    // 15 calls the clamp, which writes 10; that inner write calls the clamp again, now with
    // nothing to do, and then the watcher with 10. The outer round resumes and hands the watcher
    // 15.
    DataProvider<int>::RegisterOnValueChange(key, Handler<const int&>::Tagged(&clamp, "clamp", [&](int v) {
                                                 if (v > kCap) DataProvider<int>::SetValue(key, kCap);
                                             }));
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&watcher, &ValueRecorder<int>::OnValue));
    DataProvider<int>::SetValue(key, 15);
    // The inner write's notification completes first; the outer one then goes on with its own value.
    EXPECT_THAT(watcher.received, ElementsAre(kCap, 15));
    // The last value a handler receives can therefore be older than the stored one: the watcher
    // ends on 15 while the cell holds 10.
    EXPECT_EQ(DataProvider<int>::GetValue(key), kCap);
}

TEST_F(ValueStores, AHandlerThatKeepsRewritingItsCellIsStoppedInsteadOfOverflowingTheStack) {
    const CellKeyView key = CellKeyView::Text("runaway");
    Object owner;
    // Each call writes a larger number, so the equal-value check never ends the recursion and the
    // depth limit has to.
    DataProvider<int>::RegisterOnValueChange(key, Handler<const int&>::Tagged(&owner, "again", [&](int v) {
                                                 DataProvider<int>::SetValue(key, v + 1);
                                             }));
    // The captured assertion returns instead of failing the test, which lets the nested calls
    // unwind.
    CapturedAsserts asserts;
    DataProvider<int>::SetValue(key, 0);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), ::testing::HasSubstr("nested too deep"));
    // The stores work normally afterwards.
    CellStores::ResetAll();
    // A fresh handler that is notified normally shows that the nesting depth went back down after
    // the runaway.
    ValueRecorder<int> later;
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&later, &ValueRecorder<int>::OnValue));
    DataProvider<int>::SetValue(key, 1);
    EXPECT_THAT(later.received, ElementsAre(1));
}

// The three handlers are registered in the order before, thrower, after, so the exception falls
// between two observers.
TEST_F(ValueStores, AThrowingHandlerStopsTheRestAndTheWriterSeesTheErrorWithTheValueKept) {
    const CellKeyView key = CellKeyView::Text("bank");
    Object thrower("thrower");
    ValueRecorder<int> before("before"), after("after");
    bool throwing = true;
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&before, &ValueRecorder<int>::OnValue));
    DataProvider<int>::RegisterOnValueChange(key, Handler<const int&>::Tagged(&thrower, "throw", [&] {
                                                 if (throwing) throw std::runtime_error("handler failed");
                                             }));
    DataProvider<int>::RegisterOnValueChange(key,
                                             Handler<const int&>::Of(&after, &ValueRecorder<int>::OnValue));
    EXPECT_THROW(DataProvider<int>::SetValue(key, 8), std::runtime_error);
    // The value was stored before the handlers ran, and the exception does not roll it back.
    EXPECT_EQ(DataProvider<int>::GetValue(key), 8);
    EXPECT_THAT(before.received, ElementsAre(8));
    EXPECT_TRUE(after.received.empty());

    // The same handlers stay registered after the throw. The next write reaches the last one with
    // 9; the 8 it missed is not delivered later.
    throwing = false;
    DataProvider<int>::SetValue(key, 9);
    EXPECT_THAT(after.received, ElementsAre(9));
}

TEST_F(ValueStores, ReadingAKeyNeverWrittenIsAMistakeThatNamesTheKeyAndGivesTheDefault) {
    CapturedAsserts asserts;
    EXPECT_EQ(DataProvider<int>::GetValue(CellKeyView::Text("ghost")), 0);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), ::testing::HasSubstr("'ghost'"));

    // Starts with text in it so that clearing the output on a failed read is visible.
    std::string text = "left over";
    EXPECT_FALSE(DataProvider<std::string>::TryGetValue(CellKeyView::Text("ghost"), text));
    EXPECT_EQ(text, "");
    // Still 1: `TryGetValue` reports a missing key by its result and raises no assertion, unlike
    // `GetValue`.
    EXPECT_EQ(asserts.Count(), 1);
}

TEST_F(ValueStores, ResettingTheStoresForgetsValuesAndHandlersOfEveryType) {
    ValueRecorder<float> owner;
    const CellKeyView key = CellKeyView::Text("speed");
    DataProvider<float>::RegisterOnValueChange(
        key, Handler<const float&>::Of(&owner, &ValueRecorder<float>::OnValue));
    DataProvider<float>::SetValue(key, 2.0f);
    // The same key in another type's store is a separate value, so the reset has to clear both.
    DataProvider<bool>::SetValue(key, true);
    CellStores::ResetAll();
    EXPECT_FALSE(DataProvider<float>::HasValue(key));
    EXPECT_FALSE(DataProvider<bool>::HasValue(key));
    DataProvider<float>::SetValue(key, 3.0f);
    // The 3 written after the reset is absent, which shows that the handler was forgotten along
    // with the value.
    EXPECT_THAT(owner.received, ElementsAre(2.0f));
}

}  // namespace
}  // namespace korvex::test
