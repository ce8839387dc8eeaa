/*
 * Runs the built game as a child process with the autopilot recording 120 frames, then checks what
 * it left on disk and what it printed. Record builds the shell command and returns exit status and
 * text; the test then reads the frame images, the sound file and, depending on ffmpeg, the clip or
 * a notice in the output.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/StoreTempFolder.h"
#include "platform/audio/SignalMeasures.h"
#include "platform/audio/WaveFileReader.h"
#include "platform/render/FrameRecorder.h"

namespace korvex::test {
namespace {

constexpr int kFrames = 120;  // two seconds at 60 fps

struct Recorded {
    // Stays -1 when the command cannot be started or does not exit normally, so it never passes
    // for a clean 0.
    int status = -1;
    std::string output;
};

Recorded Record(const StoreTempFolder& data, const std::filesystem::path& folder) {
    const std::string command = "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + data.Path().string() + "' '" KORVEX_EXECUTABLE
                                "' --autopilot --record '" + folder.string() + "' --frames " +
                                std::to_string(kFrames) + " 2>&1";
    Recorded run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        // pclose waits for the child and returns a wait status, which must be decoded before it
        // compares with an exit code. Reading to the end first keeps the child from blocking on a
        // full pipe.
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

bool FfmpegInstalled() { return std::system("command -v ffmpeg > /dev/null 2>&1") == 0; }

TEST(LaunchRecording, WritesEveryFrameAtTheCaptureSizeTheSoundInStepAndTheClipWhenFfmpegIsThere) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    const StoreTempFolder data;
    const StoreTempFolder out;
    const std::filesystem::path folder = out / "advert";  // made by the game
    const Recorded run = Record(data, folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("record: " + std::to_string(kFrames) + "/" + std::to_string(kFrames) + " frames"),
              std::string::npos)
        << run.output;

    // Samples frames 1, 60 and 120; numbering starts at 1, so frame 121 must not exist.
    for (int number : {1, kFrames / 2, kFrames}) {
        const std::string frame = (folder / FrameRecorder::FrameName(number)).string();
        int width = 0, height = 0, channels = 0;
        ASSERT_TRUE(stbi_info(frame.c_str(), &width, &height, &channels)) << frame;
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / FrameRecorder::FrameName(kFrames + 1)));

    // At 48000 Hz a frame lasts 800 samples per channel, so 120 stereo frames hold 192000 values.
    const wave::WaveData sound = wave::ReadWaveFile((folder / "audio.wav").string());
    ASSERT_TRUE(sound.error.empty()) << sound.error;
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.sampleRate, 48000);
    // Exactly 1/60 s of sound per frame, so the clip's picture and sound stay together.
    EXPECT_EQ(sound.samples.size(), static_cast<size_t>(kFrames) * 800 * 2);
    EXPECT_GT(signal::Rms(wave::Downmix(sound)), 0.005f) << "the recording's sound is silent";

    if (FfmpegInstalled()) {
        ASSERT_TRUE(std::filesystem::exists(folder / "clip.mp4")) << run.output;
        EXPECT_GT(std::filesystem::file_size(folder / "clip.mp4"), 10000u);
    } else {
        EXPECT_NE(run.output.find("ffmpeg is not installed"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace korvex::test
