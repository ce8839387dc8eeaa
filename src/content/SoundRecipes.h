#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace korvex {

/// How much a clip matters when every audio source is busy: a play may take the voice of a clip of
/// the same or a lower priority (AudioClip::Priority).
namespace sound_priority {
inline constexpr int kRoutine = 0;  // comes in showers: cash, gunfire
inline constexpr int kEvent = 1;    // kills, pickups, purchases, boss hits, the beds
inline constexpr int kWarning = 2;  // must be heard: not enough cash, the boss, a level won
}  // namespace sound_priority

/// How to synthesise one clip of the game. `make` receives the clip's name.
struct SoundRecipe {
    std::string name;
    std::function<AudioClipPtr(const std::string& name)> make;
    int priority = sound_priority::kEvent;
    /// Most voices of the clip at once (AudioClip::MaxVoices); 0 = no limit. Keeps showers of one
    /// kind from stacking into a wall of sound.
    int maxVoices = 0;
};

/// Every clip the game plays, in a fixed order (splats first, in their cycling order).
std::vector<SoundRecipe> AllSoundRecipes();

// The recipes, grouped by file.
namespace sound_recipes {
// SoundRecipesCombat.cpp
AudioClipPtr Splat(const std::string& name, int variant);
AudioClipPtr GunFire(const std::string& name);
AudioClipPtr GunHit(const std::string& name);
AudioClipPtr RocketFire(const std::string& name);
AudioClipPtr RocketHit(const std::string& name);
AudioClipPtr ZombieExplosion(const std::string& name);
AudioClipPtr DestroyLimb(const std::string& name);
AudioClipPtr BossRoar(const std::string& name);
// SoundRecipesReward.cpp
AudioClipPtr MoneyCatch(const std::string& name);
AudioClipPtr CashStash(const std::string& name);
AudioClipPtr MoneyPayment(const std::string& name);
AudioClipPtr UpgradeCar(const std::string& name);
AudioClipPtr UpgradeWeapon(const std::string& name);
AudioClipPtr NotEnoughCash(const std::string& name);
AudioClipPtr CollectGasTank(const std::string& name);
AudioClipPtr RewardedPickup(const std::string& name);
AudioClipPtr SurvivorSuccess(const std::string& name);
AudioClipPtr UiClick(const std::string& name);
AudioClipPtr LevelUnlocked(const std::string& name);
AudioClipPtr BeatLevel(const std::string& name);
// SoundRecipesAmbience.cpp
AudioClipPtr ZombieHordeLoop(const std::string& name);
AudioClipPtr AmbienceWindLoop(const std::string& name);
// SoundRecipesVehicle.cpp
AudioClipPtr EngineLoop(const std::string& name);
AudioClipPtr SawLoop(const std::string& name);
}  // namespace sound_recipes

}  // namespace korvex
