// Loops that sit under the action: quiet, dark, and seamless at the wrap.
#include <algorithm>

#include "content/SoundLayers.h"
#include "content/SoundRecipes.h"

namespace korvex::sound_recipes {
namespace {

using namespace sound_layers;

// Whole seconds of co-prime length: heard together, the two beds line up again only every
// 13 x 17 = 221 s, so the ambience never sounds like a short tape going round.
constexpr float kHordeSeconds = 13.0f;
constexpr float kWindSeconds = 17.0f;
constexpr float kLoopCrossfade = 0.5f;
constexpr float kAmbiencePeak = 0.5f;  // under every effect

}  // namespace

AudioClipPtr ZombieHordeLoop(const std::string& name) {
    Synth synth(kHordeSeconds + kLoopCrossfade);
    RecipeRandom random(503u);
    // Overlapping moans: falling growls through an "oh"-like resonance, each wavering slowly.
    constexpr int kGroans = 32;
    for (int i = 0; i < kGroans; ++i) {
        const float hz = random.Range(72.0f, 135.0f);
        const float length = random.Range(0.9f, 1.7f);
        synth.Add(
            Note{.waveform = Waveform::Saw,
                 // Evenly spread, then jostled, so the moans keep no beat.
                 .start = std::max(0.0f, (kHordeSeconds + kLoopCrossfade - length) * static_cast<float>(i) /
                                                 (kGroans - 1) +
                                             random.Range(-0.25f, 0.25f)),
                 .duration = length,
                 .startHz = hz,
                 .endHz = hz * random.Range(0.72f, 0.88f),
                 .amplitude = random.Range(0.22f, 0.35f),
                 .envelope = {.attack = 0.25f, .decay = 0.5f, .sustain = 0.6f, .release = 0.4f},
                 .lowPassStartHz = random.Range(480.0f, 640.0f),
                 .lowPassEndHz = random.Range(300.0f, 380.0f),
                 .resonance = random.Range(2.8f, 4.0f),
                 .vibratoHz = random.Range(0.8f, 1.8f),
                 .vibratoSemitones = random.Range(0.4f, 0.9f)});
    }
    // Shuffling feet and breath: a low rumble of noise under the whole loop.
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = kHordeSeconds + kLoopCrossfade,
                   .amplitude = 0.2f,
                   .envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.001f},
                   .lowPassStartHz = 260.0f,
                   .seed = 509u});
    return synth.LowPass(1800.0f).Normalize(kAmbiencePeak).MakeSeamlessLoop(kLoopCrossfade).Build(name);
}

AudioClipPtr AmbienceWindLoop(const std::string& name) {
    Synth synth(kWindSeconds + kLoopCrossfade);
    RecipeRandom random(601u);
    // Gusts: overlapping noise swells whose resonant cutoff rises or falls, so the wind whistles;
    // their spacing and length vary so the swells keep no beat.
    constexpr int kGusts = 21;
    for (int i = 0; i < kGusts; ++i) {
        const bool rising = i % 2 == 0;
        const float low = random.Range(280.0f, 420.0f);
        const float high = random.Range(900.0f, 1300.0f);
        synth.Add(Note{.waveform = Waveform::Noise,
                       .start = 0.8f * static_cast<float>(i) + random.Range(0.0f, 0.3f),
                       .duration = random.Range(1.4f, 2.4f),
                       .amplitude = 0.45f,
                       .envelope = {.attack = 0.7f, .decay = 0.0f, .sustain = 1.0f, .release = 0.8f},
                       .lowPassStartHz = rising ? low : high,
                       .lowPassEndHz = rising ? high : low,
                       .resonance = 2.5f,
                       .seed = random.Next()});
    }
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = kWindSeconds + kLoopCrossfade,
                   .amplitude = 0.2f,
                   .envelope = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.001f},
                   .lowPassStartHz = 400.0f,
                   .seed = 607u});
    return synth.Normalize(kAmbiencePeak * 0.8f).MakeSeamlessLoop(kLoopCrossfade).Build(name);
}

}  // namespace korvex::sound_recipes
