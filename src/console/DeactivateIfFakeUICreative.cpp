/*
 * Hides a set of world objects and relabels the weapons text when the fake interface switch is on
 * at Awake or changes to on while this component is enabled; the change handler is added and
 * removed with enabling.
 */
#include "console/DeactivateIfFakeUICreative.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

void DeactivateIfFakeUICreative::Awake() {
    if (fakeUIEnabled && fakeUIEnabled->Value()) Apply();
}

void DeactivateIfFakeUICreative::OnEnable() {
    if (fakeUIEnabled) fakeUIEnabled->OnValueChange.Add(this, &DeactivateIfFakeUICreative::Changed);
}

void DeactivateIfFakeUICreative::OnDisable() {
    if (fakeUIEnabled) fakeUIEnabled->OnValueChange.Remove(this, &DeactivateIfFakeUICreative::Changed);
}

void DeactivateIfFakeUICreative::Changed(const bool& on) {
    if (on) Apply();
}

// Works one way: turning the switch off later neither reactivates the objects nor restores the old
// text. Null references are skipped.
void DeactivateIfFakeUICreative::Apply() {
    for (const Ref<GameObject>& object : disableWhenFakeUIEnabled)
        if (GameObject* live = object.Get()) live->SetActive(false);
    if (TextLabel* label = weaponsText.Get()) label->SetText(kFakeWeaponsText);
}

void DeactivateIfFakeUICreative::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fakeUIEnabled", fakeUIEnabled);
    check.Require("weaponsText", weaponsText);
}

}  // namespace korvex
