#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/audio/AudioClip.h"

namespace korvex {

class AudioSource;

/// The pooled sound object's player: starts a clip on its source and, when pooled, sends the
/// object back to the pool shortly before the clip ends.
class SFX : public Component {
public:
    /// Random pitch range, both ends included; 2 is an octave up.
    static constexpr float kMinRandomPitch = 0.5f;
    static constexpr float kMaxRandomPitch = 2.0f;
    /// The object goes back to the pool after this share of the clip's playing time.
    static constexpr float kReturnAfterShareOfClip = 0.9f;

    // Authored
    AudioSource* audioSource = nullptr;
    bool deactivateAfterSoundPlayed = false;  // true on the pooled template: each use returns the object

    /// Starts the source's clip; a pooled object then returns itself (DeactivateAftersoundPlayCR).
    void PlayAudio();
    /// Assigns `clip` (when it differs) and plays it at the source's current pitch.
    void SetAudioClipAndPlay(const AudioClipPtr& clip);
    /// As SetAudioClipAndPlay, at a pitch drawn from kMinRandomPitch..kMaxRandomPitch.
    void SetAudioClipAndPlayRandomPitch(const AudioClipPtr& clip);
    /// Waits kReturnAfterShareOfClip of the clip's playing time, clears the clip, puts the pitch
    /// back to 1 for the next use and returns the object to the pool.
    Sequence DeactivateAftersoundPlayCR();

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    SequenceHandle pendingReturn;
};

}  // namespace korvex
