/*
 * Passes play, stop and parameter requests to the audio device. Each request to play carries this
 * component's instance id, so Stop and IsPlaying cover its one-shots too. `voice` and `applied`
 * describe only the clip started by Play, and Update sends the device a change once the fields
 * differ from `applied`.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"

namespace korvex {

void AudioSource::Awake() { AudioSystem::Install(); }

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Get();
    device.Stop(voice);
    // Recorded before playing, so the next Update finds no difference unless a field has changed
    // since.
    applied = Params();
    voice = device.Play(clip, applied, InstanceId());
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    AudioDevice::Get().PlayOneShot(oneShotClip, {.pitch = pitch, .volume = volume * volumeScale},
                                   InstanceId());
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
    if (wanted.pitch == applied.pitch && wanted.volume == applied.volume && wanted.loop == applied.loop)
        return;
    applied = wanted;
    if (AudioDevice::IsOpen()) AudioDevice::Get().SetParams(voice, applied);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace korvex
