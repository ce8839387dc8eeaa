// Kills, weapons and the boss: short, punchy, mostly noise.
#include <cstdlib>
#include <iterator>

#include "content/SoundLayers.h"
#include "content/SoundNames.h"
#include "content/SoundRecipes.h"

namespace korvex::sound_recipes {
namespace {

using namespace sound_layers;

constexpr float kEndFade = 0.01f;  // every one-shot ends on silence, never on a click
constexpr float kImpactPeak = 0.9f;
// Blasts come together (a rocket into a fat zombie beside the boss) and are dense from their first
// sample: their peaks sit lower so that several at once stay under full scale.
constexpr float kBlastPeak = 0.6f;

}  // namespace

AudioClipPtr Splat(const std::string& name, int variant) {
    // Variants differ in length, brightness and droplets so a fast run of kills never repeats exactly.
    constexpr float kLengths[] = {0.30f, 0.34f, 0.28f, 0.38f, 0.32f};
    constexpr float kBrightness[] = {1.0f, 0.8f, 1.25f, 0.7f, 1.1f};
    static_assert(std::size(kLengths) == static_cast<size_t>(sound_names::kSplatVariants) &&
                  std::size(kBrightness) == std::size(kLengths));
    const int v = std::abs(variant) % sound_names::kSplatVariants;
    Synth synth(kLengths[v]);
    AddWetSplat(synth, 0.0f, 101u + static_cast<uint32_t>(v) * 31u, 1.0f, kBrightness[v]);
    // A second, smaller squelch on the longer variants: the body landing.
    if (v == 1 || v == 3)
        AddWetSplat(synth, 0.09f, 211u + static_cast<uint32_t>(v), 0.45f, kBrightness[v] * 0.8f);
    return synth.Normalize(kImpactPeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr GunFire(const std::string& name) {
    // Fires many times a second: a sharp crack with a little body, over in a fifth of a second.
    Synth synth(0.18f);
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.16f,
                   .amplitude = 1.0f,
                   .envelope = {.attack = 0.0005f, .decay = 0.035f, .sustain = 0.0f, .release = 0.06f},
                   .lowPassStartHz = 7000.0f,
                   .lowPassEndHz = 1200.0f,
                   .seed = 17u});
    AddThump(synth, 0.0f, 200.0f, 60.0f, 0.07f, 0.8f);
    return synth.Saturate(2.0f).Normalize(kImpactPeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr GunHit(const std::string& name) {
    // A bullet striking flesh: a dull smack.
    Synth synth(0.11f);
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.06f,
                   .amplitude = 0.8f,
                   .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.02f},
                   .lowPassStartHz = 2600.0f,
                   .lowPassEndHz = 600.0f,
                   .resonance = 1.4f,
                   .seed = 23u});
    AddThump(synth, 0.0f, 320.0f, 110.0f, 0.05f, 0.6f);
    return synth.Normalize(0.75f).FadeOut(kEndFade).Build(name);
}

AudioClipPtr RocketFire(const std::string& name) {
    Synth synth(0.75f);
    // The launch kick, then the whoosh: noise through a resonant filter opening as the rocket leaves.
    AddThump(synth, 0.0f, 110.0f, 40.0f, 0.16f, 0.8f);
    synth.Add(Note{.waveform = Waveform::Noise,
                   .start = 0.01f,
                   .duration = 0.7f,
                   .amplitude = 0.9f,
                   .envelope = {.attack = 0.06f, .decay = 0.45f, .sustain = 0.15f, .release = 0.25f},
                   .lowPassStartHz = 350.0f,
                   .lowPassEndHz = 3200.0f,
                   .resonance = 2.2f,
                   .seed = 31u});
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.05f,
                   .amplitude = 0.5f,
                   .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.02f},
                   .lowPassStartHz = 6000.0f,
                   .seed = 37u});
    return synth.Echo(0.11f, 0.2f).Normalize(kImpactPeak).FadeOut(kEndFade * 3.0f).Build(name);
}

AudioClipPtr RocketHit(const std::string& name) {
    Synth synth(1.25f);
    AddBoom(synth, 0.0f, 1.2f, 41u, 1.0f);
    return synth.Saturate(2.2f).Normalize(kBlastPeak).FadeOut(kEndFade * 5.0f).Build(name);
}

AudioClipPtr ZombieExplosion(const std::string& name) {
    // A fat zombie bursting: a shorter boom with gore on top.
    Synth synth(0.95f);
    AddBoom(synth, 0.0f, 0.85f, 43u, 0.8f);
    AddWetSplat(synth, 0.0f, 47u, 1.0f, 0.9f);
    AddWetSplat(synth, 0.12f, 53u, 0.6f, 0.75f);
    AddWetSplat(synth, 0.22f, 59u, 0.4f, 1.1f);
    return synth.Saturate(1.6f).Normalize(kBlastPeak).FadeOut(kEndFade * 4.0f).Build(name);
}

AudioClipPtr DestroyLimb(const std::string& name) {
    Synth synth(0.65f);
    // The tear: a rough buzz falling in pitch, its roughness from a fast wobble.
    synth.Add(Note{.waveform = Waveform::Square,
                   .duration = 0.28f,
                   .startHz = 260.0f,
                   .endHz = 70.0f,
                   .amplitude = 0.45f,
                   .envelope = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.3f, .release = 0.08f},
                   .lowPassStartHz = 2200.0f,
                   .lowPassEndHz = 500.0f,
                   .resonance = 1.3f,
                   .vibratoHz = 38.0f,
                   .vibratoSemitones = 2.0f,
                   .pulseWidth = 0.3f});
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.3f,
                   .amplitude = 0.5f,
                   .envelope = {.attack = 0.002f, .decay = 0.2f, .sustain = 0.0f, .release = 0.08f},
                   .lowPassStartHz = 4500.0f,
                   .lowPassEndHz = 700.0f,
                   .seed = 61u});
    // Then the limb coming off wet and hitting the ground.
    AddWetSplat(synth, 0.2f, 67u, 1.0f, 0.85f);
    AddThump(synth, 0.32f, 120.0f, 40.0f, 0.2f, 0.8f);
    return synth.Normalize(kBlastPeak).FadeOut(kEndFade * 3.0f).Build(name);
}

AudioClipPtr BossRoar(const std::string& name) {
    Synth synth(1.6f);
    // Two detuned growling saws through a vowel-like resonance, with a breathy noise layer.
    for (float detune : {1.0f, 1.013f}) {
        synth.Add(Note{.waveform = Waveform::Saw,
                       .duration = 1.55f,
                       .startHz = 92.0f * detune,
                       .endHz = 58.0f * detune,
                       .amplitude = 0.45f,
                       .envelope = {.attack = 0.15f, .decay = 0.6f, .sustain = 0.6f, .release = 0.45f},
                       .lowPassStartHz = 750.0f,
                       .lowPassEndHz = 420.0f,
                       .resonance = 3.0f,
                       .vibratoHz = 6.5f,
                       .vibratoSemitones = 0.9f});
    }
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 1.5f,
                   .amplitude = 0.35f,
                   .envelope = {.attack = 0.1f, .decay = 0.8f, .sustain = 0.3f, .release = 0.4f},
                   .lowPassStartHz = 1400.0f,
                   .lowPassEndHz = 600.0f,
                   .resonance = 1.5f,
                   .seed = 71u});
    return synth.Saturate(3.0f).Normalize(kImpactPeak).FadeOut(kEndFade * 5.0f).Build(name);
}

}  // namespace korvex::sound_recipes
