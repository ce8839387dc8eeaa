#pragma once

namespace korvex {

class GameObject;
class Transform;

/// Registry paths of the special zombies, named by the spawn areas of the worlds that have them.
inline constexpr const char* kFatZombieTemplate = "Zombies/Fat Zombie";
inline constexpr const char* kChargerTemplate = "Zombies/Charger";

/// Registers the fat zombie and charger templates (again after every Engine::Reset); their part
/// meshes are built-in shapes. Both are tagged "Zombie", draw a SkinnedMeshRenderer body posed by a
/// SkinnedZombieGait, and read their shared tuning from ZombieManager::instance at the moment of use.
///
/// "Zombies/Fat Zombie": a FatZombieController on a big round body covered in tumours (mesh
/// renderers, recoloured by the manager's fatZombieTumorMat) that drips (a particle emitter); its
/// collider, agent and wandering start off and follow the vehicle's distance as a crowd zombie's do.
/// "Zombies/Charger": a ChargerZombieController on a hunched body with one huge arm, its collider,
/// agent and wandering on; a "Warning Sign" child (off; a DangerNotification points at it from the
/// screen edge while it shows), a "Charge Hit" trigger tagged "KillPlayer" (on only while rushing),
/// a NavMeshObstacle (on while attacking) and an Animator for "Run", "Stop" and "Reset". It raises
/// GameCells::navigationRebakeHeld and navigationRebakeReleased.
void RegisterSpecialZombieTemplates();

GameObject* BuildFatZombie(Transform* parent);
GameObject* BuildCharger(Transform* parent);

}  // namespace korvex
