/*
 * Writes the section's zombie variant into the spawners under this object, inactive ones included,
 * replacing their own choice.
 */
#include "levels/SetLevelSectionCharacterMat.h"

#include "platform/GameObject.h"
#include "zombies/SpawnZombies.h"

namespace korvex {

void SetLevelSectionCharacterMat::SetMaterial() {
    if (zombieVariation.empty()) return;
    for (SpawnZombies* spawner : gameObject().GetComponentsInChildren<SpawnZombies>(true))
        spawner->zombie = zombieVariation;
}

}  // namespace korvex
