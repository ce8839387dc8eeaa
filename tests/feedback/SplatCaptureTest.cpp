#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/SoundLibrary.h"
#include "content/SoundManagerContent.h"
#include "feedback/SFXManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SignalMeasures.h"
#include "platform/audio/WaveFileReader.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCaptureFrames = 60;    // a second: every splat clip ends well within it
constexpr float kAudibleRms = 0.05f;  // a splat peaks far above this
constexpr float kSilentRms = 0.001f;  // about 30 steps of 16-bit output

// Runs in a fresh process, because OpenAL reads its driver configuration once per process: builds
// the sound manager on a device that writes into `wavePath`, asks for a splat and runs a second of
// frames at real pace. Exit codes say what went wrong.
[[noreturn]] void CaptureSplatAndExit(const std::string& wavePath, bool soundOn) {
    Engine::Reset();
    CellStores::ResetAll();
    GameCells::Get().Reload();
    KeyValueStore::OpenInstanceInMemory();
    AudioDeviceOptions options;
    options.waveCaptureFile = wavePath;
    if (AudioDevice::Open(AudioMode::Device, options).Mode() != AudioMode::Device) {
        std::fprintf(stderr, "the wave driver did not open\n");
        std::exit(2);
    }
    GameCells::Get().soundOn.SetValue(soundOn);
    const SoundLibrary library;
    SFXManager* manager = BuildSoundManager(library, nullptr)->GetComponent<SFXManager>();
    manager->PlaySplatSound();
    // The driver mixes in real time, so game time must not run ahead of it: the sound object
    // would go back to the pool, and stop, before its clip had been heard.
    for (int i = 0; i < kCaptureFrames; ++i) {
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrame);
        Engine::Get().RunFrame(kFrame);
        std::this_thread::sleep_until(frameEnd);
    }
    Engine::Reset();
    AudioDevice::Close();  // the driver finishes the file
    std::exit(0);
}

/// The loudest 20 ms of the captured splat; asserts when the capture could not be read.
float LoudestCapturedRms(bool soundOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs the test body again: it inherits the path chosen here instead of making one.
    const std::string variable = soundOn ? "KORVEX_TEST_SPLAT_CAPTURE_ON" : "KORVEX_TEST_SPLAT_CAPTURE_OFF";
    if (!std::getenv(variable.c_str())) {
        const std::string path = ::testing::TempDir() + "korvex-splat-" + (soundOn ? "on-" : "off-") +
                                 std::to_string(getpid()) + ".wav";
        setenv(variable.c_str(), path.c_str(), 1);
    }
    const std::string wavePath = std::getenv(variable.c_str());
    EXPECT_EXIT(CaptureSplatAndExit(wavePath, soundOn), ::testing::ExitedWithCode(0), "");

    const wave::WaveData data = wave::ReadWaveFile(wavePath);
    std::remove(wavePath.c_str());
    std::remove((wavePath + ".alsoft.conf").c_str());
    EXPECT_TRUE(data.error.empty()) << data.error;
    if (!data.error.empty() || data.sampleRate <= 0) return -1.0f;
    const std::vector<float> mono = wave::Downmix(data);
    EXPECT_GE(mono.size(), static_cast<size_t>(data.sampleRate / 2)) << "the capture ran for the frames";
    return signal::LoudestWindowRms(mono, static_cast<size_t>(data.sampleRate / 50));
}

TEST(SplatCapture, ASplatRequestedFromTheSoundManagerIsAudibleInTheCapturedOutput) {
    EXPECT_GT(LoudestCapturedRms(true), kAudibleRms);
}

TEST(SplatCapture, WithSoundSwitchedOffTheCapturedOutputStaysSilent) {
    const float loudest = LoudestCapturedRms(false);
    EXPECT_GE(loudest, 0.0f);
    EXPECT_LT(loudest, kSilentRms);
}

}  // namespace
}  // namespace korvex
