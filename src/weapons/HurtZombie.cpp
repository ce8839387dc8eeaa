/*
 * Turns trigger contacts into start and stop calls on the touched zombie or boss limb; both
 * handlers look the zombie up afresh, so no contact list is kept.
 */
#include "weapons/HurtZombie.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "zombies/BossLimb.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

namespace {
constexpr const char* kHitMarkerTag = "HitMarker";
}  // namespace

void HurtZombie::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (touched.CompareTag(kHitMarkerTag)) {
        if (BossLimb* limb = touched.GetComponent<BossLimb>()) limb->StartHittingBossLimb();
        // Leaves even when no limb component is found, so a tagged object never reaches the zombie
        // lookup.
        return;
    }
    if (ZombieController* zombie = LiveZombieOf(touched)) zombie->StartHittingZombie();
}

void HurtZombie::OnTriggerExit(Collider& other) {
    if (ZombieController* zombie = LiveZombieOf(other.gameObject())) zombie->StopHittingZombie();
}

}  // namespace korvex
