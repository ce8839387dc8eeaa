/*
 * Creates particle emitters in a running engine, steps it frame by frame and checks the particles
 * they hold. Settings are made on the component first and show their effect when the next frame
 * runs, so most checks follow a call to Frames or Seconds. The expected numbers rest on steps of
 * 1/60 second. Most tests read the simulation directly; one also checks what reaches the renderer,
 * and for that it needs a camera.
 */
#include <gmock/gmock.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/PackedColor.h"
#include "platform/render/ParticleEmitter.h"

namespace korvex::test {
namespace {

class ParticleEmitters : public EngineFixture {
protected:
    // Both ends of each range are equal and the radius is 0, so lifetime, speed and starting point
    // are known exactly and tests can compare numbers despite random emission. Callers can still
    // change any field before the next frame, since nothing is emitted until then.
    ParticleEmitter* MakeEmitter(const glm::vec3& position = {0, 1, 0}) {
        GameObject* object = GameObject::Create("effect");
        object->transform.SetPosition(position);
        auto* emitter = object->AddComponent<ParticleEmitter>();
        emitter->startLifetime = {1.0f, 1.0f};
        emitter->startSpeed = {2.0f, 2.0f};
        emitter->shapeRadius = 0.0f;
        return emitter;
    }
    // The vector must have its size before GetParticles fills it. Changes to the result reach the
    // emitter only through SetParticles.
    std::vector<Particle> Live(const ParticleEmitter& emitter) {
        std::vector<Particle> live(emitter.ParticleCount());
        emitter.GetParticles(live);
        return live;
    }
    // Sets no rotation: the camera stands at z -10 and keeps its default direction. Only the
    // drawing test needs it.
    void LookAtOrigin() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform.SetPosition({0, 2, -10});
        eye->AddComponent<Camera>();
    }
};

TEST_F(ParticleEmitters, ABurstComesOutWhole_AtTheObject_AtTheNextStep) {
    ParticleEmitter* emitter = MakeEmitter({3, 1, -2});
    emitter->burstCount = 12;
    EXPECT_EQ(emitter->ParticleCount(), 0u);  // placing or scaling the object after Play still counts
    EXPECT_TRUE(emitter->IsEmitting());
    Frames(1);
    ASSERT_EQ(emitter->ParticleCount(), 12u);
    for (const Particle& particle : Live(*emitter)) {
        // New particles do not move in the step that emits them. At speed 2 one step covers about
        // 0.033, far beyond this tolerance, and their remaining lifetime is still full.
        EXPECT_NEAR(glm::distance(particle.position, glm::vec3(3, 1, -2)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(particle.velocity), 2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(particle.remainingLifetime, particle.startLifetime);
    }
    Frames(10);
    EXPECT_EQ(emitter->ParticleCount(), 12u);  // one burst per cycle, not per frame
}

TEST_F(ParticleEmitters, ParticlesDieWhenTheirLifetimeRunsOutAndTheEmitterThenIsNoLongerAlive) {
    ParticleEmitter* emitter = MakeEmitter();
    emitter->burstCount = 5;
    emitter->startLifetime = {0.5f, 0.5f};
    emitter->duration = 0.2f;
    // This frame emits the burst at full lifetime; ageing starts with the frames after it.
    Frames(1);
    Frames(25);  // 25 steps of ageing: 0.42 s
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    // The 0.2 s duration has passed by now, so it is the living particles that keep the emitter
    // alive.
    EXPECT_TRUE(emitter->IsAlive());
    Frames(5);  // 30 steps: 0.5 s
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticleEmitters, TheRateEmitsItsShareOfTheCycleAndALoopBurstsAgainEachCycle) {
    struct Case {
        const char* name;
        int burst;
        float rate;
        bool looping;
        float seconds;
        size_t expected;
    };
    // The cycle lasts 1 s. Without looping, running for 2 s adds nothing after the first cycle: 30
    // * 1 = 30, and 4 + 10 * 1 = 14. With looping, 2.5 s reaches the starts of three cycles, at 0,
    // 1 and 2 s, so 3 * 3 = 9.
    const Case cases[] = {
        {"thirty a second for one cycle", 0, 30.0f, false, 2.0f, 30},
        {"burst and rate add up", 4, 10.0f, false, 2.0f, 14},
        {"a looping burst each cycle", 3, 0.0f, true, 2.5f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty engine. Emitter pointers from the case before must not be
        // used after this.
        Engine::Reset();
        ParticleEmitter* emitter = MakeEmitter();
        // Longer than any case runs, so no particle dies and the live count equals the number
        // emitted.
        emitter->startLifetime = {10.0f, 10.0f};
        emitter->duration = 1.0f;
        emitter->burstCount = c.burst;
        emitter->rateOverTime = c.rate;
        emitter->looping = c.looping;
        Seconds(c.seconds);
        EXPECT_NEAR(static_cast<double>(emitter->ParticleCount()), static_cast<double>(c.expected), 1.0);
    }
}

TEST_F(ParticleEmitters, SteeredParticlesFlyTheNewWayAndGravityAndDragStillApply) {
    ParticleEmitter* emitter = MakeEmitter({0, 0, 0});
    emitter->burstCount = 3;
    Frames(1);
    std::vector<Particle> live = Live(*emitter);
    // Edits the local copies; the emitter sees them only after SetParticles.
    for (Particle& particle : live) {
        particle.position = {1, 5, 0};
        particle.velocity = {0, 0, 6};
    }
    emitter->SetParticles(live);
    Frames(1);
    // One step at speed 6 moves a particle 6 / 60 = 0.1 along z.
    for (const Particle& particle : Live(*emitter)) EXPECT_NEAR(particle.position.z, 6.0f / 60.0f, 1e-4f);

    emitter->gravity = 10.0f;
    emitter->drag = 6.0f;
    Frames(1);
    for (const Particle& particle : Live(*emitter)) {
        EXPECT_LT(particle.velocity.y, 0.0f);
        // Drag takes a share of the velocity each step: 6 * (1 - 6 / 60) = 5.4.
        EXPECT_NEAR(particle.velocity.z, 6.0f * (1.0f - 6.0f / 60.0f), 1e-4f);
    }

    // A particle written back with no life left is gone at the next step; writing fewer keeps fewer.
    live = Live(*emitter);
    live[0].remainingLifetime = 0.0f;
    // Of the two particles written back, one has no life left. Both count at once, because the
    // dead one is removed only when the next step runs.
    emitter->SetParticles(std::span<const Particle>(live).first(2));
    EXPECT_EQ(emitter->ParticleCount(), 2u);
    Frames(1);
    EXPECT_EQ(emitter->ParticleCount(), 1u);
}

TEST_F(ParticleEmitters, StopLetsParticlesLiveOutClearDropsThemAndPlayStartsAFreshBurst) {
    ParticleEmitter* emitter = MakeEmitter();
    emitter->burstCount = 4;
    emitter->rateOverTime = 60.0f;
    emitter->looping = true;
    Frames(1);
    emitter->Stop();
    // With a lifetime of 1 s nothing dies during the next five frames, so any change in the count
    // would come from emission going on after Stop.
    const size_t stopped = emitter->ParticleCount();
    Frames(5);
    EXPECT_EQ(emitter->ParticleCount(), stopped);
    EXPECT_TRUE(emitter->IsAlive());

    emitter->Clear();
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsAlive());

    // Without the rate, the count after Play is the burst alone: 4, where a second burst would
    // make 8.
    emitter->rateOverTime = 0.0f;
    emitter->Play();
    emitter->Play();  // while emitting, a second Play changes nothing
    Frames(1);
    EXPECT_EQ(emitter->ParticleCount(), 4u);
}

TEST_F(ParticleEmitters, DeactivatingDropsTheParticlesAndReactivatingPlaysAgain) {
    ParticleEmitter* emitter = MakeEmitter();
    emitter->burstCount = 6;
    Frames(3);
    emitter->gameObject().SetActive(false);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    Frames(2);
    // Moved while inactive, so a height of 9 shows that the particles are new ones from the replay
    // and not kept from before.
    emitter->gameObject().transform.SetPosition({0, 9, 0});
    emitter->gameObject().SetActive(true);
    Frames(1);
    ASSERT_EQ(emitter->ParticleCount(), 6u);
    EXPECT_NEAR(Live(*emitter)[0].position.y, 9.0f, 1e-4f);

    // Must be cleared before the object is activated again, as that is when it is consulted.
    emitter->playOnEnable = false;
    emitter->gameObject().SetActive(false);
    emitter->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsEmitting());
}

TEST_F(ParticleEmitters, EmissionStopsAtTheParticleCap) {
    ParticleEmitter* emitter = MakeEmitter();
    emitter->maxParticles = 10;
    emitter->burstCount = 25;
    Frames(1);
    EXPECT_EQ(emitter->ParticleCount(), 10u);
    // An explicit Emit obeys the same cap as a burst: with 10 of 10 alive it adds none.
    emitter->Emit(5);
    EXPECT_EQ(emitter->ParticleCount(), 10u);
}

// 150 bursts of 30 in one frame: the first hundred fill the frame's budget, the rest come out at a
// quarter; a burst the next frame is whole again, and so is a burst of one past the budget.
TEST_F(ParticleEmitters, BurstsPastTheFramesBudgetComeOutThinnedAndTheNextFrameIsWholeAgain) {
    constexpr int kBurst = 30;
    // The number of whole bursts that fit the frame's budget. The 50 emitters beyond it are
    // thinned with integer division: at a quarter, 30 / 4 gives 7 each, so a hundred full bursts
    // make a total of 3000 + 350 = 3350.
    constexpr int kFull = ParticleEmitter::kFullBurstParticlesPerFrame / kBurst;
    std::vector<ParticleEmitter*> crowd;
    for (int i = 0; i < kFull + 50; ++i) {
        crowd.push_back(MakeEmitter());
        crowd.back()->burstCount = kBurst;
    }
    // Dividing a burst of 1 by the thinning divisor would round down to 0, so this emitter covers
    // the lower limit.
    ParticleEmitter* single = MakeEmitter();
    single->burstCount = 1;
    Frames(1);
    size_t total = 0;
    for (const ParticleEmitter* emitter : crowd) total += emitter->ParticleCount();
    EXPECT_EQ(total, static_cast<size_t>(kFull * kBurst + 50 * (kBurst / ParticleEmitter::kThinnedBurstDivisor)));
    EXPECT_EQ(single->ParticleCount(), 1u) << "thinning never drops a burst to nothing";

    ParticleEmitter* later = MakeEmitter();
    later->burstCount = kBurst;
    Frames(1);
    EXPECT_EQ(later->ParticleCount(), static_cast<size_t>(kBurst));
}

TEST_F(ParticleEmitters, AConeFliesAlongTheObjectsUpAndSizeAndSpeedFollowItsScale) {
    ParticleEmitter* emitter = MakeEmitter({0, 0, 0});
    emitter->shape = ParticleEmitter::EmitShape::Cone;
    // With no spread, every particle must fly exactly along Up, which makes the direction check
    // below strict.
    emitter->coneAngle = 0.0f;
    emitter->shapeRadius = 0.5f;
    emitter->burstCount = 8;
    emitter->startSize = {0.3f, 0.3f};
    Transform& pose = emitter->gameObject().transform;
    pose.SetEulerAngles({0, 0, -90});  // Up turned toward +X
    // A scale of 2 doubles speed (2 to 4), size (0.3 to 0.6) and the radius of the base disc (0.5
    // to 1).
    pose.SetLocalScale(glm::vec3(2.0f));
    Frames(1);
    for (const Particle& particle : Live(*emitter)) {
        EXPECT_NEAR(glm::length(particle.velocity), 4.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(particle.velocity), pose.Up()), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(particle.size, 0.6f);
        // On the base disc of radius 1 (0.5 scaled), after one step of flight along Up.
        const glm::vec3 fromAxis = particle.position - pose.Up() * glm::dot(particle.position, pose.Up());
        // The part along Up has been taken out, so distance flown along the axis does not affect
        // this check.
        EXPECT_LE(glm::length(fromAxis), 1.0f + 1e-4f);
    }
}

TEST_F(ParticleEmitters, LiveParticlesAreDrawnFadingOverTheirLifeAndStopBeingDrawnWhenInactive) {
    LookAtOrigin();
    ParticleEmitter* emitter = MakeEmitter({0, 1, 0});
    emitter->burstCount = 7;
    // Standing still keeps the particles in front of the camera for the whole test.
    emitter->startSpeed = {0.0f, 0.0f};
    emitter->startColor = {1, 0, 0, 1};
    emitter->endAlphaScale = 0.0f;
    emitter->endSizeScale = 2.0f;
    emitter->startSize = {0.5f, 0.5f};
    Frames(1);
    Renderer& renderer = Graphics::Get().GetRenderer();
    ASSERT_EQ(renderer.Particles().size(), 7u);
    EXPECT_EQ(renderer.Particles()[0].color, PackColor({1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(renderer.Particles()[0].positionSize.w, 0.5f);
    // Half of the 1 s lifetime: alpha is halfway from 1 to 0, and size is 0.5 times a scale
    // halfway from 1 to 2, so 0.5 * 1.5 = 0.75. The tolerance of 0.02 allows for one step of
    // ageing, about 0.017, in the alpha.
    Seconds(0.5);
    const glm::vec4 halfway = UnpackColor(renderer.Particles()[0].color);
    EXPECT_NEAR(halfway.a, 0.5f, 0.02f);
    EXPECT_NEAR(renderer.Particles()[0].positionSize.w, 0.75f, 0.02f);

    emitter->gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(renderer.Particles().empty());
}

TEST_F(ParticleEmitters, AResetLeavesNoEmitterBehindAndNewOnesStillRun) {
    MakeEmitter()->burstCount = 3;
    // Lets the first emitter hold live particles when Reset runs, so the reset has something to
    // drop.
    Frames(1);
    Engine::Reset();
    ParticleEmitter* fresh = MakeEmitter();
    fresh->burstCount = 2;
    Frames(1);
    EXPECT_EQ(fresh->ParticleCount(), 2u);
}

}  // namespace
}  // namespace korvex::test
