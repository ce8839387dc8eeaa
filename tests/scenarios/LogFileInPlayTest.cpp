/*
 * Starts the game twice through the shell on the same state folder, then reads the log files: the
 * second start must keep the first one's log under a numbered name.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/LogFile.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

// Returns the game's exit code as the shell reports it, or -1 when the shell did not exit
// normally. Both folders hang off `root`, so calls with the same root share their logs.
int RunWindowed(const StoreTempFolder& root) {
    const std::string command = "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + (root / "data").string() +
                                "' XDG_STATE_HOME='" + (root / "state").string() + "' '" KORVEX_EXECUTABLE
                                "' --screenshot '" + (root / "shot.png").string() +
                                "' --frames 2 --window 320x180 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LogFileInPlay, AWindowedSessionLeavesItsLogInTheStateFolderBesideTheOneBefore) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    const StoreTempFolder root;
    ASSERT_EQ(RunWindowed(root), 0);
    ASSERT_EQ(RunWindowed(root), 0);
    const std::filesystem::path folder = root / "state" / "korvex";
    for (const char* name : {"korvex.log", "korvex.log.1"}) {
        const std::string text = StoreTempFolder::ReadBytes(folder / name);
        // Searching backwards from position 0 can match only at the very start of the text.
        EXPECT_EQ(text.rfind("korvex log of the session started ", 0), 0u) << name << ": " << text;
    }
    // Two sessions account for two files, so a third would mean an extra rotation.
    EXPECT_FALSE(std::filesystem::exists(folder / "korvex.log.2"));
}

}  // namespace
}  // namespace korvex
