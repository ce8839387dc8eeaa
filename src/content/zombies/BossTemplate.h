#pragma once

namespace korvex {

class GameObject;
class Transform;

/// Registers "Zombies/Boss" with the engine's template registry (call again after every
/// Engine::Reset) and its meshes with the graphics library (once per run).
///
/// The template is one giant zombie rooted at its feet: a NavMeshAgent, the Animator and the
/// BossBodyPose that drive its bones, the SkinnedMeshRenderer body (slots: 0 body, 1 eyes and teeth,
/// 2 and 3 the arms, 4 the tumour-covered leg), the body BoxCollider the death splats land in, the
/// slam's "KillPlayer" trigger (live only at the impact) and the BossController, whose cells and
/// per-world lists are bound from GameCells. Three limbs carry a BossLimb on a "HitMarker" trigger
/// box: both arms and the tumour leg. The pose's end of the slam is bound to ResetFromFlop and the
/// vehicle's entry into the hub to PlayerWentIntoHub.
void RegisterBossTemplate();

/// Builds one boss under `parent` (what the template's recipe does).
GameObject* BuildBoss(Transform* parent);

}  // namespace korvex
