/*
 * Steers live particles by rewriting their velocities each frame. OnEnable empties the target and
 * starts a delayed sequence, and Update does nothing until that sequence has supplied target and
 * emitter.
 */
#include "feedback/MakeParticleTrackToObject.h"

#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"

namespace korvex {

void MakeParticleTrackToObject::OnEnable() {
    // On reuse the old target would otherwise start the pull before the delay is over.
    target = nullptr;
    StartSequence(TakeTarget());
}

Sequence MakeParticleTrackToObject::TakeTarget() {
    co_await WaitSeconds(trackDelay);
    target =
        SpawnParticleEffects::instance ? SpawnParticleEffects::instance->gasTargetPos : Ref<GameObject>();
    p = gameObject().GetComponent<ParticleEmitter>();
}

void MakeParticleTrackToObject::Update() {
    const GameObject* goal = target.Get();
    if (!goal || !p) return;
    const glm::vec3 destination = goal->transform.Position();
    // Sized to the live count each frame; the buffer only grows, so steady frames do not allocate.
    if (particles.size() < p->ParticleCount()) particles.resize(p->ParticleCount());
    const size_t count = p->GetParticles(particles);
    for (size_t i = 0; i < count; ++i) {
        Particle& particle = particles[i];
        const glm::vec3 toGoal = destination - particle.position;
        const float distance = glm::length(toGoal);
        // A particle exactly on the target has no direction, and dividing by its distance would
        // give an invalid velocity.
        if (distance <= 0.0f) {
            particle.velocity = glm::vec3(0.0f);
            continue;
        }
        const float age = particle.startLifetime - particle.remainingLifetime;
        // At strength 10, a particle 0.5 s old and 2 m away flies at 10 m/s.
        particle.velocity = toGoal / distance * (age * distance * pullStrength);
    }
    // The buffer may be longer than the live count, so only the filled part goes back.
    p->SetParticles(std::span<const Particle>(particles.data(), count));
}

}  // namespace korvex
