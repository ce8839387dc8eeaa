/*
 * Breaks a prop once, whether through a trigger contact, a solid collision or a direct SmashNow
 * call. The entry points decide whether a hit counts, and SmashAt then swaps the models and plays
 * the effect. All of them test smashedAlready, which SmashAt sets and nothing here clears.
 */
#include "zombies/Smash_On_Hit.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace korvex {

void Smash_On_Hit::OnTriggerEnter(Collider& other) {
    if (smashedAlready || !IsActiveAndEnabled()) return;
    // The point on the hitter's collider nearest the prop stands in for a contact point.
    const glm::vec3 point = other.ClosestPoint(transform().Position());
    const GameObject& hitter = other.gameObject();
    if (hitter.CompareTag(kPlayerTag)) SmashAt(point);
    // A hit already smashed by the rule above must not take a second effect from the pool.
    if (!smashedAlready && enemyCanHit && hitter.Layer() == SmashLayers::kVictim) SmashAt(point);
    if (!smashedAlready && hitter.Layer() == SmashLayers::kSmashObject) SmashAt(point);
}

void Smash_On_Hit::OnCollisionEnter(const Collision& collision) {
    // Solid hits repeat while bodies touch: the prop breaks once.
    if (smashedAlready || !collision.gameObject || collision.gameObject->Layer() != SmashLayers::kEnemy) return;
    SmashAt(collision.point);
}

void Smash_On_Hit::SmashNow() {
    Log::Write("Smash");
    if (smashedAlready || !IsActiveAndEnabled()) return;
    // Passing the offset position makes the effect appear there whichever way
    // spawnParticleAtCollisionSpot is set.
    SmashAt(transform().Position() + particleOffset);
}

void Smash_On_Hit::SmashAt(const glm::vec3& point) {
    smashedAlready = true;
    if (brokenVersion) brokenVersion->SetActive(true);
    if (combinedVersion) combinedVersion->SetActive(false);
    // The models are already swapped here, so a prop without an effect still breaks.
    if (particles.empty()) return;
    const glm::vec3 at = spawnParticleAtCollisionSpot ? point : transform().Position() + particleOffset;
    ObjectPool& pool = Engine::Get().Pool();
    // The effect is handed back with a delay of particleSeconds, so it can play out first.
    if (GameObject* effect = pool.Take(particles, at)) pool.Return(effect, particleSeconds);
}

}  // namespace korvex
