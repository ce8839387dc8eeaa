#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace korvex {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

/// Amplitude shape of a note. The level rises linearly over `attack`, falls exponentially toward
/// `sustain` (reaching it within about `decay`), and ramps to silence over the last `release`
/// seconds of the note. Times in seconds, `sustain` 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

/// One oscillator voice mixed into a `Synth` buffer. Frequencies sweep exponentially from start to
/// end over the note; an end of 0 means "same as start".
struct Note {
    Waveform waveform = Waveform::Sine;
    float start = 0.0f;      // seconds from the start of the buffer
    float duration = 0.1f;   // seconds, release included
    float startHz = 440.0f;  // ignored by Noise
    float endHz = 0.0f;
    float amplitude = 0.5f;  // peak, 0..1 of full scale
    Envelope envelope{};
    float lowPassStartHz = 0.0f;  // 0 = unfiltered
    float lowPassEndHz = 0.0f;
    float resonance = 0.707f;       // filter Q; above 1 adds a peak at the cutoff
    float vibratoHz = 0.0f;         // pitch wobble rate
    float vibratoSemitones = 0.0f;  // pitch wobble depth, either way
    float pulseWidth = 0.5f;        // Square only, 0.05..0.95
    uint32_t seed = 1;              // Noise only: the same seed gives the same noise
};

/// A small offline synthesiser: a float mix buffer at AudioClip::kSampleRate that notes are added to,
/// a few whole-buffer effects, and conversion to a clip. Everything is deterministic.
class Synth {
public:
    /// A silent buffer `seconds` long (rounded to whole samples; negative counts as 0).
    explicit Synth(float seconds);

    /// Mixes one note in; the part past the end of the buffer is cut.
    Synth& Add(const Note& note);
    /// Mixes another buffer in, starting `startSeconds` into this one, scaled by `gain`.
    Synth& Mix(const Synth& other, float startSeconds = 0.0f, float gain = 1.0f);
    /// Two-pole low-pass over the whole buffer.
    Synth& LowPass(float cutoffHz, float resonance = 0.707f);
    /// Feedback delay: each repeat comes `delaySeconds` after the last, `feedback` (0..0.95) as loud.
    Synth& Echo(float delaySeconds, float feedback);
    Synth& Gain(float gain);
    /// Scales so the loudest sample reaches `peak` (0..1); a silent buffer stays silent.
    Synth& Normalize(float peak = 0.9f);
    /// Soft saturation (tanh) with `drive` >= 1: grit for booms and roars.
    Synth& Saturate(float drive);
    /// Ramps the last `seconds` down to silence so the clip ends without a click.
    Synth& FadeOut(float seconds);
    /// Folds the last `crossfadeSeconds` into the start with an equal-power crossfade, so the buffer
    /// repeats without a seam. The buffer gets shorter by the crossfade.
    Synth& MakeSeamlessLoop(float crossfadeSeconds);

    const std::vector<float>& Samples() const { return samples; }
    float Seconds() const { return static_cast<float>(samples.size()) / AudioClip::kSampleRate; }
    /// The buffer as a 16-bit clip, clamped to full scale.
    AudioClipPtr Build(std::string name) const;

private:
    std::vector<float> samples;
};

}  // namespace korvex
