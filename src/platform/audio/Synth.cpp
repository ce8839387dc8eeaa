/*
 * Renders sound offline into one float buffer and turns it into 16-bit samples at the end. Add
 * runs an oscillator per note, filters it if asked, shapes it with the envelope and sums it into
 * the buffer; the effects then rework that buffer in place. Sums may pass full scale along the way
 * because only Build clamps, so level control belongs after the mixing. Chained calls act in the
 * order written, and MakeSeamlessLoop shortens what later calls see.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Assert.h"

namespace korvex {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Above this the filter and oscillators misbehave; nothing audible is lost.
constexpr float kMaxHz = kRate * 0.45f;
constexpr float kMinHz = 1.0f;
// Filter cutoffs move in blocks: a tan() per sample is the costliest part of a sweep.
constexpr int kFilterBlock = 16;
// exp(-4.6) is 1%: the decay is practically over after `decay` seconds.
constexpr float kDecayNepers = 4.6f;

size_t ToSamples(float seconds) {
    // Written as a negation so that NaN also gives 0 samples instead of reaching lround.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * AudioClip::kSampleRate));
}

float ClampHz(float hz) { return std::clamp(hz, kMinHz, kMaxHz); }

// Removes most of the aliasing of a hard edge at phase 0 (PolyBLEP).
float PolyBlep(float t, float dt) {
    // `t` is the phase in cycles and `dt` its step per sample, so only the samples within one step
    // of the wrap are corrected. At t = 0 the result is -1, which lifts a saw's -1 to 0, the
    // middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Topology-preserving state-variable filter (Zavalishin), low-pass output.
class LowPassFilter {
public:
    void SetCutoff(float hz, float q) {
        // ClampHz keeps the angle at or below 0.45 pi, short of pi/2 where tan() blows up. The
        // floor on `q` below avoids a division by zero.
        const float g = std::tan(std::numbers::pi_v<float> * ClampHz(hz) / kRate);
        const float k = 1.0f / std::max(q, 0.1f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Carries `ic1` and `ic2` from one sample to the next, so samples must arrive in order, once
    // each. SetCutoff leaves both alone, which lets a sweep change the cutoff without restarting
    // the filter.
    float Process(float v0) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        return v2;
    }

private:
    // All zero until SetCutoff runs; Process would return silence before that.
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

class NoiseSource {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is swapped for a fixed
    // non-zero one.
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the top 24 bits, which a float holds exactly: 0..16777215 maps to -1 up to just
        // below 1.
        return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state;
};

float Oscillate(Waveform waveform, float phase, float dt, float pulseWidth, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square: {
            float value = phase < pulseWidth ? 1.0f : -1.0f;
            value += PolyBlep(phase, dt);
            // The falling edge is at `pulseWidth`, so the phase is shifted to bring it to 0: with
            // width 0.25, phase 0.25 becomes 1.0 and wraps to 0.
            value -= PolyBlep(std::fmod(phase + 1.0f - pulseWidth, 1.0f), dt);
            return value;
        }
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Waveform::Triangle: {
            // The quarter-cycle shift starts the wave at 0 like the sine: phase 0 gives 0 and
            // phase 0.25 gives 1. It has no jump, so it needs no PolyBlep.
            const float shifted = phase + 0.25f;
            return 1.0f - 4.0f * std::fabs(shifted - std::floor(shifted) - 0.5f);
        }
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

}  // namespace

Synth::Synth(float seconds) : samples(ToSamples(seconds), 0.0f) {}

Synth& Synth::Add(const Note& note) {
    const size_t first = ToSamples(note.start);
    const size_t count = ToSamples(note.duration);
    // Also protects the arithmetic below: `count` is a divisor in the sweep exponents, and
    // `samples.size() - first` must not wrap around.
    if (count == 0 || first >= samples.size()) return *this;

    // Attack and release share the note when they would overlap.
    float attack = std::max(note.envelope.attack, 0.0f);
    float release = std::max(note.envelope.release, 0.0f);
    if (attack + release > note.duration && attack + release > 0.0f) {
        // Attack 0.3 and release 0.2 in a 0.25 s note scale by 0.5, to 0.15 and 0.1.
        const float scale = note.duration / (attack + release);
        attack *= scale;
        release *= scale;
    }
    const float sustain = std::clamp(note.envelope.sustain, 0.0f, 1.0f);
    const size_t attackSamples = ToSamples(attack);
    const size_t releaseSamples = ToSamples(release);
    const size_t releaseStart = count - std::min(count, releaseSamples);
    // A per-sample factor: with sustain 0.5 the excess falls from 0.5 to about 0.005 after `decay`
    // seconds. A decay of 0 gives factor 0, so the level drops to sustain after a single
    // full-level sample.
    const float decayStep =
        note.envelope.decay > 0.0f ? std::exp(-kDecayNepers / (note.envelope.decay * kRate)) : 0.0f;
    float decayExcess = 1.0f - sustain;  // level above sustain, shrinking after the attack

    const float startHz = ClampHz(note.startHz);
    const float endHz = note.endHz > 0.0f ? ClampHz(note.endHz) : startHz;
    // Multiplying by a constant ratio makes equal times cover equal intervals: 220 to 880 Hz
    // passes 440 halfway. ClampHz keeps the divisor at 1 or more, and double limits the error
    // built up over many multiplications.
    const double sweepStep = std::pow(static_cast<double>(endHz) / startHz, 1.0 / static_cast<double>(count));
    double hz = startHz;

    const bool filtered = note.lowPassStartHz > 0.0f;
    const float cutoffStart = filtered ? ClampHz(note.lowPassStartHz) : 0.0f;
    const float cutoffEnd = filtered && note.lowPassEndHz > 0.0f ? ClampHz(note.lowPassEndHz) : cutoffStart;
    const double cutoffBlockStep =
        filtered ? std::pow(static_cast<double>(cutoffEnd) / cutoffStart,
                            static_cast<double>(kFilterBlock) / static_cast<double>(count))
                 : 1.0;
    double cutoff = cutoffStart;
    LowPassFilter filter;

    const float pulseWidth = std::clamp(note.pulseWidth, 0.05f, 0.95f);
    const bool vibrato = note.vibratoHz > 0.0f && note.vibratoSemitones != 0.0f;
    NoiseSource noise(note.seed);
    float phase = 0.0f;

    // Only the loop is cut to the buffer. Envelope and sweeps still use `count`, so a cut note
    // sounds like the beginning of the whole one.
    const size_t end = std::min(count, samples.size() - first);
    for (size_t i = 0; i < end; ++i) {
        // Sample 0 starts a block, so the cutoff is set before the filter's first use.
        if (filtered && i % kFilterBlock == 0) {
            filter.SetCutoff(static_cast<float>(cutoff), note.resonance);
            cutoff *= cutoffBlockStep;
        }
        float level;
        if (i < attackSamples) {
            level = static_cast<float>(i) / static_cast<float>(attackSamples);
        } else {
            level = sustain + decayExcess;
            decayExcess *= decayStep;
        }
        // Multiplies the current level, so a release that begins mid-decay does not jump. With no
        // release, `releaseStart` equals `count` and this is never reached.
        if (i >= releaseStart)
            level *= static_cast<float>(count - i) / static_cast<float>(std::max<size_t>(releaseSamples, 1));

        float frequency = static_cast<float>(hz);
        if (vibrato) {
            const float t = static_cast<float>(i) / kRate;
            // Twelve semitones double the frequency, hence the division by 12. `hz` itself stays
            // untouched, so the wobble does not build up in the sweep.
            frequency *= std::exp2(note.vibratoSemitones / 12.0f * std::sin(kTwoPi * note.vibratoHz * t));
        }
        // Vibrato can push the frequency past kMaxHz. Capping the step at half a cycle lets one
        // subtraction below bring the phase back under 1.
        const float dt = std::min(frequency / kRate, 0.5f);
        float value = Oscillate(note.waveform, phase, dt, pulseWidth, noise);
        if (filtered) value = filter.Process(value);
        samples[first + i] += value * level * note.amplitude;

        phase += dt;
        if (phase >= 1.0f) phase -= 1.0f;
        hz *= sweepStep;
    }
    return *this;
}

Synth& Synth::Mix(const Synth& other, float startSeconds, float gain) {
    const size_t offset = ToSamples(startSeconds);
    if (offset >= samples.size()) return *this;
    const size_t count = std::min(other.samples.size(), samples.size() - offset);
    for (size_t i = 0; i < count; ++i) samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Synth& Synth::LowPass(float cutoffHz, float resonance) {
    LowPassFilter filter;
    filter.SetCutoff(cutoffHz, resonance);
    for (float& sample : samples) sample = filter.Process(sample);
    return *this;
}

Synth& Synth::Echo(float delaySeconds, float feedback) {
    const size_t delay = ToSamples(delaySeconds);
    // The buffer never grows, so repeats past its end are lost; leave room for the tail when
    // choosing its length.
    if (delay == 0 || delay >= samples.size()) return *this;
    const float amount = std::clamp(feedback, 0.0f, 0.95f);
    // In place and forward, so every echo is echoed again: a decaying train of repeats.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += amount * samples[i - delay];
    return *this;
}

Synth& Synth::Gain(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Synth& Synth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // Avoids dividing by zero and blowing up mere rounding noise.
    if (loudest < 1e-9f) return *this;
    return Gain(std::clamp(peak, 0.0f, 1.0f) / loudest);
}

Synth& Synth::Saturate(float drive) {
    const float amount = std::max(drive, 1.0f);
    // Maps an input of 1 back to 1. Louder input can still end above 1, up to about 1.31 at drive
    // 1.
    const float makeUp = 1.0f / std::tanh(amount);
    for (float& sample : samples) sample = std::tanh(sample * amount) * makeUp;
    return *this;
}

Synth& Synth::FadeOut(float seconds) {
    // A fade longer than the buffer covers all of it. Over 4 samples the factors are 0.75, 0.5,
    // 0.25 and 0.
    const size_t count = std::min(ToSamples(seconds), samples.size());
    const size_t first = samples.size() - count;
    for (size_t i = 0; i < count; ++i)
        samples[first + i] *= static_cast<float>(count - 1 - i) / static_cast<float>(count);
    return *this;
}

Synth& Synth::MakeSeamlessLoop(float crossfadeSeconds) {
    const size_t fade = ToSamples(crossfadeSeconds);
    KORVEX_ASSERT(fade > 0 && 2 * fade <= samples.size(),
                  "MakeSeamlessLoop needs a crossfade shorter than half the buffer");
    if (fade == 0 || 2 * fade > samples.size()) return *this;
    // With 10 samples and a fade of 2, the loop keeps 8: old sample 8 becomes sample 0 and so
    // follows sample 7. The tail is read during the crossfade, so it is cut off only afterwards.
    const size_t loopLength = samples.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        // At i = 0 the start is exactly the sample after the old end, so the wrap is continuous.
        const float w = static_cast<float>(i) / static_cast<float>(fade) * std::numbers::pi_v<float> * 0.5f;
        samples[i] = samples[i] * std::sin(w) + samples[loopLength + i] * std::cos(w);
    }
    samples.resize(loopLength);
    return *this;
}

AudioClipPtr Synth::Build(std::string name) const {
    // Clamping comes before the cast, as larger values do not fit 16 bits. Full scale is
    // symmetric, -32767 to 32767.
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm));
}

}  // namespace korvex
