#include "content/SoundRecipes.h"

#include "content/SoundNames.h"

namespace korvex {

std::vector<SoundRecipe> AllSoundRecipes() {
    using namespace sound_names;
    using namespace sound_recipes;
    std::vector<SoundRecipe> recipes;
    for (int i = 0; i < kSplatVariants; ++i)
        recipes.push_back({SplatName(i), [i](const std::string& name) { return Splat(name, i); }});
    const SoundRecipe fixed[] = {
        {kMoneyCatch, MoneyCatch},
        {kUpgradeCar, UpgradeCar},
        {kUpgradeWeapon, UpgradeWeapon},
        {kMoneyPayment, MoneyPayment},
        {kNotEnoughCash, NotEnoughCash},
        {kGunFire, GunFire},
        {kGunHit, GunHit},
        {kRocketFire, RocketFire},
        {kRocketHit, RocketHit},
        {kCollectGasTank, CollectGasTank},
        {kZombieExplosion, ZombieExplosion},
        {kDestroyLimb, DestroyLimb},
        {kBeatLevel, BeatLevel},
        {kZombieHordeLoop, ZombieHordeLoop},
        {kAmbienceWindLoop, AmbienceWindLoop},
        {kSurvivorSuccess, SurvivorSuccess},
        {kCashStash, CashStash},
        {kRewardedPickup, RewardedPickup},
        {kBossRoar, BossRoar},
        {kUiClick, UiClick},
        {kLevelUnlocked, LevelUnlocked},
    };
    recipes.insert(recipes.end(), std::begin(fixed), std::end(fixed));
    return recipes;
}

}  // namespace korvex
