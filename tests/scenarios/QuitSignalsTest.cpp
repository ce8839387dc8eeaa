#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "economy/SaveKeys.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

struct SignalCase {
    const char* name;
    int signal;
    bool windowed;
};

// The game as a player's system ends it: a signal while it plays. It must end as a quit does, with
// the quit recorded in the save, so the next start pays the time away.
class QuitSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(QuitSignal, EndsTheGameAsAQuitAndRecordsTheQuitInTheSave) {
    const SignalCase& signalCase = GetParam();
    if (signalCase.windowed && std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display";
    const StoreTempFolder folder;
    const pid_t game = fork();
    if (game == 0) {
        setenv("KORVEX_DATA_DIR", folder.Path().c_str(), 1);
        setenv("KORVEX_LOG_QUIET", "1", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // Mesa's and SDL's allocations at exit are beyond the leak checker of a sanitizer build.
        if (signalCase.windowed) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS",
                   ((asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(), 1);
        }
        if (signalCase.windowed)
            execl(KORVEX_EXECUTABLE, KORVEX_EXECUTABLE, "--autopilot", "--window", "320x180", nullptr);
        else
            execl(KORVEX_EXECUTABLE, KORVEX_EXECUTABLE, "--headless", "--autopilot", "--frames", "100000000",
                  nullptr);
        _exit(127);
    }
    ASSERT_GT(game, 0);
    // Playing once the analytics report the level started.
    const auto started = std::chrono::steady_clock::now();
    while (StoreTempFolder::ReadBytes(folder / "analytics.jsonl").find("level_started") ==
               std::string::npos &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(game, signalCase.signal);
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 300 && ended == 0; ++wait) {
        ended = waitpid(game, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (ended == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        FAIL() << "the game was still running 15 s after the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    KeyValueStore save(folder.Path());
    EXPECT_EQ(save.GetInt(SaveKeys::kFirstLevelOfSession), 1);
    EXPECT_TRUE(save.HasKey(SaveKeys::kLastDateTimeSaved));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, QuitSignal,
    ::testing::Values(SignalCase{"Term", SIGTERM, false}, SignalCase{"Interrupt", SIGINT, false},
                      SignalCase{"HangUp", SIGHUP, false}, SignalCase{"Quit", SIGQUIT, false},
                      SignalCase{"WindowedHangUp", SIGHUP, true}, SignalCase{"WindowedQuit", SIGQUIT, true}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvex
