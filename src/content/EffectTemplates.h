#pragma once
#include <array>
#include <functional>
#include <string>

namespace korvex {

class GameObject;
class IntScriptableData;
class Transform;

/// Registry paths of the effect and drop templates that the particle manager spawns.
namespace EffectPaths {
inline constexpr int kZombieLevels = 4;  // zombie levels 0..3 have their own splat colour
std::string ZombieSplat(int zombieLevel);
std::string ZombieGroundSplat(int zombieLevel);
inline constexpr const char* kBossSplat = "Effects/Boss Splat";
inline constexpr const char* kShotHit = "Effects/Shot Hit";
inline constexpr const char* kRocketShoot = "Effects/Rocket Shoot";
inline constexpr const char* kRocketExplosion = "Effects/Rocket Explosion";
inline constexpr const char* kFatZombieExplosion = "Effects/Fat Zombie Explosion";
inline constexpr const char* kUpgradeCar = "Effects/Upgrade Car";
inline constexpr const char* kUpgradePart = "Effects/Upgrade Part";
inline constexpr const char* kStashPoof = "Effects/Stash Poof";
inline constexpr const char* kPlusOne = "Effects/Plus One";
inline constexpr const char* kGasCollect = "Effects/Gas Collect";
inline constexpr const char* kCashPickup = "Pickups/Cash";
inline constexpr const char* kGasCan = "Pickups/Gas Can";
/// One rewarded-video pickup per boost kind, in boost order: speed, auto-bank, instant cash, magnet.
inline constexpr const char* kRvPickups[] = {"Pickups/RV Speed", "Pickups/RV AutoBank",
                                             "Pickups/RV InstantCash", "Pickups/RV MoneyMagnet"};
}  // namespace EffectPaths

/// Registers every effect and drop template and the meshes they draw (again after an Engine::Reset).
/// The pickups carry their looks, tags and trigger volumes; their behaviour components are added by
/// the vehicle's content.
void RegisterEffectTemplates();

/// The scene's particle manager: a SpawnParticleEffects with every template path and orientation set.
/// The scene builder still sets its scene references (vehicle, gas target, bombs list, explosion
/// sizing, zombie finder): see BuildSceneServices and WireSceneServices.
GameObject* BuildParticleManager(Transform* parent);

}  // namespace korvex
