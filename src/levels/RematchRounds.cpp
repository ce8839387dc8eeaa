/*
 * Looks after the saved rematch rounds and pays for a won one. Waking has the saved value of each
 * world repaired; RoundWon later compares the round in play with the saved one, moves the save on
 * and adds the reward to the bank cell and the store. Open and RoundOf hand their question to
 * RematchRound with the unlocked-level count, taken as 0 when its cell is absent.
 */
#include "levels/RematchRounds.h"

#include <algorithm>
#include <climits>
#include <string>

#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/RematchRound.h"
#include "zombies/ZombieManager.h"

namespace korvex {

RematchRounds* RematchRounds::instance = nullptr;

void RematchRounds::Awake() {
    instance = this;
    for (int world = 0; world < maxLevels; ++world) RematchRound::Repair(world, "RematchRounds");
    RematchRound::RepairSawPower("RematchRounds");
}

void RematchRounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool RematchRounds::Open() const { return RematchRound::Open(levelsUnlocked ? levelsUnlocked->Value() : 0, maxLevels); }

int RematchRounds::RoundOf(int world) const {
    return RematchRound::Of(world, levelsUnlocked ? levelsUnlocked->Value() : 0, maxLevels);
}

int RematchRounds::Reward(int round) const {
    // Multiplied in 64 bits and capped at INT_MAX, so a high round cannot overflow; a negative
    // round counts as 0. With `rewardPerRound` 500, round 3 pays 1500.
    const long long reward = static_cast<long long>(rewardPerRound) * std::max(0, round);
    return static_cast<int>(std::min<long long>(reward, INT_MAX));
}

void RematchRounds::RoundWon() {
    const ZombieManager* zombies = ZombieManager::instance;
    if (!zombies || !zombies->IsRematch()) return;
    const int world = currentLevel ? currentLevel->Value() : 0;
    const int round = zombies->rematchRound;
    // Guards against paying twice: Advance below moves the saved round on, so a second call for
    // the same round finds a mismatch and stops here.
    if (RematchRound::Saved(world) != round) {
        Log::Write("RematchRounds: round " + std::to_string(round) + " of world " + std::to_string(world + 1) +
                   " was already won; nothing more is paid");
        return;
    }
    RematchRound::Advance(world, round);
    lastReward = Reward(round);
    if (cashInBank) {
        cashInBank->AddSaturating(lastReward);
        KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cashInBank->Value());
    }
    ++roundsWon;
    AdService::Instance().ReportProgression(ProgressionStatus::Complete,
                                            "Rematch won world " + std::to_string(world + 1) + " round " +
                                                std::to_string(round),
                                            0);
}

void RematchRounds::RequiredReferences(ReferenceCheck& check) const {
    check.Require("currentLevel", currentLevel);
    check.Require("levelsUnlocked", levelsUnlocked);
    check.Require("cashInBank", cashInBank);
}

}  // namespace korvex
