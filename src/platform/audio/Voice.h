#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace korvex {

/// How a clip is played. Pitch also scales the playing time (pitch 2 plays twice as fast).
struct VoiceParams {
    float pitch = 1.0f;   // clamped to AudioDevice::kMinPitch..kMaxPitch
    float volume = 1.0f;  // 0..kMaxVolume
    bool loop = false;    // Play only; a one-shot never loops
    /// Placed in the world at `position` (metres) and heard from the listener (AudioDevice::SetListener):
    /// panned by direction, quieter with distance. Otherwise heard in the middle at full level.
    bool positional = false;
    glm::vec3 position{0.0f};
};

/// A handle to a clip playing on one of the device's sources. It goes stale, harmlessly, once the
/// clip ends, is stopped or its source is reused: every operation on a stale handle does nothing.
class Voice {
public:
    Voice() = default;
    /// True when the handle was ever given a source (the clip may have ended since).
    bool IsAssigned() const { return generation != 0; }

private:
    friend class AudioDevice;
    Voice(uint32_t device, uint32_t slot, uint32_t generation)
        : device(device), slot(slot), generation(generation) {}
    uint32_t device = 0;  // which device handed it out: a handle never reaches into a newer device
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// What the device was asked to play, kept so tests and headless runs can check the sound track.
struct PlayRecord {
    std::string clipName;
    float pitch = 1.0f;  // after clamping
    float volume = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool positional = false;
    glm::vec3 position{0.0f};  // where a positional play started, metres
    uint64_t owner = 0;  // the caller's tag (an AudioSource passes its InstanceId), 0 = none
};

}  // namespace korvex
