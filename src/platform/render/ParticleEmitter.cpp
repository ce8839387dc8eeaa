#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace korvex {

namespace {

constexpr size_t kNoSlot = static_cast<size_t>(-1);
constexpr float kShortestLifetime = 1e-3f;  // seconds; a zero lifetime would divide by zero when drawn
// Seconds; a lifetime of n frame steps ends at the n-th step despite the rounding of the subtractions.
constexpr float kLifetimeTolerance = 1e-5f;

/// An authored [x, y] range as lowest and highest, whichever way round it was written.
glm::vec2 Ordered(const glm::vec2& range) { return {std::min(range.x, range.y), std::max(range.x, range.y)}; }

float Draw(const glm::vec2& ordered) { return Random::Range(ordered.x, ordered.y); }

// Particle directions are only drawn, never fed back into the game, and need four decimals at most;
// a burst takes up to four sines and cosines per particle. Odd Taylor series to the ninth power on
// [-pi/2, pi/2], where its error stays under 4e-6.
float FastSin(float x) {
    const float turns = x * glm::one_over_two_pi<float>();
    x -= glm::two_pi<float>() * static_cast<float>(static_cast<int>(turns + (turns >= 0.0f ? 0.5f : -0.5f)));  // to [-pi, pi]
    if (x > glm::half_pi<float>()) x = glm::pi<float>() - x;
    if (x < -glm::half_pi<float>()) x = -glm::pi<float>() - x;
    const float x2 = x * x;
    return x * (1.0f + x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f + x2 * (1.0f / 362880.0f)))));
}

float FastCos(float x) { return FastSin(x + glm::half_pi<float>()); }

glm::vec3 RandomDirection() {
    const float y = Random::Range(-1.0f, 1.0f);
    const float around = Random::Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {ring * FastCos(around), y, ring * FastSin(around)};
}

}  // namespace

/// The active emitters, stepped by one frame hook after LateUpdate and drawn by one submitter, so that
/// enabling and disabling emitters (pooled effects do it all the time) never edits the engine's hook list
/// while the engine walks it.
struct EmitterRegistry {
    std::vector<ParticleEmitter*> live;
    Engine::HookId simulateHook = 0;
    int submitter = 0;
    uint64_t budgetFrame = 0;
    int burstParticlesThisFrame = 0;

    static EmitterRegistry& Get() {
        // Never destroyed: emitters still alive when the engine goes at exit may reach it from their
        // destructor.
        static EmitterRegistry* const registry = new EmitterRegistry();
        return *registry;
    }

    EmitterRegistry() {
        // Engine::Reset has removed every hook and Graphics its submitters by the time this runs.
        Engine::Get().AddResetHook([this] {
            for (ParticleEmitter* emitter : live) emitter->registrySlot = kNoSlot;
            live.clear();
            simulateHook = 0;
            submitter = 0;
            burstParticlesThisFrame = 0;
        });
    }

    void Add(ParticleEmitter& emitter) {
        if (emitter.registrySlot != kNoSlot) return;
        emitter.registrySlot = live.size();
        live.push_back(&emitter);
        if (simulateHook == 0)
            simulateHook = Engine::Get().AddHook(FramePhase::LateFrame, [this] { SimulateAll(); });
        if (submitter == 0)
            submitter = Graphics::Get().AddSubmitter([this](Renderer& renderer) { SubmitAll(renderer); });
    }

    void Remove(ParticleEmitter& emitter) {
        const size_t slot = emitter.registrySlot;
        if (slot == kNoSlot) return;
        live[slot] = live.back();
        live[slot]->registrySlot = slot;
        live.pop_back();
        emitter.registrySlot = kNoSlot;
    }

    /// How many of a burst of `count` come out, given what has burst so far this frame.
    int BurstAllowance(int count) {
        if (count <= 0) return count;
        if (Time::FrameCount() != budgetFrame) {
            budgetFrame = Time::FrameCount();
            burstParticlesThisFrame = 0;
        }
        const bool full = burstParticlesThisFrame < ParticleEmitter::kFullBurstParticlesPerFrame;
        const int allowed = full ? count : std::max(1, count / ParticleEmitter::kThinnedBurstDivisor);
        burstParticlesThisFrame += allowed;
        return allowed;
    }

    void SimulateAll() {
        const float deltaSeconds = Time::DeltaTime();
        for (size_t i = 0; i < live.size(); ++i) live[i]->Simulate(deltaSeconds);
    }

    void SubmitAll(Renderer& renderer) {
        for (const ParticleEmitter* emitter : live) emitter->Submit(renderer);
    }
};

ParticleEmitter::~ParticleEmitter() {
    // Normally OnDisable has already left the registry; an emitter destroyed without it must not linger.
    EmitterRegistry::Get().Remove(*this);
}

