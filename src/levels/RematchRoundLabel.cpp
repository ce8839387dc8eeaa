/*
 * Fills the round label once, as the component starts, from the zombie manager's rematch state,
 * and switches the label's object off when no rematch is being played.
 */
#include "levels/RematchRoundLabel.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "zombies/ZombieManager.h"

namespace korvex {

void RematchRoundLabel::Start() {
    const ZombieManager* zombies = ZombieManager::instance;
    // True only with a manager present, so the read of `rematchRound` below never goes through a
    // null pointer.
    const bool rematch = zombies && zombies->IsRematch();
    if (label) {
        label->SetText(rematch ? "Round " + std::to_string(zombies->rematchRound) : "");
        label->gameObject().SetActive(rematch);
    }
}

void RematchRoundLabel::RequiredReferences(ReferenceCheck& check) const { check.Require("label", label); }

}  // namespace korvex
