#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

constexpr int kTenMinutes = 36000;  // frames

// The replay check of the build: an autopilot session on a save with progress, recorded, then played
// back with no driver at the wheel. The save, the daily draw's date, every press and stick move come
// from the recording alone.
TEST(InputReplay, TenMinutesOfAutopilotReplayWithoutTheDriverToTheSameSummaryLine) {
    const StoreTempFolder root;
    const std::filesystem::path tape = root / "ten.inputs";
    // A save with progress on it, and a clock on another day than the replay's.
    ASSERT_EQ(GameProcess::Run(root / "data", "--headless --autopilot --seed 9 --frames 1800").status, 0);
    const GameProcess recorded = GameProcess::Run(
        root / "data", "--headless --autopilot --seed 3 --clock 2027-03-07T10:00:00 --frames " +
                           std::to_string(kTenMinutes) + " --record-inputs '" + tape.string() + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    ASSERT_NE(recorded.Summary().find("upgrades="), std::string::npos) << recorded.output;
    EXPECT_EQ(recorded.Summary().find("upgrades=0 "), std::string::npos) << "no shop press to replay";
    EXPECT_LT(std::filesystem::file_size(tape), 16u * kTenMinutes) << "a compact file: a few bytes a frame";
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "session.inputs")) << "the named file is the recording";

    // A data folder of its own, which the replay must not need: it plays on the recorded save.
    const GameProcess replayed = GameProcess::Run(root / "elsewhere", "--headless --replay '" + tape.string() + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(replayed.Summary(), recorded.Summary());
    EXPECT_FALSE(std::filesystem::exists(root / "elsewhere" / "save.db"));
}

TEST(InputReplay, EveryDriversSessionReplaysToItsSummaryLine) {
    for (const std::string driver : {"--player-bot", ""}) {
        SCOPED_TRACE(driver);
        const StoreTempFolder root;
        const std::filesystem::path tape = root / "session.inputs";
        const GameProcess recorded = GameProcess::Run(
            root / "data", "--headless " + driver + " --seed 6 --frames 3600 --record-inputs '" + tape.string() + "'");
        ASSERT_EQ(recorded.status, 0) << recorded.output;
        const GameProcess replayed = GameProcess::Run(root / "data", "--headless --replay '" + tape.string() + "'");
        EXPECT_EQ(replayed.Summary(), recorded.Summary());
    }
}

TEST(InputReplay, AReplayInAWindowEndsWithTheRecordedSummaryLine) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    const StoreTempFolder root;
    const std::filesystem::path tape = root / "short.inputs";
    const GameProcess recorded = GameProcess::Run(
        root / "data", "--headless --autopilot --seed 2 --frames 420 --record-inputs '" + tape.string() + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const GameProcess replayed = GameProcess::Run(root / "data", "--replay '" + tape.string() + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(replayed.Summary(), recorded.Summary());
}

TEST(InputReplay, ARecordingThatCannotBeReplayedIsRefusedInOneLine) {
    const StoreTempFolder root;
    const std::filesystem::path tape = root / "good.inputs";
    ASSERT_EQ(GameProcess::Run(root / "data", "--headless --no-save --frames 5 --record-inputs '" + tape.string() + "'")
                  .status,
              0);
    // The version follows the 16 bytes that name the format and a byte giving its length.
    std::string bytes = StoreTempFolder::ReadBytes(tape);
    ASSERT_GT(bytes.size(), 18u);
    bytes[17] = bytes[17] == '9' ? '8' : '9';
    StoreTempFolder::WriteBytes(root / "other-version.inputs", bytes);
    StoreTempFolder::WriteBytes(root / "not-a-recording.inputs", "just some text\n");
    struct Case {
        std::string file;
        std::string says;
    };
    for (const Case& c : {Case{"other-version.inputs", "was recorded by korvex 9"},
                          Case{"not-a-recording.inputs", "is not an input recording of this game"},
                          Case{"missing.inputs", "cannot replay: cannot open"}}) {
        const GameProcess refused = GameProcess::Run(root / "data", "--headless --replay '" + (root / c.file).string() + "'");
        EXPECT_EQ(refused.status, 2) << c.file << "\n" << refused.output;
        EXPECT_NE(refused.output.find(c.says), std::string::npos) << c.file << "\n" << refused.output;
        EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << refused.output;
    }
}

}  // namespace
}  // namespace korvex
