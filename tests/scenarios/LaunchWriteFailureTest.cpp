/*
 * Runs the game through GameProcess::Run with output it cannot write, or with old frames in the
 * way, and judges it by exit status, printed lines and files left on disk. Every run keeps its
 * data under the fixture's temporary root, which is new for each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "platform/PrivateMount.h"
#include "platform/StoreTempFolder.h"
#include "platform/render/FrameRecorder.h"

namespace korvex {
namespace {

class LaunchWriteFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    }
    StoreTempFolder root;
};

TEST_F(LaunchWriteFailure, AScreenshotOntoADeviceThatTakesNothingFailsWithALine) {
    // On Linux /dev/full opens normally and refuses every write with "No space left on device", so
    // the failure comes from writing, not from opening.
    const GameProcess outcome = GameProcess::Run(root / "data", "--screenshot /dev/full --frames 2");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("korvex: the screenshot was not written: cannot write /dev/full: No space left"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("screenshot /dev/full ("), std::string::npos) << "no success line";
}

TEST_F(LaunchWriteFailure, ARecordingOnADiskTooSmallForItsFramesFailsWithALine) {
    if (!PrivateMount::Available()) GTEST_SKIP() << "this machine allows no private mounts";
    const std::filesystem::path take = root / "take";
    std::filesystem::create_directories(take);
    // The block runs in a child process, where the small disk is mounted. Exit code 2 means no
    // mount, 1 a wrong game status, 0 the expected failure. The game's output is passed on to
    // stderr because EXPECT_EXIT matches its pattern only there.
    EXPECT_EXIT(
        {
            if (!PrivateMount::SmallDisk(take, 1 << 20)) std::_Exit(2);
            const GameProcess outcome = GameProcess::Run(root / "data", "--record '" + take.string() + "' --frames 30");
            std::fprintf(stderr, "%s", outcome.output.c_str());
            std::_Exit(outcome.status == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "korvex: the recording is incomplete: [0-9]+ of 30 frames could not be written");
}

TEST_F(LaunchWriteFailure, ARecordingRemovesTheFramesOfAnEarlierLongerTakeFirst) {
    const std::filesystem::path take = root / "take";
    std::filesystem::create_directories(take);
    // Frame 1 is overwritten by the new take, 4 and 5 follow straight after its end, and 120 lies
    // beyond a gap in the numbers.
    for (int frame : {1, 4, 5, 120}) StoreTempFolder::WriteBytes(take / FrameRecorder::FrameName(frame), "old");
    StoreTempFolder::WriteBytes(take / "frame_notes.png", "not a frame");
    const GameProcess outcome = GameProcess::Run(root / "data", "--record '" + take.string() + "' --frames 3");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // "old" is 3 bytes, so a size above 100 shows that frame 1 was written anew.
    for (int frame : {1, 2, 3}) EXPECT_GT(std::filesystem::file_size(take / FrameRecorder::FrameName(frame)), 100u);
    for (int frame : {4, 5, 120}) EXPECT_FALSE(std::filesystem::exists(take / FrameRecorder::FrameName(frame))) << frame;
    EXPECT_TRUE(std::filesystem::exists(take / "frame_notes.png")) << "only numbered frames are the game's";
}

}  // namespace
}  // namespace korvex
