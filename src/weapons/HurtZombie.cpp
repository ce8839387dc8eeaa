#include "weapons/HurtZombie.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

void HurtZombie::OnTriggerEnter(Collider& other) {
    if (ZombieController* zombie = LiveZombieOf(other.gameObject())) zombie->StartHittingZombie();
    // limbs: StartHittingBossLimb on objects tagged "HitMarker" (and on a solid touch of one) joins
    // here once boss limbs exist.
}

void HurtZombie::OnTriggerExit(Collider& other) {
    if (ZombieController* zombie = LiveZombieOf(other.gameObject())) zombie->StopHittingZombie();
}

}  // namespace korvex
