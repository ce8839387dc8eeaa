/*
 * Polls the store's current problem and touches the interface only when it differs from the one
 * last shown. Explain turns the problem into the player's words.
 */
#include "ui/SaveProblemNotice.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

std::string SaveProblemNotice::Explain(KeyValueStore::Problem problem) {
    switch (problem) {
        case KeyValueStore::Problem::None:
            return {};
        case KeyValueStore::Problem::Unwritable:
            return "The save folder cannot be written";
        case KeyValueStore::Problem::DiskFull:
            return "The disk is full: free some space";
        case KeyValueStore::Problem::InUse:
            return "Another program holds the save: close it";
        case KeyValueStore::Problem::Failing:
            return "The save cannot be written";
    }
    // Reached only by a value outside the listed ones, which gets no text.
    return {};
}

void SaveProblemNotice::Update() {
    const KeyValueStore::Problem problem = KeyValueStore::Instance().CurrentProblem();
    // Since shown starts as None, a store without problems leaves the notice as the scene set it.
    if (problem == shown) return;
    shown = problem;
    // The text is set before the notice appears, so it never opens with the previous reason.
    if (detail) detail->SetText(Explain(problem));
    if (notice) notice->SetActive(problem != KeyValueStore::Problem::None);
}

void SaveProblemNotice::RequiredReferences(ReferenceCheck& check) const {
    check.Require("notice", notice);
    check.Require("detail", detail);
}

}  // namespace korvex
