#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/StoreTempFolder.h"

namespace korvex::test {
namespace {

// The game in a window on an X server of its own; the server dies under it. The game must end on
// its own: tearing SDL down at exit on a dead display never returns.
TEST(LostDisplay, TheGameEndsWhenItsDisplayGoesAway) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "needs Xvfb (the test script installs it)";
    const StoreTempFolder folder;
    const std::string dir = folder.Path().string();
    // Exit 0: the game ended within 20 s of the server's death; 3: it was still running; 4: it never
    // started playing (no level start reported within 60 s).
    const std::string script =
        "Xvfb -displayfd 3 -screen 0 640x360x24 3>'" + dir + "/display' 2>/dev/null & server=$!\n"
        "for i in $(seq 1 50); do [ -s '" + dir + "/display' ] && break; sleep 0.1; done\n"
        "DISPLAY=:$(cat '" + dir + "/display') KORVEX_DATA_DIR='" + dir + "/data' '" KORVEX_EXECUTABLE
        "' > /dev/null 2>&1 & game=$!\n"
        "started=0; for i in $(seq 1 600); do\n"
        "  grep -qs level_started '" + dir + "/data/analytics.jsonl' && { started=1; break; }; sleep 0.1; done\n"
        "sleep 4; kill $server\n"
        "[ $started = 1 ] || { kill -9 $game 2>/dev/null; exit 4; }\n"
        "for i in $(seq 1 200); do kill -0 $game 2>/dev/null || exit 0; sleep 0.1; done\n"
        "kill -9 $game; exit 3\n";
    StoreTempFolder::WriteBytes(folder / "run.sh", script);
    const int status = std::system(("bash '" + dir + "/run.sh'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 3 ? "the game hung after its display died"
                                                                   : "the game never started");
}

}  // namespace
}  // namespace korvex::test
