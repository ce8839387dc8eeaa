// Cash, purchases, pickups and interface: tonal, bright for good news, low for refusals.
#include "content/SoundLayers.h"
#include "content/SoundRecipes.h"

namespace korvex::sound_recipes {
namespace {

using namespace sound_layers;

constexpr float kEndFade = 0.01f;
constexpr float kChimePeak = 0.75f;

// Equal-tempered pitches used below, in hertz.
constexpr float kC4 = 261.63f, kG4 = 392.00f;
constexpr float kC5 = 523.25f, kE5 = 659.26f, kF5 = 698.46f, kG5 = 783.99f, kB5 = 987.77f;
constexpr float kC6 = 1046.50f, kD6 = 1174.66f, kE6 = 1318.51f, kG6 = 1567.98f;
constexpr float kC7 = 2093.00f, kE7 = 2637.02f;

}  // namespace

AudioClipPtr MoneyCatch(const std::string& name) {
    // Two quick bright notes, the second ringing: played at a random pitch on every bill.
    Synth synth(0.32f);
    AddArpeggio(synth, 0.0f, Waveform::Square, {kB5}, 0.0f, 0.07f, 0.3f);
    AddArpeggio(synth, 0.06f, Waveform::Square, {kE6}, 0.0f, 0.24f, 0.3f);
    AddBell(synth, 0.06f, kE6, 0.25f, 0.35f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr CashStash(const std::string& name) {
    // Coins pouring: a dozen metal ticks, quickening and thinning out.
    Synth synth(0.9f);
    RecipeRandom random(211u);
    float at = 0.0f;
    for (int i = 0; i < 12; ++i) {
        AddMetalTick(synth, at, random.Range(2200.0f, 3600.0f), 1.0f - static_cast<float>(i) * 0.05f);
        at += random.Range(0.035f, 0.065f);
    }
    AddBell(synth, at, kC7, 0.2f, 0.3f);
    return synth.Echo(0.045f, 0.25f).Normalize(kChimePeak).FadeOut(kEndFade * 2.0f).Build(name);
}

AudioClipPtr MoneyPayment(const std::string& name) {
    // A register's "ka-ching": the drawer's mechanical clack, then the bell.
    Synth synth(0.6f);
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.03f,
                   .amplitude = 0.6f,
                   .envelope = {.attack = 0.001f, .decay = 0.012f, .sustain = 0.0f, .release = 0.01f},
                   .lowPassStartHz = 7000.0f,
                   .seed = 307u});
    AddMetalTick(synth, 0.035f, 1800.0f, 0.8f);
    AddBell(synth, 0.07f, kC7, 0.5f, 0.55f);
    AddBell(synth, 0.07f, kE7, 0.4f, 0.3f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr UpgradeCar(const std::string& name) {
    // A rising major arpeggio over an engine-like rev.
    Synth synth(0.7f);
    synth.Add(Note{.waveform = Waveform::Saw,
                   .duration = 0.45f,
                   .startHz = 70.0f,
                   .endHz = 210.0f,
                   .amplitude = 0.3f,
                   .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.5f, .release = 0.15f},
                   .lowPassStartHz = 400.0f,
                   .lowPassEndHz = 1500.0f,
                   .resonance = 1.2f,
                   .vibratoHz = 22.0f,
                   .vibratoSemitones = 0.4f});
    AddArpeggio(synth, 0.05f, Waveform::Square, {kC5, kE5, kG5, kC6}, 0.075f, 0.16f, 0.22f);
    AddBell(synth, 0.28f, kC7, 0.35f, 0.25f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr UpgradeWeapon(const std::string& name) {
    // A ratchet's two clanks, then a rising arpeggio in fourths: tougher than the vehicle's.
    Synth synth(0.7f);
    AddMetalTick(synth, 0.0f, 1400.0f, 0.5f);
    AddMetalTick(synth, 0.06f, 1650.0f, 0.45f);
    AddThump(synth, 0.0f, 180.0f, 80.0f, 0.06f, 0.3f);
    AddArpeggio(synth, 0.12f, Waveform::Saw, {kG4, kC5, kF5, kC6}, 0.07f, 0.16f, 0.3f);
    AddBell(synth, 0.33f, kG6, 0.3f, 0.25f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr NotEnoughCash(const std::string& name) {
    // A low, beating "bzz-bzz" that sags: the universal no.
    Synth synth(0.45f);
    for (float start : {0.0f, 0.21f}) {
        for (float hz : {110.0f, 116.5f}) {
            synth.Add(Note{.waveform = Waveform::Square,
                           .start = start,
                           .duration = 0.17f,
                           .startHz = hz,
                           .endHz = hz * 0.9f,
                           .amplitude = 0.35f,
                           .envelope = {.attack = 0.006f, .decay = 0.0f, .sustain = 1.0f, .release = 0.03f},
                           .lowPassStartHz = 900.0f,
                           .lowPassEndHz = 600.0f});
        }
    }
    return synth.Normalize(0.7f).FadeOut(kEndFade).Build(name);
}

AudioClipPtr CollectGasTank(const std::string& name) {
    // Fuel glugging into the tank, then a rising "filled up" tone.
    Synth synth(0.55f);
    for (int i = 0; i < 3; ++i) {
        const float hz = 260.0f + 60.0f * static_cast<float>(i);
        synth.Add(Note{.waveform = Waveform::Sine,
                       .start = 0.065f * static_cast<float>(i),
                       .duration = 0.06f,
                       .startHz = hz,
                       .endHz = hz * 2.4f,
                       .amplitude = 0.5f,
                       .envelope = {.attack = 0.004f, .decay = 0.03f, .sustain = 0.2f, .release = 0.02f}});
    }
    synth.Add(Note{.waveform = Waveform::Triangle,
                   .start = 0.2f,
                   .duration = 0.33f,
                   .startHz = kG4,
                   .endHz = kG5 * 1.5f,
                   .amplitude = 0.45f,
                   .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.5f, .release = 0.1f},
                   .vibratoHz = 9.0f,
                   .vibratoSemitones = 0.2f});
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr RewardedPickup(const std::string& name) {
    // A magic sparkle: a fast high arpeggio that shimmers and echoes.
    Synth synth(0.95f);
    AddArpeggio(synth, 0.0f, Waveform::Triangle, {kC6, kE6, kG6, kC7, kE7}, 0.045f, 0.18f, 0.3f);
    AddBell(synth, 0.22f, kG6, 0.45f, 0.3f);
    return synth.Echo(0.09f, 0.35f).Normalize(kChimePeak).FadeOut(kEndFade * 5.0f).Build(name);
}

AudioClipPtr SurvivorSuccess(const std::string& name) {
    // A cheerful marimba-like "ding-dong-ding" for a rescue.
    Synth synth(0.75f);
    float at = 0.0f;
    for (float hz : {kG5, kC6, kE6}) {
        AddBell(synth, at, hz, 0.3f, 0.4f);
        AddArpeggio(synth, at, Waveform::Sine, {hz * 0.5f}, 0.0f, 0.2f, 0.3f);
        at += 0.12f;
    }
    AddBell(synth, at, kC7, 0.4f, 0.3f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade).Build(name);
}

AudioClipPtr UiClick(const std::string& name) {
    // Short and dry so rapid taps never blur.
    Synth synth(0.05f);
    synth.Add(Note{.waveform = Waveform::Square,
                   .duration = 0.02f,
                   .startHz = 1800.0f,
                   .endHz = 1200.0f,
                   .amplitude = 0.4f,
                   .envelope = {.attack = 0.0005f, .decay = 0.008f, .sustain = 0.0f, .release = 0.005f},
                   .lowPassStartHz = 6000.0f});
    synth.Add(Note{.waveform = Waveform::Noise,
                   .duration = 0.008f,
                   .amplitude = 0.3f,
                   .envelope = {.attack = 0.0005f, .decay = 0.003f, .sustain = 0.0f, .release = 0.003f},
                   .lowPassStartHz = 8000.0f,
                   .seed = 401u});
    return synth.Normalize(0.55f).FadeOut(kEndFade * 0.5f).Build(name);
}

AudioClipPtr LevelUnlocked(const std::string& name) {
    // "Ta-da": a short chord, then the long one a fourth higher, with a bell on top.
    Synth synth(1.1f);
    AddArpeggio(synth, 0.0f, Waveform::Square, {kG5}, 0.0f, 0.12f, 0.2f);
    AddArpeggio(synth, 0.0f, Waveform::Square, {kB5}, 0.0f, 0.12f, 0.15f);
    AddArpeggio(synth, 0.0f, Waveform::Square, {kD6}, 0.0f, 0.12f, 0.15f);
    AddBrassChord(synth, 0.15f, {kC5, kE5, kG5, kC6}, 0.9f, 0.8f);
    AddBell(synth, 0.15f, kC7, 0.7f, 0.3f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade * 5.0f).Build(name);
}

AudioClipPtr BeatLevel(const std::string& name) {
    // The victory fanfare: a brass triplet pickup into a held major chord over a low root.
    Synth synth(1.75f);
    AddBrassChord(synth, 0.0f, {kG4, kC5}, 0.13f, 0.6f);
    AddBrassChord(synth, 0.14f, {kG4, kC5}, 0.13f, 0.6f);
    AddBrassChord(synth, 0.28f, {kG4, kC5}, 0.13f, 0.6f);
    AddBrassChord(synth, 0.42f, {kC5, kE5, kG5, kC6}, 1.3f, 1.0f);
    AddBrassChord(synth, 0.42f, {kC4}, 1.3f, 0.35f);
    AddBell(synth, 0.42f, kE6, 0.8f, 0.2f);
    AddArpeggio(synth, 0.42f, Waveform::Triangle, {kC6, kE6, kG6, kC7}, 0.06f, 0.25f, 0.12f);
    return synth.Normalize(kChimePeak).FadeOut(kEndFade * 8.0f).Build(name);
}

}  // namespace korvex::sound_recipes
