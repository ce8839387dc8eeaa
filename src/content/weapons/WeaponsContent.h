#pragma once

namespace korvex {

class DetectZombiesWithinGunRange;
class GameCells;
class GameObject;
class GunController;
class RocketLauncherController;
class SpawnParticleEffects;
class Transform;
class ZombieManager;
class ZombieTracker;

/// Builds the gun-range volume: a trigger sphere on its own kinematic body that follows a point on
/// `vehicle` (not on the model, so it survives every model rebuild).
DetectZombiesWithinGunRange* BuildGunRange(GameObject& vehicle);

/// Builds the gun under `parent` (the vehicle container, so it rides the model and its hover), switched
/// off until bought: pedestal, turret with one visual per damage level, rest pose, and its listeners
/// (damage level -> UpdateGunVisuals, gunScale -> ChangeScale). The vehicle controller moves it onto
/// each model's "Gun Pos" and switches it on once "Unlocked Gun" is saved.
GunController* BuildGun(Transform& parent, GameCells& cells, DetectZombiesWithinGunRange& range);

/// The same for the rocket launcher ("RL Pos", "Unlocked RL"): one pod per rocket damage level, the
/// rocket damage level as its cycle and visuals level, rocketLauncherScale as its scale.
RocketLauncherController* BuildRocketLauncher(Transform& parent, GameCells& cells, DetectZombiesWithinGunRange& range);

/// The upgrade buttons raise the int gun damage level; the zombies' damage formula reads the float
/// one. Listeners on `owner` keep the float equal to the int level: once when the scene wakes (after
/// the saved level is loaded) and at every change.
void WireGunDamageForZombies(GameObject& owner, GameCells& cells);

/// Scene references of the explosions: the particle manager spawns the weapons' explosion template
/// and sizes it to the blast-radius upgrade (its list of live ones is wired with the other scene
/// services); the zombie manager refreshes its cached gun damage whenever the float damage cell changes.
void WireWeaponsIntoLevel(SpawnParticleEffects& effects, ZombieManager& zombies, GameCells& cells);

}  // namespace korvex
