/*
 * Builds clips from raw samples or as a copy of another clip; a negative voice limit becomes 0,
 * meaning no limit.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace korvex {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int priority)
    : name(std::move(name)), samples(std::move(samples)), priority(priority) {}

AudioClip::AudioClip(const AudioClip& sound, int priority, int maxVoices)
    : name(sound.name), samples(sound.samples), priority(priority), maxVoices(maxVoices < 0 ? 0 : maxVoices) {}

}  // namespace korvex
