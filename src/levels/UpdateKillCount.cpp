/*
 * Builds the label afresh from the kill count of ZombieManager and the total's cell. Neither
 * number is kept here, so the text changes only when UpdateText is called.
 */
#include "levels/UpdateKillCount.h"

#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "zombies/ZombieManager.h"

namespace korvex {

UpdateKillCount* UpdateKillCount::instance = nullptr;

void UpdateKillCount::Awake() { instance = this; }

// After creation rather than at it, so that the level's spawners have counted the total in.
void UpdateKillCount::Start() { UpdateText(); }

void UpdateKillCount::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older one late does not drop
    // its successor.
    if (instance == this) instance = nullptr;
}

void UpdateKillCount::UpdateText() {
    if (!killCountText) return;
    // A missing manager or cell counts as 0.
    const int kills = ZombieManager::instance ? ZombieManager::instance->KillCount() : 0;
    const int total = totalZombiesInLevel ? totalZombiesInLevel->Value() : 0;
    killCountText->SetText(KillCountText(kills, total));
}

std::string UpdateKillCount::KillCountText(int kills, int total) {
    return std::to_string(kills) + "/" + std::to_string(total);
}

void UpdateKillCount::RequiredReferences(ReferenceCheck& check) const {
    check.Require("killCountText", killCountText);
    check.Require("totalZombiesInLevel", totalZombiesInLevel);
}

}  // namespace korvex
