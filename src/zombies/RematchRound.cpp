/*
 * Reads, repairs and advances the rematch round of each world and the sharper-saws level, both
 * kept as whole numbers in the key-value store. Of, Repair and Advance get a saved round through
 * Saved alone, so they agree on how a missing, mistyped or out-of-range entry reads. Reading
 * leaves the store as it is; a damaged entry stays there until Repair or RepairSawPower rewrites
 * it.
 */
#include "zombies/RematchRound.h"

#include <algorithm>
#include <variant>

#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

int RematchRound::Of(int world, int levelsUnlocked, int maxLevels) {
    return Open(levelsUnlocked, maxLevels) ? Saved(world) : kFirstPlay;
}

int RematchRound::Saved(int world, std::string* problem) {
    const std::string key = SaveKeys::RematchRoundKey(world);
    const StoredValue* stored = KeyValueStore::Instance().Find(key);
    // An absent entry is no damage: `problem` stays untouched, so Repair neither logs nor writes
    // for it.
    if (!stored) return kFirstRematch;
    const int* value = std::get_if<int>(stored);
    if (!value) {
        if (problem) *problem = "\"" + key + "\" is not a whole number";
        return kFirstRematch;
    }
    // A stored 1 reads as 2 and a stored 250000 as 100000.
    const int round = std::clamp(*value, kFirstRematch, kMaxRound);
    if (round != *value && problem)
        *problem = "\"" + key + "\" holds " + std::to_string(*value) + ", outside " +
                   std::to_string(kFirstRematch) + ".." + std::to_string(kMaxRound);
    return round;
}

bool RematchRound::Repair(int world, const std::string& owner) {
    std::string problem;
    const int round = Saved(world, &problem);
    if (problem.empty()) return false;
    Log::Write(owner + ": saved " + problem + "; playing world " + std::to_string(world + 1) + " in round " +
               std::to_string(round));
    KeyValueStore::Instance().SetInt(SaveKeys::RematchRoundKey(world), round);
    return true;
}

// With nothing saved the round reads as 2, so a win in round 1 returns 2 without writing, while a
// win in round 2 saves 3.
int RematchRound::Advance(int world, int beaten) {
    const int saved = Saved(world);
    if (saved != beaten) return saved;  // already moved on, or another round's boss
    const int next = std::min(beaten + 1, kMaxRound);
    KeyValueStore::Instance().SetInt(SaveKeys::RematchRoundKey(world), next);
    return next;
}

int RematchRound::SawPowerLevel() {
    const StoredValue* stored = KeyValueStore::Instance().Find(SaveKeys::kRematchSawPowerLevel);
    const int* value = stored ? std::get_if<int>(stored) : nullptr;
    return value ? std::clamp(*value, 0, kMaxSawPower) : 0;
}

bool RematchRound::RepairSawPower(const std::string& owner) {
    const StoredValue* stored = KeyValueStore::Instance().Find(SaveKeys::kRematchSawPowerLevel);
    if (!stored) return false;
    const int* value = std::get_if<int>(stored);
    const int level = SawPowerLevel();
    // A mistyped entry has a null `value` and goes on to the rewrite, as does one the clamp moved,
    // such as -3 read as 0.
    if (value && *value == level) return false;
    Log::Write(owner + ": saved \"" + std::string(SaveKeys::kRematchSawPowerLevel) + "\" " +
               (value ? "holds " + std::to_string(*value) + ", outside 0.." + std::to_string(kMaxSawPower)
                      : std::string("is not a whole number")) +
               "; taking level " + std::to_string(level));
    KeyValueStore::Instance().SetInt(SaveKeys::kRematchSawPowerLevel, level);
    return true;
}

}  // namespace korvex