void ParticleEmitter::OnEnable() {
    EmitterRegistry::Get().Add(*this);
    if (playOnEnable) {
        particles.clear();
        emitting = false;
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    EmitterRegistry::Get().Remove(*this);
    emitting = false;
    burstDue = false;
    particles.clear();
}

void ParticleEmitter::OnDestroy() { EmitterRegistry::Get().Remove(*this); }

void ParticleEmitter::Play() {
    if (emitting) return;
    emitting = true;
    burstDue = true;
    cycleTime = 0.0f;
    rateCarry = 0.0f;
}

void ParticleEmitter::Stop() {
    emitting = false;
    burstDue = false;
}

void ParticleEmitter::Clear() { particles.clear(); }

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    const Transform& pose = transform();
    const glm::vec3 scale = glm::abs(pose.LossyScale());
    EmitPose at;
    at.scale = (scale.x + scale.y + scale.z) / 3.0f;
    at.axes = glm::mat3_cast(pose.Rotation());
    at.origin = pose.Position();
    at.radius = std::max(0.0f, shapeRadius) * at.scale;
    at.widestTilt = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f));
    at.lifetime = Ordered(startLifetime);
    at.speed = Ordered(startSpeed);
    at.size = Ordered(startSize);
    const int room = std::max(0, maxParticles - static_cast<int>(particles.size()));
    for (int i = std::min(count, room); i > 0; --i) EmitOne(at);
}

void ParticleEmitter::EmitOne(const EmitPose& at) {
    Particle particle;
    particle.startLifetime = std::max(kShortestLifetime, Draw(at.lifetime));
    particle.remainingLifetime = particle.startLifetime;
    const float speed = Draw(at.speed) * at.scale;
    particle.size = Draw(at.size) * at.scale;
    particle.color = startColor;
    if (shape == EmitShape::Sphere) {
        const glm::vec3 direction = RandomDirection();
        particle.position = at.origin + direction * (at.radius * std::cbrt(Random::Value()));
        particle.velocity = direction * speed;
    } else {
        // Farther from the axis on the base disc means farther from the axis in flight, as a cone opens.
        const float out = std::sqrt(Random::Value());
        const float around = Random::Range(0.0f, glm::two_pi<float>());
        const float tilt = out * at.widestTilt;
        const glm::vec3 spoke(FastCos(around), 0.0f, FastSin(around));
        const glm::vec3 direction = spoke * FastSin(tilt) + glm::vec3(0.0f, FastCos(tilt), 0.0f);
        particle.position = at.origin + at.axes * (spoke * (out * at.radius));
        particle.velocity = at.axes * direction * speed;
    }
    particles.push_back(particle);
}

size_t ParticleEmitter::GetParticles(std::span<Particle> out) const {
    const size_t count = std::min(out.size(), particles.size());
    std::copy_n(particles.begin(), count, out.begin());
    return count;
}

void ParticleEmitter::SetParticles(std::span<const Particle> in) {
    const size_t count = std::min(in.size(), static_cast<size_t>(std::max(0, maxParticles)));
    particles.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleEmitter::Simulate(float deltaSeconds) {
    // Age and move, keeping the survivors in order so a reader sees the same index for the same particle.
    const glm::vec3 pull(0.0f, -gravity * deltaSeconds, 0.0f);
    const float keep = std::max(0.0f, 1.0f - drag * deltaSeconds);
    size_t kept = 0;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= deltaSeconds;
        if (particle.remainingLifetime <= kLifetimeTolerance) continue;
        particle.velocity = (particle.velocity + pull) * keep;
        particle.position += particle.velocity * deltaSeconds;
        particles[kept++] = particle;
    }
    particles.resize(kept);

    if (!emitting) return;
    if (burstDue) {
        burstDue = false;
        Emit(EmitterRegistry::Get().BurstAllowance(burstCount));
    }
    const float cycle = std::max(duration, kShortestLifetime);
    const float before = cycleTime;
    cycleTime += deltaSeconds;
    const float rateSeconds = looping ? deltaSeconds : std::max(0.0f, std::min(cycleTime, cycle) - before);
    rateCarry += std::max(0.0f, rateOverTime) * rateSeconds;
    const int owed = static_cast<int>(rateCarry);
    rateCarry -= static_cast<float>(owed);
    Emit(owed);
    if (cycleTime < cycle) return;
    if (looping) {
        cycleTime = std::fmod(cycleTime, cycle);
        burstDue = true;
    } else {
        emitting = false;
    }
}

void ParticleEmitter::Submit(Renderer& renderer) const {
    ParticleQuad quad;
    quad.shape = particleShape;
    for (const Particle& particle : particles) {
        const float life = std::max(particle.startLifetime, kShortestLifetime);
        const float age = std::clamp(1.0f - particle.remainingLifetime / life, 0.0f, 1.0f);
        quad.position = particle.position;
        quad.size = particle.size * (1.0f + (endSizeScale - 1.0f) * age);
        quad.color = particle.color;
        quad.color.a *= 1.0f + (endAlphaScale - 1.0f) * age;
        renderer.SubmitParticle(quad);
    }
}

}  // namespace korvex
