/*
 * Exercises typed cells, small objects with a name and an authored value whose current value and
 * handlers live in stores shared between cells. Loading writes the authored value into the store;
 * reads, writes and subscriptions then go by the cell's current key, which is its name or, with
 * UseNameAsKey off, its own identity. Tests therefore load a cell before relying on its value and
 * often pair two cells to see what they share. The rest covers arithmetic and text operations, the
 * text form of values, and vector cells that take their value from scene transforms.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CellTestSupport.h"
#include "cells/ScalarCells.h"
#include "cells/StringScriptableData.h"
#include "cells/VectorCells.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Cells : public CellFixture {};

TEST_F(Cells, TwoIntCellsWithOneNameShareOneValueAndOneSetOfHandlers) {
    // The second cell is never loaded, so its authored 99 does not reach the store. It still reads
    // 12 and passes on the handler, because both go through the shared name.
    IntScriptableData bank("cashInBank", 10), sameName("cashInBank", 99);
    bank.Load();
    ValueRecorder<int> listener;
    sameName.OnValueChange.Add(&listener, &ValueRecorder<int>::OnValue);
    bank.SetValue(12);
    EXPECT_EQ(sameName.Value(), 12);
    EXPECT_THAT(listener.received, ElementsAre(12));
}

TEST_F(Cells, AnIntCellAndABoolCellWithOneNameDoNotInterfere) {
    IntScriptableData number("flag", 3);
    // Values are kept per value type, so the int and the bool under "flag" are two separate
    // entries.
    BoolScriptableData flag("flag", true);
    number.Load();
    flag.Load();
    ValueRecorder<int> listener;
    number.OnValueChange.Add(&listener, &ValueRecorder<int>::OnValue);
    flag.SetValue(false);
    EXPECT_EQ(number.Value(), 3);
    EXPECT_TRUE(listener.received.empty());
}

TEST_F(Cells, CellsKeyedByIdentityKeepTheirValuesApartDespiteOneName) {
    IntScriptableData first("level", 1), second("level", 2), byName("level", 7);
    // Switched before Load, because Load stores the value under the key in force at that moment.
    first.UseNameAsKey = false;
    second.UseNameAsKey = false;
    first.Load();
    second.Load();
    byName.Load();
    ValueRecorder<int> listener;
    second.OnValueChange.Add(&listener, &ValueRecorder<int>::OnValue);
    first.SetValue(5);
    EXPECT_EQ(first.Value(), 5);
    EXPECT_EQ(second.Value(), 2);
    EXPECT_EQ(byName.Value(), 7);
    EXPECT_TRUE(listener.received.empty());
    // The name remains available for display even when it is not the key.
    EXPECT_EQ(first.KeyName(), "level");
}

TEST_F(Cells, LoadingPutsTheAuthoredValueInPlaceAndNotifiesOnlyWhenItDiffers) {
    IntScriptableData cell("gasLevel", 5);
    cell.Load();
    EXPECT_EQ(cell.Value(), 5);

    IntScriptableData again("gasLevel", 5);
    ValueRecorder<int> listener;
    cell.OnValueChange.Add(&listener, &ValueRecorder<int>::OnValue);
    // The store already holds 5, so this load is an equal write and stays quiet.
    again.Load();
    EXPECT_TRUE(listener.received.empty());

    cell.SetValue(3);
    // Now the store holds 3, so loading overwrites it with the authored 5 and notifies like any
    // other change. Loading a cell again discards what was set at run time.
    again.Load();
    EXPECT_THAT(listener.received, ElementsAre(3, 5));
}

TEST_F(Cells, ReadingACellBeforeItIsLoadedIsAMistakeThatNamesTheCell) {
    FloatScriptableData cell("sawScale", 1.5f);
    CapturedAsserts asserts;
    // An unloaded cell reads as zero, not as its authored 1.5, and raises one assert.
    EXPECT_EQ(cell.Value(), 0.0f);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), HasSubstr("sawScale"));
    float value = 4.0f;
    // Reports the missing value through its result and also overwrites the argument: the 4 becomes
    // 0. A caller cannot keep a fallback in that variable across a failed call.
    EXPECT_FALSE(cell.TryGetValue(value));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(Cells, ARawHandlerGetsEachNewValueUntypedOncePerChange) {
    IntScriptableData cell("kills", 0), twin("kills", 0);
    cell.Load();
    twin.Load();
    EXPECT_EQ(cell.RawValue(), MakeRaw(0));
    ValueRecorder<RawValue> display;
    cell.OnRawValueChange.Add(&display, &ValueRecorder<RawValue>::OnValue);
    cell.SetValue(4);
    // Writes the value already stored, so it adds no second notification.
    cell.SetValue(4);
    // Both cells mirror the change, but the second mirror write is equal and stays quiet.
    EXPECT_THAT(display.received, ElementsAre(MakeRaw(4)));
}

TEST_F(Cells, ACellFollowsItsCurrentNameAndKeySetting) {
    IntScriptableData cell("fuelAmountLevel", 1), other("fuelRefillLevel", 2);
    cell.Load();
    other.Load();
    // Renaming takes effect at once and needs no reload: the cell now reads the 2 that the other
    // one loaded, and writes to that shared entry.
    cell.SetName("fuelRefillLevel");
    EXPECT_EQ(cell.Value(), 2);
    cell.SetValue(3);
    EXPECT_EQ(other.Value(), 3);
    // Load ran under the name, so nothing is stored under the cell's identity and the lookup fails
    // until something is written there.
    cell.UseNameAsKey = false;
    int value = -1;
    EXPECT_FALSE(cell.TryGetValue(value));
}

TEST_F(Cells, AResetOfTheStoresLeavesLoadedCellsWithoutValues) {
    IntScriptableData cell("zombiesKilled", 4);
    cell.Load();
    // Empties the stores while the cell object lives on. It keeps its authored value, which is why
    // a second Load brings the 4 back.
    CellStores::ResetAll();
    int value = -1;
    EXPECT_FALSE(cell.TryGetValue(value));
    cell.Load();
    EXPECT_EQ(cell.Value(), 4);
}

TEST_F(Cells, ADestroyedCellTakesItsMirrorCallbackButLeavesItsValue) {
    auto cell = std::make_unique<BoolScriptableData>("soundOn", true);
    BoolScriptableData survivor("soundOn", true);
    cell->Load();
    // The value outlives the cell that loaded it, so the survivor reads true without a Load of its
    // own. Had the mirror callback stayed registered, the write below would meet a handler with a
    // dead owner and raise an assert.
    cell.reset();
    EXPECT_TRUE(survivor.Value());
    CapturedAsserts asserts;
    survivor.SetValue(false);
    EXPECT_EQ(asserts.Count(), 0);
}

TEST_F(Cells, ValueOperationsWriteThroughTheCellAndNotify) {
    struct Case {
        const char* label;
        std::function<std::string()> run;  // returns the resulting value's text
        std::string expected;
    };
    // Each case applies one operation to a freshly loaded cell and reports "value/notifications".
    const auto apply = []<class C, class T>(T authored, std::function<void(C&)> operation) {
        // All cases use the name "cell" and several share a value type, so a value left by an
        // earlier case would otherwise still be in the store.
        CellStores::ResetAll();
        C cell("cell", authored);
        cell.Load();
        Object owner;
        int notified = 0;
        // Subscribed after Load, so the count covers the operation alone and not the loading
        // write.
        cell.OnValueChange.Add(&owner, "count", [&] { ++notified; });
        operation(cell);
        return cell.ToString() + "/" + std::to_string(notified);
    };
    // Wrapping each lambda in std::function lets the cell type be deduced from its parameter; a
    // bare lambda would not match. Two results need arithmetic: 65536 * 65536 is 2^32, which wraps
    // to 0, and negating the smallest int wraps back to the same number, so that write is equal
    // and reports 0 notifications.
    const std::vector<Case> cases = {
        {"toggle", [&] { return apply(true, std::function([](BoolScriptableData& c) { c.Toggle(); })); },
         "False/1"},
        {"add", [&] { return apply(40, std::function([](IntScriptableData& c) { c.Add(2); })); }, "42/1"},
        {"add wraps past the largest int",
         [&] { return apply(INT_MAX, std::function([](IntScriptableData& c) { c.Add(1); })); },
         std::to_string(INT_MIN) + "/1"},
        {"add wraps below the smallest int",
         [&] { return apply(INT_MIN, std::function([](IntScriptableData& c) { c.Add(-1); })); },
         std::to_string(INT_MAX) + "/1"},
        {"saturating add stops at the largest int",
         [&] { return apply(INT_MAX - 1, std::function([](IntScriptableData& c) { c.AddSaturating(5); })); },
         std::to_string(INT_MAX) + "/1"},
        {"saturating add stops at the smallest int",
         [&] { return apply(INT_MIN + 1, std::function([](IntScriptableData& c) { c.AddSaturating(-5); })); },
         std::to_string(INT_MIN) + "/1"},
        {"saturating add inside the range adds",
         [&] { return apply(-3, std::function([](IntScriptableData& c) { c.AddSaturating(10); })); }, "7/1"},
        {"multiply wraps",
         [&] { return apply(65536, std::function([](IntScriptableData& c) { c.Multiply(65536); })); }, "0/1"},
        {"multiply the smallest int by -1",
         [&] { return apply(INT_MIN, std::function([](IntScriptableData& c) { c.Multiply(-1); })); },
         std::to_string(INT_MIN) + "/0"},
        {"add zero is an equal write",
         [&] { return apply(3, std::function([](IntScriptableData& c) { c.Add(0); })); }, "3/0"},
        {"float add", [&] { return apply(1.0f, std::function([](FloatScriptableData& c) { c.Add(0.5f); })); },
         "1.5/1"},
        {"float multiply",
         [&] { return apply(1.5f, std::function([](FloatScriptableData& c) { c.Multiply(2.0f); })); }, "3/1"},
        {"float multiply by an int",
         [&] { return apply(0.25f, std::function([](FloatScriptableData& c) { c.Multiply(-4); })); }, "-1/1"},
        {"concatenate",
         [&] {
             // An explicit std::string, because a bare literal would make the authored type a
             // character pointer.
             return apply(std::string("Level "),
                          std::function([](StringScriptableData& c) { c.Concatenate("3"); }));
         },
         "Level 3/1"},
        {"vector2 add",
         [&] {
             return apply(glm::vec2(1, 2), std::function([](Vector2ScriptableData& c) {
                              c.Add({0.5f, -2});
                          }));
         },
         "(1.50, 0.00)/1"},
        {"vector3 multiply component by component",
         [&] {
             return apply(glm::vec3(1, 2, 3), std::function([](Vector3ScriptableData& c) {
                              c.Multiply({2, 0, -1});
                          }));
         },
         "(2.00, 0.00, -3.00)/1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.label;
}

TEST_F(Cells, FormatFillsEveryPlaceholderAndLeavesTheCellAlone) {
    StringScriptableData cell("bossName", "Brute");
    cell.Load();
    Object owner;
    int notified = 0;
    cell.OnValueChange.Add(&owner, "count", [&] { ++notified; });
    // Every {0} is replaced by the value, while {1} has nothing to fill it and stays as written.
    // The result is returned, not stored, hence no notification.
    EXPECT_EQ(cell.Format("{0} is coming! Saw {0}'s limbs {1}"), "Brute is coming! Saw Brute's limbs {1}");
    EXPECT_EQ(cell.Format("no placeholder"), "no placeholder");
    EXPECT_EQ(cell.Value(), "Brute");
    EXPECT_EQ(notified, 0);
}

TEST_F(Cells, FromObjectTakesACellsValueTextOrAnObjectsName) {
    StringScriptableData text("label", "");
    IntScriptableData cash("cash", 250);
    text.Load();
    cash.Load();
    // A cell contributes its value, "250", and not its name "cash"; a plain object has no value,
    // so the next call takes its name.
    text.FromObject(cash);
    EXPECT_EQ(text.Value(), "250");
    text.FromObject(Object("Truck"));
    EXPECT_EQ(text.Value(), "Truck");
    text.FromObject(MakeRaw(true));
    EXPECT_EQ(text.Value(), "True");
}

TEST_F(Cells, TheTextFormOfACellIsTheTextOfItsValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        RawValue value;
        const char* expected;
    };
    // The quaternion constructor takes w first while the text puts it last, so the identity prints
    // its 1 at the end. Vector components have two decimals and quaternion components five, floats
    // drop trailing zeros, and an empty raw value gives empty text.
    const Case cases[] = {
        {MakeRaw(true), "True"},
        {MakeRaw(-1234567), "-1234567"},
        {MakeRaw(0.1f), "0.1"},
        {MakeRaw(100.0f), "100"},
        {MakeRaw(nan), "NaN"},
        {MakeRaw(-std::numeric_limits<float>::infinity()), "-Infinity"},
        {MakeRaw(2.5), "2.5"},
        {MakeRaw(std::string("hello")), "hello"},
        {MakeRaw(glm::vec2(1, -0.5f)), "(1.00, -0.50)"},
        {MakeRaw(glm::quat(1, 0, 0, 0)), "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {RawValue{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOf(c.value), c.expected) << c.expected;

    FloatScriptableData cell("gunScale", 0.75f);
    cell.Load();
    EXPECT_EQ(cell.ToString(), "0.75");
}

class VectorCellsOnTransforms : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the stores are emptied while the engine is still up.
        CellStores::ResetAll();
        EngineFixture::TearDown();
    }
};

TEST_F(VectorCellsOnTransforms, SetTakesTheWorldPositionOfATransform) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform);
    parent->transform.SetPosition({10, 0, 0});
    // The parent is only moved, not rotated or scaled, so the child's world position is (10 + 1,
    // 2, 3). A cell that took the local position would read 1 in x. The two-component cell drops
    // z.
    child->transform.SetLocalPosition({1, 2, 3});
    Vector3ScriptableData position("target");
    Vector2ScriptableData flat("flat");
    position.Load();
    flat.Load();
    position.Set(child->transform);
    flat.Set(child->transform);
    EXPECT_EQ(position.Value(), glm::vec3(11, 2, 3));
    EXPECT_EQ(flat.Value(), glm::vec2(11, 2));
}

}  // namespace
}  // namespace korvex::test
