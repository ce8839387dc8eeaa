#include "feedback/PlayAudioOnAwakeIfSoundOn.h"

#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioSource.h"

namespace korvex {

// OnEnable also follows Awake at creation, so this one call covers both moments; a separate start
// in Awake would only restart the clip within the same frame.
void PlayAudioOnAwakeIfSoundOn::OnEnable() { PlayIfSoundOn(); }

void PlayAudioOnAwakeIfSoundOn::PlayIfSoundOn() {
    if (audio && soundOn && soundOn->Value()) audio->Play();
}

void PlayAudioOnAwakeIfSoundOn::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audio", audio);
    check.Require("soundOn", soundOn);
}

}  // namespace korvex
