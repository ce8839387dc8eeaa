#pragma once
#include <string>

#include "content/zombies/ZombieLooks.h"

namespace korvex {

class GameObject;
class Transform;

/// Registry path of the regular zombie template of `level` ("Zombies/Zombie 0" .. "Zombies/Zombie 3").
std::string ZombieTemplatePath(int level);
/// Registry path of the zombie template of `level` dressed from `wardrobe` ("Zombies/Farm Zombie 0");
/// Plain gives the regular path above.
std::string ZombieTemplatePath(ZombieWardrobe wardrobe, int level);

/// Registers the zombie templates, one per wardrobe and zombie level, with the engine's template registry
/// (call again after every Engine::Reset), and their meshes with the graphics library (once per run).
///
/// Each template is one object tagged "Zombie" carrying, in this order: a trigger SphereCollider
/// (off until the vehicle comes near), a NavMeshAgent and a WanderingAI (both off while dormant), the
/// body BakedMeshAnimator playing "Zombie walk" and "Zombie Attack", and the ZombieController, whose
/// template fields are all filled in. Nothing needs binding: the zombie reads its shared tuning from
/// ZombieManager::instance and syncs its walk through AdjustFPSForZombies::instance (build those with
/// the level, see CrowdAnimationContent.h) at the moment of use.
void RegisterZombieTemplates();

/// Builds one regular zombie of `level` under `parent` (what the templates' recipes do).
GameObject* BuildZombie(int level, Transform* parent);
/// Builds one zombie of `level` dressed from `wardrobe` under `parent`.
GameObject* BuildZombie(ZombieWardrobe wardrobe, int level, Transform* parent);

}  // namespace korvex
