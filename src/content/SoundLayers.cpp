/*
 * Builds sounds by appending Notes to the caller's Synth; nothing is returned, so layers stack in
 * whatever calls a recipe makes. Every start time is offset by `at` and every amplitude is scaled
 * by `gain`. Layers that vary their notes create a RecipeRandom from the seed they are given, so
 * equal arguments produce the same notes each time. Levels are not limited here: the sums can grow
 * with each layer, and recipes normalise once all layers are in.
 */
#include "content/SoundLayers.h"

namespace korvex::sound_layers {

// A xorshift step: it is reversible, so a nonzero state never becomes zero, while a zero state
// would stay zero for good, which is why the constructor swaps seed 0 for 1. Seed 1 first gives
// 270369.
uint32_t RecipeRandom::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly. The largest,
// 16777215, divides to 1.0, so `high` itself can be drawn.
float RecipeRandom::Range(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 8) / 16777215.0f;
}

// The draws run in written order, since braced initialisers are evaluated left to right. Adding,
// removing or moving one changes every later value for the same seed, and so how the splat sounds.
void AddWetSplat(Synth& synth, float at, uint32_t seed, float gain, float brightness) {
    RecipeRandom random(seed);
    // The squelch: resonant low-pass closing fast over noise.
    synth.Add(Note{.waveform = Waveform::Noise,
                   .start = at,
                   .duration = random.Range(0.18f, 0.26f),
                   .amplitude = 0.9f * gain,
                   .envelope = {.attack = 0.001f, .decay = 0.09f, .sustain = 0.0f, .release = 0.04f},
                   .lowPassStartHz = 3800.0f * brightness,
                   .lowPassEndHz = random.Range(220.0f, 380.0f),
                   .resonance = random.Range(1.6f, 2.6f),
                   .seed = seed * 7919u + 1u});
    AddThump(synth, at, random.Range(150.0f, 190.0f), 45.0f, 0.13f, 0.7f * gain);
    // Droplets falling back: tiny downward blips.
    const int drops = 2 + static_cast<int>(random.Next() % 3);
    // `Next() % 3` is 0 to 2, so a splat has two to four droplets.
    for (int i = 0; i < drops; ++i) {
        // Drawn once and kept, because the end pitch must be 45% of this same value: 1000 Hz falls
        // to 450 Hz.
        const float hz = random.Range(500.0f, 1100.0f) * brightness;
        synth.Add(Note{.waveform = Waveform::Sine,
                       .start = at + random.Range(0.04f, 0.16f),
                       .duration = random.Range(0.025f, 0.045f),
                       .startHz = hz,
                       .endHz = hz * 0.45f,
                       .amplitude = random.Range(0.12f, 0.22f) * gain,
                       .envelope = {.attack = 0.002f, .decay = 0.02f, .sustain = 0.0f, .release = 0.01f}});
    }
}

// Decay and release follow `length`, so a longer boom keeps its shape: at 1.2 s the blast decays
// over 0.54 s and the bass note lasts 0.84 s.
void AddBoom(Synth& synth, float at, float length, uint32_t seed, float gain) {
    synth.Add(Note{
        .waveform = Waveform::Noise,
        .start = at,
        .duration = length,
        .amplitude = 1.0f * gain,
        .envelope = {.attack = 0.003f, .decay = length * 0.45f, .sustain = 0.0f, .release = length * 0.3f},
        .lowPassStartHz = 3000.0f,
        .lowPassEndHz = 120.0f,
        .resonance = 0.9f,
        .seed = seed});
    synth.Add(Note{
        .waveform = Waveform::Sine,
        .start = at,
        .duration = length * 0.7f,
        .startHz = 85.0f,
        .endHz = 28.0f,
        .amplitude = 0.9f * gain,
        .envelope = {.attack = 0.004f, .decay = length * 0.35f, .sustain = 0.0f, .release = length * 0.2f}});
    // Debris crackle after the blast.
    RecipeRandom random(seed ^ 0xA5A5u);
    // The XOR gives the crackle a different stream from the blast noise, which uses `seed`
    // directly. Starts fall between 0.05 s and 60% of `length`, so a `length` under about 0.084 s
    // would turn that range around.
    for (int i = 0; i < 7; ++i) {
        synth.Add(Note{.waveform = Waveform::Noise,
                       .start = at + random.Range(0.05f, length * 0.6f),
                       .duration = random.Range(0.01f, 0.03f),
                       .amplitude = random.Range(0.1f, 0.25f) * gain,
                       .envelope = {.attack = 0.001f, .decay = 0.01f, .sustain = 0.0f, .release = 0.005f},
                       .lowPassStartHz = 5000.0f,
                       .seed = random.Next()});
    }
}

