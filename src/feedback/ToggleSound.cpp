/*
 * Keeps the button's two images, the soundOn cell and the stored flag in step. Awake brings the
 * stored value into the cell, and ToggleSoundNow then takes the cell as the current state, so the
 * store is not read again on a press. Without a cell both do nothing.
 */
#include "feedback/ToggleSound.h"

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void ToggleSound::Awake() {
    if (!soundOn) return;
    KeyValueStore& store = KeyValueStore::Instance();
    if (!store.HasKey(SaveKeys::kSoundOn)) {
        soundOn->SetValue(true);
        SavedFlags::SetTrueFalse(store, SaveKeys::kSoundOn, true);
        return;
    }
    const bool on = SavedFlags::IsTrue(store, SaveKeys::kSoundOn);
    soundOn->SetValue(on);
    // The faces stay as laid out when sound is on.
    if (!on) ShowFaces(false);
}

void ToggleSound::ToggleSoundNow() {
    if (!soundOn) return;
    const bool on = !soundOn->Value();
    soundOn->SetValue(on);
    SavedFlags::SetTrueFalse(KeyValueStore::Instance(), SaveKeys::kSoundOn, on);
    ShowFaces(on);
}

void ToggleSound::ShowFaces(bool on) {
    // After this at most one face is active, since the off face gets the opposite of on.
    if (soundOnImage) soundOnImage->SetActive(on);
    if (soundOffImage) soundOffImage->SetActive(!on);
}

void ToggleSound::RequiredReferences(ReferenceCheck& check) const {
    check.Require("soundOn", soundOn);
    check.Require("soundOnImage", soundOnImage);
    check.Require("soundOffImage", soundOffImage);
}

}  // namespace korvex
