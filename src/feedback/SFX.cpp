#include "feedback/SFX.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace korvex {

void SFX::Awake() {
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
}

void SFX::SetAudioClipAndPlayRandomPitch(const AudioClipPtr& clip) {
    if (!audioSource) return;
    audioSource->pitch = Random::Range(kMinRandomPitch, kMaxRandomPitch);
    SetAudioClipAndPlay(clip);
}

void SFX::SetAudioClipAndPlay(const AudioClipPtr& clip) {
    if (!audioSource) return;
    if (audioSource->clip != clip) audioSource->clip = clip;
    PlayAudio();
}

void SFX::PlayAudio() {
    if (!audioSource) return;
    audioSource->Play();
    if (!deactivateAfterSoundPlayed) return;
    // The pitch goes back to 1 when the object returns, not here: pitch changes reach the playing
    // clip, so resetting now would undo the random pitch just chosen.
    pendingReturn.Stop();  // a replay restarts the wait rather than returning early
    pendingReturn = StartSequence(DeactivateAftersoundPlayCR());
}

Sequence SFX::DeactivateAftersoundPlayCR() {
    const float pitch = std::max(audioSource->pitch, AudioDevice::kMinPitch);
    const float playingSeconds = audioSource->clip ? audioSource->clip->Length() / pitch : 0.0f;
    co_await WaitSeconds(kReturnAfterShareOfClip * playingSeconds);
    audioSource->clip = nullptr;
    audioSource->pitch = 1.0f;
    Engine::Get().Pool().Return(&gameObject());
}

void SFX::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audioSource", audioSource);
}

}  // namespace korvex
