/*
 * Waking opens a device if need be, through `Get`; the late update only feeds one already open, so
 * it never reopens one.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Transform.h"
#include "platform/audio/AudioSystem.h"

namespace korvex {

void AudioListener::Awake() {
    AudioSystem::Install();
    AudioDevice::Get().SetSpatial(spatial);
}

void AudioListener::LateUpdate() {
    if (!AudioDevice::IsOpen()) return;
    const Transform& place = transform();
    AudioDevice::Get().SetListener(place.Position(), place.Forward(), place.Up());
}

}  // namespace korvex
