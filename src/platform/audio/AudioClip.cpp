/*
 * Builds sounds from moved-in samples, or by copying another clip's name and samples under a new
 * priority.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace korvex {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int priority)
    : name(std::move(name)), samples(std::move(samples)), priority(priority) {}

AudioClip::AudioClip(const AudioClip& sound, int priority)
    : name(sound.name), samples(sound.samples), priority(priority) {}

}  // namespace korvex
