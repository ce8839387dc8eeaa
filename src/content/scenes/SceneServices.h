#pragma once

namespace korvex {

class GameObject;
class PurchaseManager;
class SpawnParticleEffects;
class Transform;
class ZombieTracker;

/// The services that need scene references made later in the build.
struct SceneServices {
    SpawnParticleEffects* particles = nullptr;
    /// For the weapon screen to hand its panels to.
    PurchaseManager* purchases = nullptr;
};

/// The scene singletons every play scene holds: the purchase manager (first, so the saved levels
/// reach their cells before anything reads them), sound, effects, haptics and the console switches.
SceneServices BuildSceneServices(Transform& parent);

/// Gives the effects spawner what the rest of the scene holds: the vehicle and its gas-can target,
/// the zombie tracker's list of live explosions, and the census of zombie levels that sizes the
/// splat pools; and hangs the engine and saw sounds on the vehicle. Call it in the same build as the
/// level systems and the vehicle, before the first frame.
void WireSceneServices(const SceneServices& services, ZombieTracker& tracker, GameObject& vehicle);

}  // namespace korvex
