/*
 * Lists each clip's name, maker function and priority; nothing is synthesised until a caller
 * invokes `make`.
 */
#include "content/SoundRecipes.h"

#include "content/SoundNames.h"

namespace korvex {

std::vector<SoundRecipe> AllSoundRecipes() {
    using namespace sound_names;
    using namespace sound_recipes;
    using namespace sound_priority;
    std::vector<SoundRecipe> recipes;
    // The lambda captures `i` by value because it is called after this loop has ended. Splats name
    // no priority and so take the default, kEvent.
    for (int i = 0; i < kSplatVariants; ++i)
        recipes.push_back({SplatName(i), [i](const std::string& name) { return Splat(name, i); }});
    // Entries without a third value also get kEvent. Each name must be unique, splat names
    // included, or the library's assertion fails when it loads them.
    const SoundRecipe fixed[] = {
        {kMoneyCatch, MoneyCatch, kRoutine},
        {kUpgradeCar, UpgradeCar},
        {kUpgradeWeapon, UpgradeWeapon},
        {kMoneyPayment, MoneyPayment, kRoutine},
        {kNotEnoughCash, NotEnoughCash, kWarning},
        {kGunFire, GunFire, kRoutine},
        {kGunHit, GunHit, kRoutine},
        {kRocketFire, RocketFire, kRoutine},
        {kRocketHit, RocketHit},
        {kCollectGasTank, CollectGasTank},
        {kZombieExplosion, ZombieExplosion},
        {kDestroyLimb, DestroyLimb},
        {kBeatLevel, BeatLevel, kWarning},
        {kZombieHordeLoop, ZombieHordeLoop},
        {kAmbienceWindLoop, AmbienceWindLoop},
        {kSurvivorSuccess, SurvivorSuccess},
        {kCashStash, CashStash, kRoutine},
        {kRewardedPickup, RewardedPickup},
        {kBossRoar, BossRoar, kWarning},
        {kUiClick, UiClick},
        {kLevelUnlocked, LevelUnlocked, kWarning},
    };
    recipes.insert(recipes.end(), std::begin(fixed), std::end(fixed));
    return recipes;
}

}  // namespace korvex
