#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/Component.h"
#include "platform/render/ParticleQuad.h"

namespace korvex {

class Renderer;

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};        // metres
    glm::vec3 velocity{0.0f};        // metres per second
    glm::vec4 color{1.0f};           // its own colour; the fade over its life is applied when drawn
    float size = 0.2f;               // metres; the growth over its life is applied when drawn
    float remainingLifetime = 1.0f;  // seconds; the particle dies at 0
    float startLifetime = 1.0f;      // seconds it was given at birth
};

/// Emits camera-facing particles from its object and simulates them in world space: each frame, after
/// LateUpdate and in game time, live particles age, fall by `gravity`, slow by `drag` and move; then the
/// emitter emits its burst (at the start of each cycle) and its rate. Moving the object later does not
/// drag the particles along. Start size, start speed and shape radius follow the object's world scale.
///
/// A cycle lasts `duration`; a looping emitter starts the next one, else it stops emitting and its
/// particles live out their lifetime. Emission happens in the simulation step, not at `Play`, so that
/// whoever placed or scaled the object in the same frame sees the burst come out there.
/// Becoming inactive stops the emitter and drops its particles; with `playOnEnable` it plays afresh each
/// time it becomes active (from the pool, too). Storage is one dense array, grown only when needed.
///
/// Bursts share a budget per frame: once kFullBurstParticlesPerFrame particles have burst in a frame,
/// later bursts that frame come out at 1/kThinnedBurstDivisor of their count (at least one). A mass
/// kill lands hundreds of identical bursts on one spot, where the thinned ones look the same.
class ParticleEmitter : public Component {
public:
    static constexpr int kFullBurstParticlesPerFrame = 3000;
    static constexpr int kThinnedBurstDivisor = 4;

    enum class EmitShape {
        Sphere,  // from inside a ball of `shapeRadius`, flying straight out from its centre
        Cone,    // from a disc of `shapeRadius` across the object's Up axis, within `coneAngle` of Up
    };

    ~ParticleEmitter() override;

    // Authored: the main module
    float duration = 1.0f;  // seconds of one emission cycle, > 0
    bool looping = false;
    bool playOnEnable = true;
    glm::vec2 startLifetime{1.0f, 1.0f};  // seconds, drawn uniformly in [x, y]
    glm::vec2 startSpeed{2.0f, 2.0f};     // metres per second, drawn in [x, y]
    glm::vec2 startSize{0.2f, 0.2f};      // metres, drawn in [x, y]
    glm::vec4 startColor{1.0f};
    float gravity = 0.0f;     // metres per second squared, pulling toward -Y (negative rises)
    float drag = 0.0f;        // fraction of the speed lost per second, 0..
    int maxParticles = 1000;  // live particles at most; emission past it is dropped

    // Authored: emission
    int burstCount = 0;         // particles at the start of each cycle
    float rateOverTime = 0.0f;  // particles per second while the cycle runs

    // Authored: shape
    EmitShape shape = EmitShape::Sphere;
    float shapeRadius = 0.1f;  // metres, before scale
    float coneAngle = 25.0f;   // degrees from the Up axis, 0..90

    // Authored: look over the lifetime (drawn values only; the particle keeps its own)
    float endSizeScale = 1.0f;   // size at death as a multiple of its own size
    float endAlphaScale = 1.0f;  // alpha at death as a multiple of its own alpha (0 fades out)
    ParticleQuad::Shape particleShape = ParticleQuad::Shape::Disc;

    /// Starts a cycle: the burst comes out at the next simulation step. Does nothing while emitting.
    void Play();
    /// Stops emitting; live particles live out their lifetime.
    void Stop();
    /// Drops every live particle (emission goes on if playing).
    void Clear();
    /// Emits `count` particles now, at the object's current pose, whether playing or not.
    void Emit(int count);

    /// True while the cycle runs (Play until the end of a non-looping cycle or Stop).
    bool IsEmitting() const { return emitting; }
    /// True while emitting or while particles are left.
    bool IsAlive() const { return emitting || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    /// Copies up to `out.size()` live particles into `out`; returns how many.
    size_t GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with `in` (its first `maxParticles`). A particle whose remaining
    /// lifetime is 0 or less dies at the next step.
    void SetParticles(std::span<const Particle> in);

    /// Advances this emitter by `deltaSeconds`; the engine calls it once a frame for every active one.
    void Simulate(float deltaSeconds);
    /// Adds its particles to the frame being drawn.
    void Submit(Renderer& renderer) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct EmitterRegistry;

    /// What every particle of one Emit shares, worked out once for the whole burst.
    struct EmitPose {
        glm::vec3 origin{0.0f};
        glm::mat3 axes{1.0f};
        float scale = 1.0f;
        float radius = 0.0f;      // metres, scaled
        float widestTilt = 0.0f;  // radians from Up, for cones
        glm::vec2 lifetime{1.0f};  // the start ranges, lowest first
        glm::vec2 speed{1.0f};
        glm::vec2 size{1.0f};
    };
    void EmitOne(const EmitPose& at);

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0.0f;  // seconds into the current cycle
    float rateCarry = 0.0f;  // fraction of a particle owed by the rate
    size_t registrySlot = static_cast<size_t>(-1);
};

}  // namespace korvex
