/*
 * Copies the shared crowd constants into a manager's public fields and gives it a newly made
 * tumour material. It overwrites whatever those fields held, so per-level changes have to come
 * afterwards.
 */
#include "content/zombies/ZombieManagerTuning.h"

#include "content/zombies/SpecialZombieTuning.h"
#include "content/zombies/ZombieTuning.h"
#include "zombies/ZombieManager.h"

namespace korvex {

void ApplyZombieManagerTuning(ZombieManager& manager) {
    manager.timeToHitZombie = ZombieTuning::kTimeToHitZombie;
    manager.flashRedColor = ZombieTuning::kFlashRedColor;
    manager.distanceToEnableColl = ZombieTuning::kDistanceToEnableColl;
    manager.minSpeed = ZombieTuning::kMinSpeed;
    manager.maxSpeed = ZombieTuning::kMaxSpeed;
    manager.moveSpeedWhileAttacking = ZombieTuning::kMoveSpeedWhileAttacking;
    manager.moveSpeedNotAttacking = ZombieTuning::kMoveSpeedNotAttacking;
    manager.distanceToAttackPlayer = ZombieTuning::kDistanceToAttackPlayer;
    manager.distanceToEnableNav = ZombieTuning::kDistanceToEnableNav;
    manager.distanceToWake = ZombieTuning::kDistanceToWake;
    manager.wanderRadius = ZombieTuning::kWanderRadius;
    manager.minTimeToWander = ZombieTuning::kMinTimeToWander;
    manager.maxTimeToWander = ZombieTuning::kMaxTimeToWander;
    // Must match the walk clip's name in the zombie templates' clip set letter for letter.
    manager.walkingAnim = "Zombie walk";
    // Each call makes a separate material, so recolouring one manager's tumours leaves those of
    // another manager alone.
    manager.fatZombieTumorMat = Material::Make(ShaderKind::Lit, "Fat Zombie Tumour");
    manager.fatZombieTumorMat->SetColor(MaterialProperty::BaseColor, SpecialZombieTuning::kTumour);
}

}  // namespace korvex
