#include "platform/audio/AudioClip.h"

#include <utility>

namespace korvex {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name(std::move(name)), samples(std::move(samples)) {}

}  // namespace korvex
