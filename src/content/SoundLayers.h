#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/audio/Synth.h"

namespace korvex {

/// Building blocks shared by the sound recipes: each adds one recognisable layer to a buffer.
/// `at` is seconds from the buffer's start; `gain` scales the layer's own authored loudness.
namespace sound_layers {

/// Deterministic draws for recipes, apart from the game's random source so that building the
/// sounds never shifts the game's random sequence.
class RecipeRandom {
public:
    explicit RecipeRandom(uint32_t seed) : state(seed ? seed : 1u) {}
    uint32_t Next();
    /// In [low, high].
    float Range(float low, float high);

private:
    uint32_t state;
};

/// A wet hit: a low-passed noise burst whose cutoff falls fast, a body thump and a few droplets.
/// `brightness` scales the opening cutoff (about 0.7..1.4).
void AddWetSplat(Synth& synth, float at, uint32_t seed, float gain, float brightness);
/// An explosion: a noise blast closing from bright to dull, a sub-bass drop and crackle.
void AddBoom(Synth& synth, float at, float length, uint32_t seed, float gain);
/// A struck bell: a fundamental with inharmonic partials, ringing for `ring` seconds.
void AddBell(Synth& synth, float at, float hz, float ring, float gain);
/// A small metal tick (a coin, a ratchet): short, inharmonic, high.
void AddMetalTick(Synth& synth, float at, float hz, float gain);
/// Notes of `waveform` one after another, `step` seconds apart, each `length` long.
void AddArpeggio(Synth& synth, float at, Waveform waveform, std::initializer_list<float> hz, float step,
                 float length, float gain);
/// A held chord with a brassy low-passed saw and slow vibrato.
void AddBrassChord(Synth& synth, float at, std::initializer_list<float> hz, float length, float gain);
/// A short low sine drop, the felt part of an impact.
void AddThump(Synth& synth, float at, float fromHz, float toHz, float length, float gain);

}  // namespace sound_layers
}  // namespace korvex
