#pragma once

namespace korvex {

class GameObject;
class SpawnParticleEffects;
class Transform;
class ZombieTracker;

/// The services that need scene references made later in the build.
struct SceneServices {
    SpawnParticleEffects* particles = nullptr;
};

/// The scene singletons every play scene holds: sound, effects, haptics and the console switches.
SceneServices BuildSceneServices(Transform& parent);

/// Gives the effects spawner what the rest of the scene holds: the vehicle and its gas-can target,
/// the zombie tracker's list of live explosions, and the census of zombie levels that sizes the
/// splat pools. Call it in the same build as the level systems and the vehicle, before the first frame.
void WireSceneServices(const SceneServices& services, ZombieTracker& tracker, GameObject& vehicle);

}  // namespace korvex
