/*
 * Turns the component's fields into VoiceParams for the device, which knows this source two ways:
 * by `voice` for the clip from Play, and by InstanceId for everything it started.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/Transform.h"

namespace korvex {

void AudioSource::Awake() { AudioSystem::Install(); }

VoiceParams AudioSource::Params() const {
    VoiceParams params{.pitch = pitch, .volume = volume, .loop = loop, .positional = spatial};
    // Left at its default when not spatial, so moving the object does not make Update send new
    // parameters.
    if (spatial) params.position = transform().Position();
    return params;
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Get();
    // Without this a looping clip would sound on after `voice` is overwritten, beyond the reach of
    // SetParams.
    device.Stop(voice);
    applied = Params();
    voice = device.Play(clip, applied, InstanceId());
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    VoiceParams params = Params();
    params.volume *= volumeScale;
    params.loop = false;
    AudioDevice::Get().PlayOneShot(oneShotClip, params, InstanceId());
}

// Stopping and asking never open a device: with none open, nothing is playing.
void AudioSource::Stop() {
    if (AudioDevice::IsOpen()) AudioDevice::Get().StopOwner(InstanceId());
    voice = {};
}

bool AudioSource::IsPlaying() const {
    return AudioDevice::IsOpen() && AudioDevice::Get().IsOwnerPlaying(InstanceId());
}

void AudioSource::Update() {
    const VoiceParams wanted = Params();
    if (wanted.pitch == applied.pitch && wanted.volume == applied.volume && wanted.loop == applied.loop &&
        wanted.positional == applied.positional && wanted.position == applied.position)
        return;
    // Stored even when no device is open, so the same change is not sent again next frame.
    applied = wanted;
    if (AudioDevice::IsOpen()) AudioDevice::Get().SetParams(voice, applied);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace korvex
