/*
 * Turns trigger contacts into start and stop calls on zombies, and remembers those zombies in
 * `touching` so that switching the volume off can release them. Boss limbs get a start only and
 * are not remembered.
 */
#include "weapons/HurtZombie.h"

#include <algorithm>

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
        return;
    }
    ZombieController* zombie = LiveZombieOf(touched);
    if (!zombie) return;
    zombie->StartHittingZombie();
    // Entering again repeats the start call but adds no second entry, so OnDisable stops each
    // zombie once.
    if (std::find(touching.begin(), touching.end(), zombie) == touching.end()) touching.emplace_back(zombie);
}

void HurtZombie::OnTriggerExit(Collider& other) {
    ZombieController* zombie = LiveZombieOf(other.gameObject());
    if (!zombie) return;
    zombie->StopHittingZombie();
    touching.erase(std::remove(touching.begin(), touching.end(), zombie), touching.end());
}

void HurtZombie::OnDisable() {
    std::vector<Ref<ZombieController>> left;
    // Emptied before the calls, so an exit arriving during them cannot change the list being
    // walked.
    left.swap(touching);
    for (const Ref<ZombieController>& zombie : left)
        if (ZombieController* live = zombie.Get()) live->StopHittingZombie();
}

}  // namespace korvex
