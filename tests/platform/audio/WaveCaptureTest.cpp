#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SignalMeasures.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WaveFileReader.h"

namespace korvex {
namespace {

constexpr float kToneSeconds = 0.3f;
constexpr float kAudibleRms = 0.05f;  // the tone is mixed at about 0.25 RMS, panned between the channels

// Runs in a fresh process: plays a tone through the wave driver, then closes the device so the
// driver finishes the file. Exit codes say what went wrong.
[[noreturn]] void CaptureToneAndExit(const std::string& wavePath) {
    AudioDeviceOptions options;
    options.waveCaptureFile = wavePath;
    auto device = std::make_unique<AudioDevice>(AudioMode::Device, options);
    if (device->Mode() != AudioMode::Device) {
        std::fprintf(stderr, "the wave driver did not open\n");
        std::exit(2);
    }
    Synth synth(kToneSeconds);
    synth.Add(Note{.duration = kToneSeconds, .startHz = 440.0f, .amplitude = 0.5f});
    // Placed to the right of a listener facing +Z: the file must carry it louder on the right.
    device->SetListener({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    Voice voice = device->Play(synth.Build("capture-tone"), {.positional = true, .position = {10.0f, 0.0f, 5.0f}});
    // The driver mixes in real time; give it several times the tone's length before giving up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->IsPlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "the tone never finished\n");
            std::exit(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    device.reset();
    std::exit(0);
}

TEST(AudioWaveCapture, AClipPlacedOnTheRightIsCapturedAudiblyInStereoLouderOnTheRight) {
    // OpenAL reads its driver configuration once per process, so the capture runs in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again: it inherits the path chosen here instead of making its own.
    constexpr const char* kPathVariable = "KORVEX_TEST_WAVE_CAPTURE";
    if (!std::getenv(kPathVariable)) {
        const std::string path =
            ::testing::TempDir() + "korvex-audio-capture-" + std::to_string(getpid()) + ".wav";
        setenv(kPathVariable, path.c_str(), 1);
    }
    const std::string wavePath = std::getenv(kPathVariable);
    EXPECT_EXIT(CaptureToneAndExit(wavePath), ::testing::ExitedWithCode(0), "");

    const wave::WaveData data = wave::ReadWaveFile(wavePath);
    std::remove(wavePath.c_str());
    std::remove((wavePath + ".alsoft.conf").c_str());
    ASSERT_TRUE(data.error.empty()) << data.error;
    ASSERT_GT(data.sampleRate, 0);
    const std::vector<float> mono = wave::Downmix(data);
    EXPECT_GE(static_cast<float>(mono.size()), kToneSeconds * data.sampleRate)
        << "the whole tone was captured";
    const size_t window = static_cast<size_t>(data.sampleRate / 50);  // 20 ms
    EXPECT_GT(signal::LoudestWindowRms(mono, window), kAudibleRms);

    ASSERT_EQ(data.channels, 2) << "the output is stereo";
    std::vector<float> left, right;
    for (size_t i = 0; i + 1 < data.samples.size(); i += 2) {
        left.push_back(data.samples[i]);
        right.push_back(data.samples[i + 1]);
    }
    EXPECT_GT(signal::Rms(right), 1.5f * signal::Rms(left));
}

}  // namespace
}  // namespace korvex
