/*
 * Feeds stored values that are far out of range or unreadable to the integer reader, checking both
 * the number returned and the one log line, and then checks the counter at its upper limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "economy/SavedNumbers.h"
#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

struct OddValue {
    const char* name;
    StoredValue stored;
    int read;            // what ReadInt(0 .. 100, fallback 7) gives
    const char* inLine;  // what its log line must say
};

class SavedNumberRead : public ::testing::TestWithParam<OddValue> {};

// Hand-edited values far outside what play writes: read into range, and named in a short line.
TEST_P(SavedNumberRead, ComesBackInRangeWithOneShortLineThatSaysWhatWasStored) {
    const OddValue& odd = GetParam();
    std::unique_ptr<KeyValueStore> store = KeyValueStore::CreateInMemory();
    // A case that holds no float must hold text, because std::get throws on any other alternative.
    if (const float* real = std::get_if<float>(&odd.stored))
        store->SetFloat("Count", *real);
    else
        store->SetString("Count", std::get<std::string>(odd.stored));
    // Cleared after the store is filled, so the single line counted below belongs to the read.
    Log::Clear();
    EXPECT_EQ(SavedNumbers::ReadInt(*store, "Count", 0, 100, "Reader", 7), odd.read);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(odd.inLine), std::string::npos) << Log::Lines()[0];
    EXPECT_LT(Log::Lines()[0].size(), 300u) << Log::Lines()[0];
}

// 1.0e19 exceeds a signed 64-bit integer, where conversion would be undefined, so it has to be
// limited to 100 first. The negative float stops at 0, and the text, being no number, gives the
// fallback 7.
INSTANTIATE_TEST_SUITE_P(
    SavedNumbers, SavedNumberRead,
    ::testing::Values(OddValue{"FloatBeyondALongLong", 1.0e19f, 100, "9999999980506447872"},
                      OddValue{"FloatFarBelowALongLong", -3.0e38f, 0, "-3000000"},
                      OddValue{"MegabyteOfText", std::string(1 << 20, 'x'), 7, "1048576 bytes"}),
    [](const ::testing::TestParamInfo<OddValue>& info) { return std::string(info.param.name); });

TEST(SavedNumbers, ACounterThatOnlyGrowsStopsAtTheTopOfTheIntRange) {
    EXPECT_EQ(SavedNumbers::CountOneMore(0), 1);
    EXPECT_EQ(SavedNumbers::CountOneMore(INT_MAX - 1), INT_MAX);
    // Adding one here would overflow a signed int, which is undefined, so the counter stays where
    // it is.
    EXPECT_EQ(SavedNumbers::CountOneMore(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace korvex
