#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/StoreTempFolder.h"

namespace korvex::test {
namespace {

constexpr int kLaunches = 12;
constexpr int kFramesPerLaunch = 36000;  // ten game minutes
constexpr int kAwayMinutes = 30;
constexpr int kTenthWorld = 9;

/// The end of one launch, from its summary line.
struct LaunchEnd {
    long long kills = 0;  // in the world being played
    long long level = 0;
    long long worldsUnlocked = 0;
    long long bossesBeaten = 0;  // over the run
    std::string line;
};

LaunchEnd Parse(const std::string& line) {
    std::map<std::string, long long> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (auto eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = std::stoll(word.substr(eq + 1));
    return {fields["kills"], fields["level"], fields["worldsUnlocked"], fields["bossesBeaten"], line};
}

/// Further than `before`: a world or a boss more, on to the newly unlocked world, or more kills in
/// the same world.
bool Further(const LaunchEnd& after, const LaunchEnd& before) {
    if (after.worldsUnlocked != before.worldsUnlocked) return after.worldsUnlocked > before.worldsUnlocked;
    if (after.bossesBeaten != before.bossesBeaten) return after.bossesBeaten > before.bossesBeaten;
    if (after.level != before.level) return after.level > before.level;
    return after.kills > before.kills;
}

// A player who plays ten minutes, quits, and comes back half an hour later, twelve times, on one save:
// every launch must end further on than the one before, until the tenth world.
TEST(Sessions, TwelveTenMinuteLaunchesOnOneSaveEachEndFurtherOnUntilTheTenthWorld) {
    const StoreTempFolder folder;
    const std::string command = "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + folder.Path().string() + "' '" KORVEX_EXECUTABLE
                                "' --headless --autopilot --seed 1 --frames " + std::to_string(kFramesPerLaunch) +
                                " --launches " + std::to_string(kLaunches) + " --away-minutes " +
                                std::to_string(kAwayMinutes) + " 2>/dev/null";
    std::vector<LaunchEnd> ends;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[2048];
        while (fgets(buffer, sizeof buffer, pipe))
            if (std::string(buffer).rfind("launch ", 0) == 0) ends.push_back(Parse(buffer));
        pclose(pipe);
    }
    ASSERT_EQ(ends.size(), static_cast<size_t>(kLaunches));
    for (size_t launch = 1; launch < ends.size(); ++launch) {
        if (ends[launch - 1].level >= kTenthWorld) break;
        EXPECT_TRUE(Further(ends[launch], ends[launch - 1]))
            << "launch " << launch + 1 << " ended where launch " << launch << " did:\n  " << ends[launch - 1].line
            << "  " << ends[launch].line;
    }
}

}  // namespace
}  // namespace korvex::test
