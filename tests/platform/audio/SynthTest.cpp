/*
 * Checks the Synth by measuring the samples it produces. Notes are added to a buffer of fixed
 * length, effects are chained onto it, and Build turns the result into a clip. Since a test cannot
 * listen, loudness is judged by RMS and pitch or brightness by zero crossings, often over a short
 * window of the buffer.
 */
#include <gtest/gtest.h>

#include "platform/audio/SignalMeasures.h"
#include "platform/audio/Synth.h"

namespace korvex {
namespace {

using signal::Rms;
using signal::Samples;
using signal::ZeroCrossingsPerSecond;

// The envelope is flat at full level, so the amplitude stays at 0.5 from the first sample to the
// last and expected loudness can be worked out directly.
Note Tone(Waveform waveform, float hz, float seconds) {
    return Note{.waveform = waveform,
                .duration = seconds,
                .startHz = hz,
                .amplitude = 0.5f,
                .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}};
}

TEST(Synth, ABufferHoldsItsLengthInWholeSamples) {
    // Half a second at 44100 samples a second is 22050. A negative length gives an empty buffer.
    EXPECT_EQ(Synth(0.5f).Samples().size(), 22050u);
    EXPECT_EQ(Synth(1.0f / 44100.0f).Samples().size(), 1u);
    EXPECT_EQ(Synth(-1.0f).Samples().size(), 0u);
}

TEST(Synth, EveryPeriodicWaveformSoundsAtItsFrequency) {
    struct Case {
        Waveform waveform;
        const char* label;
    };
    for (const Case& c : {Case{Waveform::Sine, "sine"}, Case{Waveform::Square, "square"},
                          Case{Waveform::Saw, "saw"}, Case{Waveform::Triangle, "triangle"}}) {
        Synth synth(1.0f);
        synth.Add(Tone(c.waveform, 440.0f, 1.0f));
        // Each cycle crosses zero twice, so 440 Hz gives about 880 crossings a second.
        EXPECT_NEAR(ZeroCrossingsPerSecond(synth.Samples()), 880.0f, 10.0f) << c.label;
    }
}

TEST(Synth, APitchSweepGlidesFromItsStartToItsEnd) {
    Synth synth(1.0f);
    Note note = Tone(Waveform::Sine, 200.0f, 1.0f);
    note.endHz = 800.0f;
    synth.Add(note);
    const auto& s = synth.Samples();
    // One crossing more or less in a 0.05 s window shifts the result by 20, and the pitch is
    // already moving inside the window, hence the wide tolerances.
    EXPECT_NEAR(ZeroCrossingsPerSecond(s, 0, Samples(0.05f)), 2.0f * 200.0f, 40.0f);
    EXPECT_NEAR(ZeroCrossingsPerSecond(s, Samples(0.95f), Samples(0.05f)), 2.0f * 800.0f, 80.0f);
}

TEST(Synth, TheEnvelopeRisesSettlesOnTheSustainAndReleasesToSilence) {
    Synth synth(1.0f);
    Note note = Tone(Waveform::Sine, 441.0f, 1.0f);
    note.amplitude = 1.0f;
    // Attack ends at 0.1 s, decay at 0.2 s, and the release takes the last 0.2 s. The windows
    // below sample the start, the peak, the level stretch from 0.4 to 0.6 s and the final 10 ms.
    note.envelope = {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    synth.Add(note);
    const auto& s = synth.Samples();
    const float sineRms = 1.0f / std::sqrt(2.0f);
    EXPECT_LT(Rms(s, 0, Samples(0.01f)), 0.1f * sineRms) << "the attack starts from silence";
    EXPECT_NEAR(Rms(s, Samples(0.1f), Samples(0.01f)), sineRms, 0.1f) << "the attack reaches full level";
    EXPECT_NEAR(Rms(s, Samples(0.4f), Samples(0.2f)), 0.5f * sineRms, 0.02f)
        << "the decay settles on the sustain";
    EXPECT_LT(Rms(s, Samples(0.99f)), 0.05f * sineRms) << "the release ends in silence";
}

TEST(Synth, ALowPassKeepsLowTonesAndRemovesHighOnes) {
    Synth low(0.5f), high(0.5f);
    // 150 Hz lies well below the 600 Hz cutoff and must keep its level within 5 %; 6000 Hz is ten
    // times the cutoff and must almost vanish.
    low.Add(Tone(Waveform::Sine, 150.0f, 0.5f)).LowPass(600.0f);
    high.Add(Tone(Waveform::Sine, 6000.0f, 0.5f)).LowPass(600.0f);
    const float sineRms = 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(Rms(low.Samples()), sineRms, 0.05f * sineRms);
    EXPECT_LT(Rms(high.Samples()), 0.05f * sineRms);
}

TEST(Synth, ANoteFilterSweepDarkensNoiseOverTheNote) {
    Synth synth(1.0f);
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 1.0f,
                   .amplitude = 0.5f,
                   .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f},
                   .lowPassStartHz = 8000.0f,
                   .lowPassEndHz = 200.0f});
    const auto& s = synth.Samples();
    // Noise has no pitch, but the more high frequencies it holds, the more often it changes sign.
    // The first tenth must therefore cross zero far more often than the last.
    EXPECT_GT(ZeroCrossingsPerSecond(s, 0, Samples(0.1f)), 4.0f * ZeroCrossingsPerSecond(s, Samples(0.9f)));
}

