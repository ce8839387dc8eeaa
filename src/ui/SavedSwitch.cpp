/*
 * Ties a bool cell to a stored text value and a pair of button faces. Awake loads the cell; after
 * that Flip only changes the cell, and its change event calls Changed, which saves and redraws. A
 * change made by other code therefore takes the same path as the button.
 */
#include "ui/SavedSwitch.h"

#include "economy/SavedFlags.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void SavedSwitch::Awake() {
    if (!cell) return;
    const bool on = LoadSaved();
    cell->SetValue(on);
    // Changed is subscribed in OnEnable, not here, so the faces are set directly for the loaded
    // value.
    ShowFaces(on);
}

void SavedSwitch::OnEnable() {
    if (cell) cell->OnValueChange.Add(this, &SavedSwitch::Changed);
}

void SavedSwitch::OnDisable() {
    if (cell) cell->OnValueChange.Remove(this, &SavedSwitch::Changed);
}

bool SavedSwitch::LoadSaved() const {
    KeyValueStore& store = KeyValueStore::Instance();
    // A missing key gives the default without writing it, so the store gains an entry only when
    // the cell changes.
    if (!store.HasKey(key)) return valueWhenAbsent;
    const std::string saved = store.GetString(key);
    if (saved == "True" || saved == "False") return saved == "True";
    Log::Write("Settings: \"" + key + "\" holds no True or False; using " + (valueWhenAbsent ? "True" : "False"));
    // Overwrites the unreadable text so that the next load finds a valid value.
    SavedFlags::SetTrueFalse(store, key, valueWhenAbsent);
    return valueWhenAbsent;
}

void SavedSwitch::Flip() {
    if (cell) cell->SetValue(!cell->Value());
}

void SavedSwitch::Changed(const bool& on) {
    SavedFlags::SetTrueFalse(KeyValueStore::Instance(), key, on);
    ShowFaces(on);
}

void SavedSwitch::ShowFaces(bool on) {
    if (onFace) onFace->SetActive(on);
    if (offFace) offFace->SetActive(!on);
}

void SavedSwitch::RequiredReferences(ReferenceCheck& check) const {
    check.Require("cell", cell);
    check.Require("onFace", onFace);
    check.Require("offFace", offFace);
}

}  // namespace korvex
