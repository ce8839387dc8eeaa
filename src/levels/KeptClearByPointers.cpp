/*
 * Keeps one shared list of the enabled labels, which a label joins and leaves through its own
 * callbacks.
 */
#include "levels/KeptClearByPointers.h"

#include <algorithm>

namespace korvex {

namespace {

std::vector<const KeptClearByPointers*>& Labels() {
    static std::vector<const KeptClearByPointers*> labels;
    return labels;
}

void Forget(const KeptClearByPointers* label) {
    std::vector<const KeptClearByPointers*>& labels = Labels();
    labels.erase(std::remove(labels.begin(), labels.end(), label), labels.end());
}

}  // namespace

const std::vector<const KeptClearByPointers*>& KeptClearByPointers::Active() { return Labels(); }

void KeptClearByPointers::OnEnable() {
    // Removing first keeps a label from being listed twice and puts it at the end.
    Forget(this);
    Labels().push_back(this);
}

void KeptClearByPointers::OnDisable() { Forget(this); }

void KeptClearByPointers::OnDestroy() { Forget(this); }

}  // namespace korvex
