/*
 * Returns an object's zombie component after three checks in order: the tag, the component, which
 * is logged when absent, and the `dead` flag, which yields nullptr silently.
 */
#include "zombies/ZombieLookup.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "zombies/ZombieController.h"

namespace korvex {

ZombieController* LiveZombieOf(const GameObject& object) {
    if (object.Tag() != "Zombie") return nullptr;
    ZombieController* zombie = object.GetComponent<ZombieController>();
    if (!zombie) {
        Log::Write("Object \"" + object.Name() + "\" is tagged Zombie but has no zombie component; skipped");
        return nullptr;
    }
    return zombie->dead ? nullptr : zombie;
}

}  // namespace korvex
