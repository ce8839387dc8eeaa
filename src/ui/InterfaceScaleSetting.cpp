/*
 * Loads a percentage from the store, brings it into range, and sends it and each later step
 * through Apply, which updates the cell, the interface system and the label together. Apply does
 * not save; Awake and Step write the store themselves.
 */
#include "ui/InterfaceScaleSetting.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

void InterfaceScaleSetting::Awake() {
    KeyValueStore& store = KeyValueStore::Instance();
    int saved = store.GetInt(kKey, kDefaultPercent);
    if (saved < kMinPercent || saved > kMaxPercent) {
        const int clamped = std::clamp(saved, kMinPercent, kMaxPercent);
        Log::Write("Settings: \"InterfaceScale\" " + std::to_string(saved) + " is outside " +
                   std::to_string(kMinPercent) + ".." + std::to_string(kMaxPercent) + "; using " +
                   std::to_string(clamped));
        // Saved back so that the next load finds a value in range and logs nothing.
        store.SetInt(kKey, clamped);
        saved = clamped;
    }
    Apply(saved);
}

void InterfaceScaleSetting::Step(int delta) {
    // The cell carries the current value between steps; without it each step starts again from
    // 100.
    const int current = percent ? percent->Value() : kDefaultPercent;
    // With the default step of 25, going up from 150 gives 175, which is clamped back to 150.
    const int next = std::clamp(current + delta, kMinPercent, kMaxPercent);
    KeyValueStore::Instance().SetInt(kKey, next);
    Apply(next);
}

void InterfaceScaleSetting::Apply(int value) {
    if (percent) percent->SetValue(value);
    // The interface system takes a factor, so 125 becomes 1.25.
    UiSystem::Get().SetInterfaceScale(static_cast<float>(value) / 100.0f);
    if (label) label->SetText(std::to_string(value) + "%");
}

void InterfaceScaleSetting::RequiredReferences(ReferenceCheck& check) const {
    check.Require("percent", percent);
    check.Require("label", label);
}

}  // namespace korvex
