#pragma once
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"

namespace korvex {

/// Plays clips from a game object through the current AudioDevice. A `spatial` source is heard
/// from where its object is (panned and faded from the AudioListener); others sound in the middle.
/// Changes to `pitch`, `volume`, `loop` and the object's position reach the clip started by `Play`
/// on the source's next Update; one-shots keep the settings and place they started with.
class AudioSource : public Component {
public:
    // Authored.
    AudioClipPtr clip;
    float pitch = 1.0f;   // AudioDevice::kMinPitch..kMaxPitch; 2 plays an octave up in half the time
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool spatial = false;  // placed at the object's position

    /// (Re)starts `clip` from its beginning, replacing what an earlier Play started. A missing clip
    /// plays nothing (the device logs it once).
    void Play();
    /// Plays `oneShotClip` once at the current pitch and `volume` × `volumeScale`, overlapping anything
    /// already playing; it cannot be stopped alone.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    /// Stops the clip started by Play and every one-shot of this source.
    void Stop();
    /// True while the clip started by Play or any one-shot of this source sounds.
    bool IsPlaying() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    VoiceParams Params() const;

    Voice voice;
    VoiceParams applied;  // what the playing voice was last given
};

}  // namespace korvex