TEST(Synth, EchoRepeatsTheSoundAfterTheDelayAtTheFeedbackLevel) {
    Synth synth(0.5f);
    // The 0.05 s tone is shorter than the delay, so the repeats stay apart: one at 0.2 s at half
    // level, one at 0.4 s at a quarter.
    synth.Add(Tone(Waveform::Sine, 1000.0f, 0.05f)).Echo(0.2f, 0.5f);
    const auto& s = synth.Samples();
    const float direct = Rms(s, 0, Samples(0.05f));
    EXPECT_LT(Rms(s, Samples(0.06f), Samples(0.13f)), 1e-6f) << "silence between the sound and its echo";
    EXPECT_NEAR(Rms(s, Samples(0.2f), Samples(0.05f)), 0.5f * direct, 0.01f);
    EXPECT_NEAR(Rms(s, Samples(0.4f), Samples(0.05f)), 0.25f * direct, 0.01f);
}

TEST(Synth, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    auto noise = [](uint32_t seed) {
        Synth synth(0.1f);
        synth.Add(Note{.waveform = Waveform::Noise, .duration = 0.1f, .seed = seed});
        return synth.Samples();
    };
    EXPECT_EQ(noise(7), noise(7));
    EXPECT_NE(noise(7), noise(8));
}

TEST(Synth, NormalizeBringsThePeakToTheTargetAndLeavesSilenceSilent) {
    Synth tone(0.1f);
    tone.Add(Tone(Waveform::Saw, 300.0f, 0.1f)).Normalize(0.8f);
    EXPECT_NEAR(signal::Peak(tone.Samples()), 0.8f, 1e-4f);
    Synth silence(0.1f);
    // A peak of zero offers nothing to scale by; the buffer must stay at zero instead of filling
    // with invalid numbers.
    silence.Normalize(0.8f);
    EXPECT_EQ(signal::Peak(silence.Samples()), 0.0f);
}

TEST(Synth, ASeamlessLoopIsShorterByTheCrossfadeAndWrapsWithoutAJump) {
    Synth synth(1.5f);
    // A tone whose period does not divide the length: a plain cut would jump at the wrap.
    synth.Add(Tone(Waveform::Sine, 97.3f, 1.5f)).MakeSeamlessLoop(0.5f);
    const auto& s = synth.Samples();
    // The 0.5 s crossfade is taken out of the length, leaving 1 s of the 1.5 s.
    ASSERT_EQ(s.size(), Samples(1.0f));
    // Going from the last sample back to the first may be no larger a step than the loop already
    // contains between neighbours.
    EXPECT_LE(std::fabs(s.front() - s.back()), signal::LargestStep(s));
}

TEST(Synth, FadeOutEndsOnSilence) {
    Synth synth(0.2f);
    synth.Add(Tone(Waveform::Square, 200.0f, 0.2f)).FadeOut(0.01f);
    // The last sample must be exactly zero, as any remainder would be heard as a click.
    EXPECT_EQ(synth.Samples().back(), 0.0f);
    EXPECT_GT(Rms(synth.Samples(), 0, Samples(0.1f)), 0.4f);
}

TEST(Synth, BuildingAClipKeepsItsNameAndLengthAndClampsToFullScale) {
    Synth synth(0.25f);
    // Amplitude 0.5 times 4 gives 2, twice full scale. Build has to clamp it, to the same distance
    // on both sides of zero.
    synth.Add(Tone(Waveform::Square, 100.0f, 0.25f)).Gain(4.0f);
    AudioClipPtr clip = synth.Build("loud");
    EXPECT_EQ(clip->Name(), "loud");
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
    EXPECT_EQ(*high, 32767);
    EXPECT_EQ(*low, -32767);
}

TEST(Synth, ANotePastTheEndOfTheBufferIsCut) {
    Synth synth(0.1f);
    synth.Add(Note{.start = 0.05f, .duration = 1.0f});
    // This note starts after the buffer has ended, so it must add nothing, while the one before it
    // is cut halfway.
    synth.Add(Note{.start = 5.0f, .duration = 1.0f});
    EXPECT_EQ(synth.Samples().size(), Samples(0.1f));
    EXPECT_GT(Rms(synth.Samples(), Samples(0.06f)), 0.1f);
}

}  // namespace
}  // namespace korvex
