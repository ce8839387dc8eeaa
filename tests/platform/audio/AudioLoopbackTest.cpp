/*
 * Checks RenderMix, which appends interleaved stereo samples to a buffer: real sound from a
 * loopback device, zeros from a silent one. The mixed samples are turned into floats so that their
 * loudness can be measured.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SignalMeasures.h"
#include "platform/audio/Synth.h"

namespace korvex::test {
namespace {

std::vector<float> ToFloat(const std::vector<int16_t>& samples) {
    // Dividing by 32768 maps the 16-bit range onto -1 up to just below 1.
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
    EXPECT_LT(signal::Rms(ToFloat(mix)), 0.001f) << "nothing plays yet (OpenAL dithers)";

    Synth synth(0.2f);
    synth.Add(Note{.duration = 0.2f, .startHz = 440.0f, .amplitude = 0.5f});
    device.Play(synth.Build("loopback-tone"));
    // RenderMix appends, so without this the earlier 1600 samples would remain in the count and in
    // the loudness.
    mix.clear();
    device.RenderMix(4800, mix);
    ASSERT_EQ(mix.size(), 9600u);
    EXPECT_GT(signal::Rms(ToFloat(mix)), 0.05f) << "the tone is in the mix";
}

TEST(AudioLoopback, AnyOtherDeviceMixesSilenceOfTheSameLengthSoARecordingKeepsItsTime) {
    AudioDevice device(AudioMode::Silent);
    EXPECT_FALSE(device.IsLoopback());
    // The value 7 is already in the buffer, so 800 stereo frames bring it to 1 + 1600 samples.
    std::vector<int16_t> mix = {7};
    device.RenderMix(800, mix);
    ASSERT_EQ(mix.size(), 1601u) << "appended after what was there";
    EXPECT_EQ(mix[0], 7);
    EXPECT_EQ(mix[1600], 0);
}

}  // namespace
}  // namespace korvex::test
