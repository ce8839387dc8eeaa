/*
 * Lists the recipe for each clip as data: its name, synthesis function, priority and voice limit.
 */
#include "content/SoundRecipes.h"

#include "content/SoundNames.h"

namespace korvex {

std::vector<SoundRecipe> AllSoundRecipes() {
    using namespace sound_names;
    using namespace sound_recipes;
    using namespace sound_priority;
    std::vector<SoundRecipe> recipes;
    // Captures i by value, since the lambda runs long after the loop has ended. Splats keep the
    // default priority and have no voice limit.
    for (int i = 0; i < kSplatVariants; ++i)
        recipes.push_back({SplatName(i), [i](const std::string& name) { return Splat(name, i); }});
    // Fields left out take SoundRecipe's defaults: kUpgradeCar gets kEvent and 0, meaning no
    // limit, while kMoneyCatch is kRoutine with at most 4 voices. Names must be unique, as
    // SoundLibrary asserts.
    const SoundRecipe fixed[] = {
        {kMoneyCatch, MoneyCatch, kRoutine, 4},
        {kUpgradeCar, UpgradeCar},
        {kUpgradeWeapon, UpgradeWeapon},
        {kMoneyPayment, MoneyPayment, kRoutine, 3},
        {kNotEnoughCash, NotEnoughCash, kWarning},
        {kGunFire, GunFire, kRoutine, 3},
        {kGunHit, GunHit, kRoutine, 3},
        {kRocketFire, RocketFire, kRoutine, 2},
        {kRocketHit, RocketHit, kEvent, 3},
        {kCollectGasTank, CollectGasTank},
        {kZombieExplosion, ZombieExplosion, kEvent, 3},
        {kDestroyLimb, DestroyLimb},
        {kBeatLevel, BeatLevel, kWarning},
        {kZombieHordeLoop, ZombieHordeLoop},
        {kAmbienceWindLoop, AmbienceWindLoop},
        {kEngineLoop, EngineLoop},
        {kSawLoop, SawLoop},
        {kSurvivorSuccess, SurvivorSuccess},
        {kCashStash, CashStash, kRoutine, 4},
        {kRewardedPickup, RewardedPickup},
        {kBossRoar, BossRoar, kWarning},
        {kUiClick, UiClick},
        {kLevelUnlocked, LevelUnlocked, kWarning},
    };
    recipes.insert(recipes.end(), std::begin(fixed), std::end(fixed));
    return recipes;
}

}  // namespace korvex
