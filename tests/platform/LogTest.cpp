/*
 * Checks that Log keeps lines up to kMaxLineBytes unchanged and shortens longer ones with a note
 * of the bytes cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"

namespace korvex {
namespace {

TEST(Log, AHugeLineKeepsItsStartAndSaysHowMuchWasCut) {
    Log::Clear();
    const std::string value(5 * 1024 * 1024, 'x');
    Log::Write("Vehicle Equipped holds '" + value + "'");
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string& line = Log::Lines()[0];
    EXPECT_LT(line.size(), Log::kMaxLineBytes + 100);
    EXPECT_EQ(line.rfind("Vehicle Equipped holds 'xxx", 0), 0u) << line.substr(0, 80);
    // The 25 are the 24 characters before the value and the closing quote after it.
    const size_t cut = value.size() + 25 - Log::kMaxLineBytes;
    EXPECT_NE(line.find("(" + std::to_string(cut) + " more bytes cut)"), std::string::npos)
        << line.substr(900);
}

TEST(Log, LinesUpToTheLimitAreKeptWordForWord) {
    Log::Clear();
    const std::string longest(Log::kMaxLineBytes, 'y');
    Log::Write(longest);
    // The explicit length of 9 keeps the text past the zero byte in the string.
    Log::Write(std::string("with\0zero", 9));
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0], longest);
    EXPECT_EQ(Log::Lines()[1], std::string("with\0zero", 9));
}

}  // namespace
}  // namespace korvex