// For 1000 Hz and a one-second ring the partials are 1000, 2760 and 5400 Hz, lasting 1, 0.5 and
// 0.3 s. Their levels add up to 0.97, which keeps the bell's peak just under `gain`.
void AddBell(Synth& synth, float at, float hz, float ring, float gain) {
    // Partials of a small bell: strong fundamental, bright inharmonic overtones that die sooner.
    struct Partial {
        float ratio, level, ringScale;
    };
    constexpr Partial kPartials[] = {{1.0f, 0.6f, 1.0f}, {2.76f, 0.25f, 0.5f}, {5.4f, 0.12f, 0.3f}};
    for (const Partial& partial : kPartials) {
        synth.Add(Note{.waveform = Waveform::Sine,
                       .start = at,
                       .duration = ring * partial.ringScale,
                       .startHz = hz * partial.ratio,
                       .amplitude = partial.level * gain,
                       .envelope = {.attack = 0.002f,
                                    .decay = ring * partial.ringScale * 0.6f,
                                    .sustain = 0.0f,
                                    .release = ring * partial.ringScale * 0.3f}});
    }
}

// Higher partials are quieter and shorter, as both level and length divide by the ratio. The added
// 0.02 s keeps the highest one audible: lengths are 0.09, 0.05 and about 0.036 s.
void AddMetalTick(Synth& synth, float at, float hz, float gain) {
    constexpr float kRatios[] = {1.0f, 2.32f, 4.25f};
    for (float ratio : kRatios) {
        synth.Add(Note{.waveform = Waveform::Sine,
                       .start = at,
                       .duration = 0.07f / ratio + 0.02f,
                       .startHz = hz * ratio,
                       .amplitude = 0.3f * gain / ratio,
                       .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f}});
    }
}

void AddArpeggio(Synth& synth, float at, Waveform waveform, std::initializer_list<float> hz, float step,
                 float length, float gain) {
    float start = at;
    for (float noteHz : hz) {
        // A sine has no overtones to filter, so its cutoff is passed as 0. Other waveforms get six
        // times the note's pitch, for example 2640 Hz at 440 Hz, so that each note is equally
        // bright.
        synth.Add(Note{.waveform = waveform,
                       .start = start,
                       .duration = length,
                       .startHz = noteHz,
                       .amplitude = gain,
                       .envelope = {.attack = 0.004f,
                                    .decay = length * 0.5f,
                                    .sustain = 0.35f,
                                    .release = length * 0.35f},
                       .lowPassStartHz = waveform == Waveform::Sine ? 0.0f : noteHz * 6.0f,
                       .pulseWidth = 0.25f});
        // Only `step` moves the start, so notes overlap when `length` is greater than `step`.
        start += step;
    }
}

void AddBrassChord(Synth& synth, float at, std::initializer_list<float> hz, float length, float gain) {
    // Sharing the gain keeps a chord's level bounded whatever its size: three notes at 0.9 get 0.3
    // each. An empty list adds nothing, because the loop below never runs.
    const float perNote = gain / static_cast<float>(hz.size());
    for (float noteHz : hz) {
        synth.Add(
            Note{.waveform = Waveform::Saw,
                 .start = at,
                 .duration = length,
                 .startHz = noteHz,
                 .amplitude = perNote,
                 .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = length * 0.35f},
                 .lowPassStartHz = noteHz * 2.0f,
                 .lowPassEndHz = noteHz * 5.0f,
                 .resonance = 1.1f,
                 .vibratoHz = 5.5f,
                 .vibratoSemitones = 0.12f});
    }
}

void AddThump(Synth& synth, float at, float fromHz, float toHz, float length, float gain) {
    synth.Add(Note{
        .waveform = Waveform::Sine,
        .start = at,
        .duration = length,
        .startHz = fromHz,
        .endHz = toHz,
        .amplitude = gain,
        .envelope = {.attack = 0.002f, .decay = length * 0.5f, .sustain = 0.0f, .release = length * 0.3f}});
}

}  // namespace korvex::sound_layers
