/*
 * Plays several launches of the game in one command and checks what carries over from one to the
 * next: the kill count, the bank and the saved clock. RunGame collects the printed lines, and
 * Fields turns a summary line into numbers that the tests compare. State passes between runs only
 * through the save in the temporary folder, which a test may fill beforehand or read afterwards,
 * with its own store closed while the game runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/economy/EconomyTuning.h"
#include "content/economy/IncomeTuning.h"
#include "economy/SaveKeys.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {
namespace {

/// The lines a run of the game printed on its standard output.
std::vector<std::string> RunGame(const std::filesystem::path& dataFolder, const std::string& arguments) {
    const std::string command = "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + dataFolder.string() + "' '" KORVEX_EXECUTABLE
                                "' " + arguments + " 2>/dev/null";
    // Each element keeps its newline. The exit status is dropped, so a run that fails shows up as
    // a wrong number of lines, which the tests check before they index.
    std::vector<std::string> lines;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[2048];
        while (fgets(buffer, sizeof buffer, pipe)) lines.emplace_back(buffer);
        pclose(pipe);
    }
    return lines;
}

/// A summary's key=value pairs.
std::map<std::string, long long> Fields(const std::string& line) {
    std::map<std::string, long long> fields;
    std::istringstream words(line);
    // Words without an equals sign, such as "launch", "1/3:" and "summary", are skipped, and
    // "frames=1800" becomes 1800. A value that does not start with a number makes stoll throw.
    // Looking up a key that was not printed gives 0.
    for (std::string word; words >> word;)
        if (auto eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = std::stoll(word.substr(eq + 1));
    return fields;
}

TEST(LaunchSeries, EachLaunchReportsItsEndAndTheLastStateIsTheSummaryLine) {
    const StoreTempFolder folder;
    const std::vector<std::string> lines = RunGame(folder.Path(), "--headless --autopilot --frames 1800 --seed 4 --launches 3");
    // Three launch lines and the closing summary.
    ASSERT_EQ(lines.size(), 4u);
    for (int launch = 1; launch <= 3; ++launch) {
        const std::string prefix = "launch " + std::to_string(launch) + "/3: summary ";
        ASSERT_EQ(lines[launch - 1].rfind(prefix, 0), 0u) << lines[launch - 1];
        EXPECT_EQ(Fields(lines[launch - 1])["launches"], launch);
        EXPECT_EQ(Fields(lines[launch - 1])["frames"], 1800) << "each launch plays its own frames";
    }
    ASSERT_EQ(lines[3].rfind("summary ", 0), 0u) << lines[3];
    // Cutting the 12 characters of the prefix leaves the bare summary, newline included, so the
    // two lines must match exactly.
    EXPECT_EQ(lines[3], lines[2].substr(std::string("launch 3/3: ").size())) << "the summary is the last launch's end";
    // The kills of the world go on from launch to launch.
    EXPECT_GT(Fields(lines[0])["kills"], 0);
    EXPECT_GT(Fields(lines[1])["kills"], Fields(lines[0])["kills"]);
    EXPECT_GT(Fields(lines[2])["kills"], Fields(lines[1])["kills"]);

    // A plain run afterwards starts on that save: one launch, the world as the last one left it (3 s:
    // the game scene comes in behind the loading screen after 1.5 s).
    const std::vector<std::string> again = RunGame(folder.Path(), "--headless --frames 180 --seed 4");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Fields(again[0])["launches"], 1);
    // Without --autopilot this short run is expected to add no kills, so the count must equal the
    // one saved by the third launch.
    EXPECT_EQ(Fields(again[0])["kills"], Fields(lines[2])["kills"]);
}

TEST(LaunchSeries, TimeAwayBetweenLaunchesPaysTheSurvivorsOfflineEarnings) {
    constexpr int kSurvivors = 4;
    constexpr int kAwayMinutes = 20;
    // Pay for 4 * 20 = 80 survivor-minutes, cut to whole cash.
    const int earned = static_cast<int>(EconomyTuning::kCashPerSurvivorPerMinuteOffline * kSurvivors * kAwayMinutes);
    // With nothing earned, the runs with and without time away would look the same.
    ASSERT_GT(earned, 0);
    ASSERT_LE(earned, IncomeTuning::WindfallCap(0)) << "the break must pay in full, below the cap on one break's pay";
    // The run without time away is the control: its second launch must still show 100, so the
    // extra cash can come only from the break.
    for (const bool away : {true, false}) {
        const StoreTempFolder folder;
        {
            KeyValueStore store(folder.Path());
            store.SetInt(SaveKeys::kSurvivorsSaved, kSurvivors);
            store.SetInt(SaveKeys::kCashInBank, 100);
        }
        const std::string arguments = "--headless --frames 180 --launches 2" +
                                      (away ? " --away-minutes " + std::to_string(kAwayMinutes) : std::string());
        const std::vector<std::string> lines = RunGame(folder.Path(), arguments);
        ASSERT_EQ(lines.size(), 3u) << arguments;
        EXPECT_EQ(Fields(lines[0])["cashInBank"], 100) << "nothing is due at the first launch";
        EXPECT_EQ(Fields(lines[1])["cashInBank"], away ? 100 + earned : 100) << arguments;
        if (!away) continue;
        // The clock started at 09:00 and followed the game: two launches of 3 s and the time away.
        const KeyValueStore store(folder.Path());
        // In seconds: 32400 for 09:00, 1200 for the 20 minutes away and 6 for two launches of 180
        // frames at 60 a second, 33606 in all.
        EXPECT_FLOAT_EQ(store.GetFloat(SaveKeys::kLastTimeSaved), 9 * 3600 + kAwayMinutes * 60 + 2 * 3);
    }
}

}  // namespace
}  // namespace korvex::test
