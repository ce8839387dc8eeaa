/*
 * Checks the wave writer by reading its output back through `ReadWaveFile`, so the two must agree
 * on header layout and sample scale. The refusal cases cover a channel count of zero, an absent
 * folder and a full device; the first also checks that no file is left behind.
 */
#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"
#include "platform/audio/WaveFileReader.h"
#include "platform/audio/WaveFileWriter.h"

namespace korvex::test {
namespace {

TEST(WaveFileWriter, WritesInterleavedPcmThatReadsBackSampleForSample) {
    const StoreTempFolder folder;
    const std::string path = (folder / "mix.wav").string();
    // Three stereo frames holding both ends of the 16-bit range. The reader divides by 32768, so
    // -16384 returns as -0.5.
    const std::vector<int16_t> samples = {0, 16384, -16384, 32767, -32768, 100};
    ASSERT_TRUE(WriteWaveFile(path, samples, 2, 48000));
    const wave::WaveData read = wave::ReadWaveFile(path);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.sampleRate, 48000);
    ASSERT_EQ(read.samples.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_FLOAT_EQ(read.samples[i], samples[i] / 32768.0f) << i;
}

TEST(WaveFileWriter, RefusesWhatAWaveFileCannotHoldOrWhereItCannotGo) {
    const StoreTempFolder folder;
    EXPECT_FALSE(WriteWaveFile((folder / "none.wav").string(), {1, 2}, 0, 48000));
    EXPECT_FALSE(WriteWaveFile((folder / "missing" / "mix.wav").string(), {1, 2}, 2, 48000));
    EXPECT_FALSE(WriteWaveFile("/dev/full", {1, 2}, 2, 48000)) << "a write that fails in the buffer's flush";
    EXPECT_FALSE(std::filesystem::exists(folder / "none.wav"));
}

}  // namespace
}  // namespace korvex::test
