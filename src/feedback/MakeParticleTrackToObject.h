#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/render/ParticleEmitter.h"

namespace korvex {

class GameObject;

/// Pulls the live particles of its object's emitter toward the vehicle's gas target: each frame every
/// particle flies straight at the target at age x distance x `pullStrength`, so particles leave slowly and
/// speed up the older they get and the farther they are. The target is taken `trackDelay` seconds after
/// each activation, so a fresh burst spreads before it homes in (from the pool, too).
class MakeParticleTrackToObject : public Component {
public:
    // Authored
    float trackDelay = 0.1f;     // seconds after activation before the particles start to home in
    float pullStrength = 10.0f;  // per second squared: speed = age (s) x distance (m) x this

    // Run-time state
    ParticleEmitter* p = nullptr;     // the object's own emitter, taken with the target
    Ref<GameObject> target;           // the point the particles fly to; empty until the delay has passed
    std::vector<Particle> particles;  // working buffer of the emitter's live particles

    void OnEnable() override;
    void Update() override;

private:
    Sequence TakeTarget();
};

}  // namespace korvex
