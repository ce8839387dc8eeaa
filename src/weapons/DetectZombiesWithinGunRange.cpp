/*
 * Keeps the list of zombies inside the gun's range trigger, which GunController reads to pick a
 * target. Entries hold references that go empty when a zombie is destroyed, and a timer in Update
 * sweeps those out. Enabling the component or calling ResetGunController starts from an empty
 * list.
 */
#include "weapons/DetectZombiesWithinGunRange.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

DetectZombiesWithinGunRange* DetectZombiesWithinGunRange::instance = nullptr;

void DetectZombiesWithinGunRange::Awake() { instance = this; }

// Entries from before a switch-off may be out of range by now.
void DetectZombiesWithinGunRange::OnEnable() { zombies.clear(); }

void DetectZombiesWithinGunRange::OnDestroy() {
    // Leaves the static alone if a later object has already claimed it.
    if (instance == this) instance = nullptr;
}

bool DetectZombiesWithinGunRange::Listed(const GameObject* zombie) const {
    return std::any_of(zombies.begin(), zombies.end(), [zombie](const Ref<GameObject>& e) { return e == zombie; });
}

void DetectZombiesWithinGunRange::OnTriggerEnter(Collider& other) {
    if (!Enabled()) return;
    GameObject& object = other.gameObject();
    // Dead zombies are not listed, and a second collider of the same zombie adds nothing.
    if (LiveZombieOf(object) && !Listed(&object)) zombies.emplace_back(&object);
}

void DetectZombiesWithinGunRange::OnTriggerExit(Collider& other) {
    if (!Enabled()) return;
    GameObject& object = other.gameObject();
    // The tag alone decides, so a zombie killed within range can still be removed on leaving.
    if (object.Tag() == "Zombie") RemoveZombie(&object);
}

void DetectZombiesWithinGunRange::RemoveZombie(GameObject* zombie) {
    if (!zombie) return;
    auto found = std::find_if(zombies.begin(), zombies.end(), [zombie](const Ref<GameObject>& e) { return e == zombie; });
    if (found != zombies.end()) zombies.erase(found);
}

void DetectZombiesWithinGunRange::ResetGunController() { zombies.clear(); }

void DetectZombiesWithinGunRange::Update() {
    timerForCleanList += Time::DeltaTime();
    // Skips the sweep on most frames; readers meanwhile have to cope with empty entries.
    if (timerForCleanList <= ticToCleanList) return;
    timerForCleanList = 0.0f;
    std::erase_if(zombies, [](const Ref<GameObject>& e) { return !e; });
}

}  // namespace korvex
