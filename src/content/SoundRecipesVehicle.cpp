// The vehicle's own running sounds: loops whose pitch and level the game moves as it plays.
#include "content/SoundLayers.h"
#include "content/SoundRecipes.h"

namespace korvex::sound_recipes {
namespace {

using namespace sound_layers;

constexpr float kLoopCrossfade = 0.2f;
constexpr float kRunningPeak = 0.8f;
constexpr float kHeld = 1.0f;  // sustain of a layer that lasts the whole loop
constexpr Envelope kWhole{.attack = 0.001f, .decay = 0.0f, .sustain = kHeld, .release = 0.001f};

}  // namespace

AudioClipPtr EngineLoop(const std::string& name) {
    // A four-stroke idle: a low buzzing hum, a sub-bass body and a firing pulse thirty times a
    // second; playing it faster reads as revving.
    constexpr float kSeconds = 2.0f;
    constexpr float kHumHz = 52.0f;
    constexpr float kFiringsPerSecond = 30.0f;
    const float length = kSeconds + kLoopCrossfade;
    Synth synth(length);
    synth.Add(Note{.waveform = Waveform::Saw, .duration = length, .startHz = kHumHz, .amplitude = 0.35f,
                   .envelope = kWhole, .lowPassStartHz = 520.0f, .resonance = 1.3f});
    synth.Add(Note{.waveform = Waveform::Sine, .duration = length, .startHz = kHumHz * 0.5f, .amplitude = 0.3f,
                   .envelope = kWhole});
    RecipeRandom random(881u);
    const int firings = static_cast<int>(length * kFiringsPerSecond);
    for (int i = 0; i < firings; ++i) {
        const float at = static_cast<float>(i) / kFiringsPerSecond;
        synth.Add(Note{.waveform = Waveform::Noise,
                       .start = at,
                       .duration = 0.022f,
                       .amplitude = random.Range(0.28f, 0.42f),
                       .envelope = {.attack = 0.001f, .decay = 0.008f, .sustain = 0.0f, .release = 0.008f},
                       .lowPassStartHz = 900.0f,
                       .lowPassEndHz = 400.0f,
                       .seed = random.Next()});
        synth.Add(Note{.waveform = Waveform::Square,
                       .start = at,
                       .duration = 0.026f,
                       .startHz = kHumHz * 2.0f,
                       .endHz = kHumHz * 1.6f,
                       .amplitude = 0.14f,
                       .envelope = {.attack = 0.001f, .decay = 0.01f, .sustain = 0.0f, .release = 0.01f},
                       .lowPassStartHz = 700.0f});
    }
    // Normalised after the fold: the crossfade of a periodic sound sums nearly in phase.
    return synth.LowPass(1400.0f).MakeSeamlessLoop(kLoopCrossfade).Normalize(kRunningPeak).Build(name);
}

AudioClipPtr SawLoop(const std::string& name) {
    // Spinning blades: a bright whine wavering with the teeth, a ticking of teeth and a rasp of
    // grinding noise; heard loud and low it bites.
    constexpr float kSeconds = 1.5f;
    constexpr float kWhineHz = 760.0f;
    constexpr float kTeethPerSecond = 60.0f;
    const float length = kSeconds + kLoopCrossfade;
    Synth synth(length);
    synth.Add(Note{.waveform = Waveform::Saw, .duration = length, .startHz = kWhineHz, .amplitude = 0.22f,
                   .envelope = kWhole, .lowPassStartHz = 4200.0f, .resonance = 1.6f, .vibratoHz = 11.0f,
                   .vibratoSemitones = 0.25f});
    synth.Add(Note{.waveform = Waveform::Square, .duration = length, .startHz = kWhineHz * 1.5f, .amplitude = 0.08f,
                   .envelope = kWhole, .lowPassStartHz = 5200.0f, .vibratoHz = 11.0f, .vibratoSemitones = 0.25f,
                   .pulseWidth = 0.3f});
    synth.Add(Note{.waveform = Waveform::Noise, .duration = length, .amplitude = 0.3f, .envelope = kWhole,
                   .lowPassStartHz = 3200.0f, .resonance = 2.2f, .seed = 887u});
    RecipeRandom random(883u);
    const int teeth = static_cast<int>(length * kTeethPerSecond);
    for (int i = 0; i < teeth; ++i) {
        AddMetalTick(synth, static_cast<float>(i) / kTeethPerSecond, random.Range(2600.0f, 3400.0f), 0.35f);
    }
    return synth.Saturate(1.5f).MakeSeamlessLoop(kLoopCrossfade).Normalize(kRunningPeak).Build(name);
}

}  // namespace korvex::sound_recipes
