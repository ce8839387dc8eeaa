/*
 * Keeps the haptics setting in step between its cell, the key-value store and the two button
 * faces. Awake loads the stored choice, or stores "on" when there is none yet; ToggleSoundNow
 * flips it and updates all three. Without a cell, both do nothing.
 */
#include "feedback/ToggleHaptics.h"

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void ToggleHaptics::Awake() {
    if (!hapticsOn) return;
    KeyValueStore& store = KeyValueStore::Instance();
    if (!store.HasKey(SaveKeys::kHapticsOn)) {
        hapticsOn->SetValue(true);
        SavedFlags::SetTrueFalse(store, SaveKeys::kHapticsOn, true);
        return;
    }
    const bool on = SavedFlags::IsTrue(store, SaveKeys::kHapticsOn);
    hapticsOn->SetValue(on);
    // The faces stay as laid out when haptics are on.
    if (!on) ShowFaces(false);
}

void ToggleHaptics::ToggleSoundNow() {
    if (!hapticsOn) return;
    // The cell, not the store, supplies the current value, so Awake must have loaded it before the
    // first press.
    const bool on = !hapticsOn->Value();
    hapticsOn->SetValue(on);
    SavedFlags::SetTrueFalse(KeyValueStore::Instance(), SaveKeys::kHapticsOn, on);
    ShowFaces(on);
}

void ToggleHaptics::ShowFaces(bool on) {
    // Exactly one face shows when both are set; either may be absent.
    if (hapticsOnImage) hapticsOnImage->SetActive(on);
    if (hapticsOffImage) hapticsOffImage->SetActive(!on);
}

void ToggleHaptics::RequiredReferences(ReferenceCheck& check) const {
    check.Require("hapticsOn", hapticsOn);
    check.Require("hapticsOnImage", hapticsOnImage);
    check.Require("hapticsOffImage", hapticsOffImage);
}

}  // namespace korvex
