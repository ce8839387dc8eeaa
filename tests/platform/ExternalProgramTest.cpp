/*
 * Runs real commands through ExternalProgram::Run and compares the number it returns, including
 * the ones for a missing program and an empty argument list.
 */
#include "platform/ExternalProgram.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(ExternalProgram, GivesTheExitStatusOrMinusOneForAProgramThatIsNotInstalled) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        {{"true"}, 0},
        {{"sh", "-c", "exit 3"}, 3},
        {{"korvex-no-such-program-here"}, -1},
        {{}, 127},
    };
    for (const Case& c : cases) {
        // The label avoids back() on the empty list, which would be undefined.
        EXPECT_EQ(ExternalProgram::Run(c.arguments), c.status) << (c.arguments.empty() ? "" : c.arguments.back());
    }
}

}  // namespace
}  // namespace korvex
