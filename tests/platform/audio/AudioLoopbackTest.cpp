/*
 * Renders the audio device's mix into memory through OpenAL's loopback and measures what comes
 * out. RenderMix appends interleaved stereo, left then right, so a request for n frames adds 2n
 * samples. The tests check that length, then loudness and the balance of the two sides; where
 * OpenAL offers no loopback, those needing real sound are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SignalMeasures.h"
#include "platform/audio/Synth.h"

namespace korvex::test {
namespace {

// Dividing by 32768 maps the 16-bit range to -1 up to just below 1.
std::vector<float> ToFloat(const std::vector<int16_t>& samples) {
    std::vector<float> out;
    for (int16_t sample : samples) out.push_back(sample / 32768.0f);
    return out;
}

TEST(AudioLoopback, MixesPlayingClipsIntoMemoryExactlyAsManySamplesAsAsked) {
    AudioDeviceOptions options;
    options.loopback = true;
    AudioDevice device(AudioMode::Device, options);
    if (!device.IsLoopback()) GTEST_SKIP() << "this OpenAL has no loopback devices";

    std::vector<int16_t> mix;
    device.RenderMix(800, mix);
    ASSERT_EQ(mix.size(), 1600u) << "stereo: two samples a frame";
    // Exact silence cannot be asked for, since dither leaves samples slightly off zero.
    EXPECT_LT(signal::Rms(ToFloat(mix)), 0.001f) << "nothing plays yet (OpenAL dithers)";

    Synth synth(0.2f);
    synth.Add(Note{.duration = 0.2f, .startHz = 440.0f, .amplitude = 0.5f});
    device.Play(synth.Build("loopback-tone"));
    // RenderMix appends, so without this the earlier silence would stay in the buffer and the size
    // check would fail.
    mix.clear();
    device.RenderMix(4800, mix);
    ASSERT_EQ(mix.size(), 9600u);
    EXPECT_GT(signal::Rms(ToFloat(mix)), 0.05f) << "the tone is in the mix";
}

constexpr int kDither = 2;  // OpenAL dithers each side on its own, by a step or two

struct StereoLevels {
    float left = 0.0f;
    float right = 0.0f;
    int apart = 0;  // sample frames whose two sides differ by more than OpenAL's dither
};

// Returns the RMS level of each side, where 1 is full scale. The sums are doubles because one
// squared sample can reach 2^30, and a few of those overflow an int. The mix must not be empty, or
// the division is zero by zero.
StereoLevels Levels(const std::vector<int16_t>& mix) {
    double left = 0.0, right = 0.0;
    StereoLevels levels;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left += static_cast<double>(mix[i]) * mix[i];
        right += static_cast<double>(mix[i + 1]) * mix[i + 1];
        // Sides of 100 and 102 count as equal, 100 and 103 as apart.
        if (std::abs(mix[i] - mix[i + 1]) > kDither) ++levels.apart;
    }
    const double frames = static_cast<double>(mix.size() / 2) * 32768.0 * 32768.0;
    levels.left = static_cast<float>(std::sqrt(left / frames));
    levels.right = static_cast<float>(std::sqrt(right / frames));
    return levels;
}

AudioClipPtr Tone(const std::string& name, float amplitude = 0.5f) {
    Synth synth(0.5f);
    synth.Add(Note{.duration = 0.5f, .startHz = 330.0f, .amplitude = amplitude});
    return synth.Build(name);
}

// The listener faces +Z with +Y up, as the game's camera does: +X is its right.
TEST(AudioLoopback, APlacedVoiceIsHeardFromItsSideAndAnUnplacedOneInTheMiddle) {
    AudioDeviceOptions options;
    options.loopback = true;
    AudioDevice device(AudioMode::Device, options);
    if (!device.IsLoopback()) GTEST_SKIP() << "this OpenAL has no loopback devices";
    device.SetListener({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});

    struct Case {
        const char* what;
        VoiceParams params;
        int side;  // +1 louder on the right, -1 on the left, 0 the same on both
    };
    const Case cases[] = {
        {"right of the listener", {.positional = true, .position = {10.0f, 0.0f, 5.0f}}, +1},
        {"left of the listener", {.positional = true, .position = {-10.0f, 0.0f, 5.0f}}, -1},
        {"not placed", {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> mix;
        device.Play(Tone(c.what), c.params);
        device.RenderMix(9600, mix);
        device.StopAll();
        std::vector<int16_t> fadeOut;  // OpenAL ramps a stopped voice down over its next few samples
        // Rendered and thrown away, so that the tail of the stopped tone does not leak into the
        // next case's mix.
        device.RenderMix(480, fadeOut);
        const StereoLevels levels = Levels(mix);
        // Without this a silent mix would pass the unplaced case, as its two sides are equal too.
        ASSERT_GT(levels.left + levels.right, 0.02f) << c.what;
        if (c.side == 0) {
            EXPECT_EQ(levels.apart, 0) << c.what << ": both sides carry the same sound";
        } else {
            const float louder = c.side > 0 ? levels.right : levels.left;
            const float quieter = c.side > 0 ? levels.left : levels.right;
            EXPECT_GT(louder, 1.5f * quieter) << c.what;
            // More than half of the 9600 rendered frames must differ between the sides.
            EXPECT_GT(levels.apart, 4800) << c.what << ": left and right differ";
        }
    }
}

TEST(AudioLoopback, AnyOtherDeviceMixesSilenceOfTheSameLengthSoARecordingKeepsItsTime) {
    AudioDevice device(AudioMode::Silent);
    EXPECT_FALSE(device.IsLoopback());
    // The 7 is already in the buffer: 800 stereo frames add 1600 zeros after it, which makes 1601.
    std::vector<int16_t> mix = {7};
    device.RenderMix(800, mix);
    ASSERT_EQ(mix.size(), 1601u) << "appended after what was there";
    EXPECT_EQ(mix[0], 7);
    EXPECT_EQ(mix[1600], 0);
}

}  // namespace
}  // namespace korvex::test
