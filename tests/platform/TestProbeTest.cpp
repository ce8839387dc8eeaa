/*
 * Checks that a probe calls its function at each Read, so a captured variable gives 7 and not the
 * 1 it held at Set, and that Reset or a null function makes a name read empty.
 */
#include "platform/TestProbe.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(TestProbe, AReadingIsComputedWhenAskedAndAnUnknownNameReadsEmpty) {
    TestProbe::Reset();
    int value = 1;
    TestProbe::Set("value", [&value] { return std::to_string(value); });
    value = 7;
    EXPECT_EQ(TestProbe::Read("value"), "7");
    EXPECT_EQ(TestProbe::Read("missing"), "");
    TestProbe::Set("value", [] { return std::string("replaced"); });
    EXPECT_EQ(TestProbe::Read("value"), "replaced");
    TestProbe::Set("empty", nullptr);
    EXPECT_EQ(TestProbe::Read("empty"), "");
    TestProbe::Reset();
    EXPECT_EQ(TestProbe::Read("value"), "");
}

}  // namespace
}  // namespace korvex
