/*
 * Times the physics of a crowded level at two depths: WorldLevel drives PhysicsWorld directly,
 * while EngineLevel builds game objects and steps through Physics::Get(). Each constructor lays
 * out its level from seed 7 and runs 50 steps before any timing starts. A Step() moves the awake
 * zombies, sets the vehicle's velocity and only then advances the simulation, so walking and pose
 * writes are part of the measured time. Awake zombies are created first, which lets one index
 * address a walker and its collider. Two further benchmarks switch 1,000 awake colliders off and
 * on without stepping.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace korvex {
namespace {

// A level as the game has it: solid ground and props, a crowd of zombie trigger colliders of which only
// those near the vehicle are switched on (and walk), and the vehicle with its body box and three trigger
// volumes (front contact, gun range, money attraction), driving in circles through the awake crowd.
constexpr float kStep = 0.02f;
constexpr float kLevelHalfSize = 150.0f;  // metres
// The number of tries, not of props: WorldLevel drops those landing too near the centre, and
// EngineLevel makes none.
constexpr int kProps = 100;
constexpr float kAwakeRadius = 15.0f;   // metres around the vehicle's circle centre
constexpr float kZombieSpeed = 1.5f;    // metres per second
constexpr float kVehicleSpeed = 8.0f;   // metres per second
// Used both as the vehicle's starting x and as the distance at which the inward vector in
// CircleVelocity has length 1.
constexpr float kVehicleCircle = 8.0f;  // metres
constexpr float kGunRange = 8.0f;       // metres
constexpr float kMagnetRadius = 4.0f;   // metres
const glm::vec3 kZombieSize{0.6f, 1.8f, 0.6f};
const glm::vec3 kVehicleSize{2.0f, 1.0f, 3.0f};

// The height is half a zombie's, 0.9 m, so a zombie centred here has its feet at y = 0, the top of
// the ground.
glm::vec3 RandomLevelPoint() {
    return {Random::Range(-kLevelHalfSize, kLevelHalfSize), kZombieSize.y * 0.5f,
            Random::Range(-kLevelHalfSize, kLevelHalfSize)};
}

glm::vec3 RandomAwakePoint() {
    float angle = Random::Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the disk's area. A draw of 0.25 gives 7.5 m,
    // half the radius, and that inner circle does hold a quarter of the area; without the root the
    // crowd would bunch at the centre.
    float distance = kAwakeRadius * std::sqrt(Random::Value());
    return {distance * std::cos(angle), kZombieSize.y * 0.5f, distance * std::sin(angle)};
}

/// Wandering inside the awake disk: turn a little each step, head home when outside.
struct Walker {
    glm::vec3 position;
    float heading;
    void Advance() {
        heading += Random::Range(-0.3f, 0.3f);
        glm::vec3 direction{std::cos(heading), 0.0f, std::sin(heading)};
        // The test looks at the position before this step's move of 1.5 * 0.02 = 0.03 m, so a
        // walker overshoots the edge by at most that much before it is turned round. The length is
        // above 15 here, so the normalize below cannot divide by zero.
        if (glm::length(glm::vec2(position.x, position.z)) > kAwakeRadius) {
            direction = glm::normalize(glm::vec3(-position.x, 0.0f, -position.z));
            // Storing the homeward heading makes the next step wander on from it; otherwise the
            // walker would resume its old outward course as soon as it was back inside.
            heading = std::atan2(direction.z, direction.x);
        }
        position += direction * kZombieSpeed * kStep;
    }
};

// Steers from the position alone: a unit tangent plus an inward share that grows with the distance
// from the origin. At (8, 0, 0) the tangent is about (0, 0, 1) and the inward vector (-1, 0, 0),
// giving roughly (-4, 0, 8) m/s. The caller passes in the current vertical velocity so that
// setting the result does not wipe out what the simulation did to it.
glm::vec3 CircleVelocity(const glm::vec3& at, float verticalVelocity) {
    // The tiny x offset keeps normalize from receiving a zero vector when the vehicle is exactly
    // at the origin.
    glm::vec3 tangent = glm::normalize(glm::vec3(-at.z, 0.0f, at.x) + glm::vec3(1e-4f, 0, 0));
    glm::vec3 inward = -glm::vec3(at.x, 0.0f, at.z) / kVehicleCircle;
    glm::vec3 velocity = (tangent + inward * 0.5f) * kVehicleSpeed;
    velocity.y = verticalVelocity;
    return velocity;
}

// PhysicsWorld alone ----------------------------------------------------------------------------

class WorldLevel {
public:
    WorldLevel(int zombies, int awake) {
        Random::Seed(7);
        ColliderSettings ground;
        ground.size = {2 * kLevelHalfSize, 1.0f, 2 * kLevelHalfSize};
        // Half the slab's 1 m thickness below zero, which puts its top at y = 0.
        ground.pose.position = {0, -0.5f, 0};
        world.CreateCollider(ground);
        for (int i = 0; i < kProps; ++i) {
            ColliderSettings prop;
            prop.size = {Random::Range(1.0f, 4.0f), 2.0f, Random::Range(1.0f, 4.0f)};
            // Flattening the random point and adding 1 rests the 2 m high prop on the ground.
            prop.pose.position = RandomLevelPoint() * glm::vec3(1, 0, 1) + glm::vec3(0, 1, 0);
            // Measured from the prop's centre. The widest prop, 4 by 4 m, reaches 2.83 m to its
            // corner, so nothing solid comes closer than about 17.2 m and walkers in the 15 m disk
            // never touch a prop. All of the prop's random draws are made before the skip, so a
            // dropped prop does not shift the sequence for later ones.
            if (glm::length(glm::vec2(prop.pose.position.x, prop.pose.position.z)) < kAwakeRadius + 5)
                continue;
            world.CreateCollider(prop);
        }
        for (int i = 0; i < zombies; ++i) {
            bool isAwake = i < awake;
            ColliderSettings zombie;
            zombie.size = kZombieSize;
            zombie.isTrigger = true;
            zombie.pose.position = isAwake ? RandomAwakePoint() : RandomLevelPoint();
            zombie.enabled = isAwake;
            ColliderId id = world.CreateCollider(zombie);
            if (isAwake) walkers.push_back({zombie.pose.position, Random::Range(0.0f, 6.2831853f)});
            // Pushed together with the walker: Step() relies on awakeIds[i] and walkers[i] being
            // the same zombie.
            if (isAwake) awakeIds.push_back(id);
            allZombies.push_back(id);
        }
        BodySettings car;
        car.mass = 800.0f;
        car.pose.position = {kVehicleCircle, kVehicleSize.y * 0.5f, 0};
        // The body must exist before the Attach calls, which put its id in every collider they
        // create.
        vehicle = world.CreateBody(car);
        Attach(ColliderShape::Box, {}, false, kVehicleSize, 0.0f);
        // The centre lies 1.5 + 0.5 = 2 m ahead, so this 1 m deep trigger spans 1.5 to 2.5 m and
        // begins exactly at the body box's front face.
        Attach(ColliderShape::Box, {0, 0, kVehicleSize.z * 0.5f + 0.5f}, true, {kVehicleSize.x, 1.0f, 1.0f},
               0.0f);
        Attach(ColliderShape::Sphere, {}, true, glm::vec3(1.0f), kGunRange);
        Attach(ColliderShape::Sphere, {}, true, glm::vec3(1.0f), kMagnetRadius);
        // Fifty steps of 0.02 s are one simulated second, spent in the constructor and so outside
        // the timed loop.
        for (int i = 0; i < 50; ++i) Step();  // settle into the steady state
    }

    void Step() {
        for (size_t i = 0; i < walkers.size(); ++i) {
            walkers[i].Advance();
            world.SetColliderPose(awakeIds[i], {walkers[i].position}, glm::vec3(1.0f));
        }
        glm::vec3 at = world.BodyPose(vehicle).position;
        // The velocity is set anew each step from where the last one left the vehicle, so contacts
        // cannot push it off course for long.
        world.SetLinearVelocity(vehicle, CircleVelocity(at, world.LinearVelocity(vehicle).y));
        world.Step(kStep);
    }

    PhysicsWorld world;
    BodyId vehicle;
    std::vector<Walker> walkers;
    std::vector<ColliderId> awakeIds;
    std::vector<ColliderId> allZombies;

private:
    // Adds one collider to the vehicle's body, with `offset` as its pose. Boxes are described by
    // `size` and spheres by `radius`; callers pass a filler for the other.
    void Attach(ColliderShape shape, glm::vec3 offset, bool trigger, glm::vec3 size, float radius) {
        ColliderSettings settings;
        settings.shape = shape;
        settings.body = vehicle;
        settings.pose.position = offset;
        settings.isTrigger = trigger;
        settings.size = size;
        settings.radius = radius;
        world.CreateCollider(settings);
    }
};

void BM_PhysicsWorldStep(benchmark::State& state) {
    WorldLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t events = 0;
    for (auto _ : state) {
        level.Step();
        events += level.world.TriggerEnters().size() + level.world.TriggerExits().size();
    }
    // Read once after the loop, these three describe the last step, unlike the events, which are
    // summed over all steps.
    state.counters["objectsInWorld"] = level.world.ObjectsInWorld();
    state.counters["broadphasePairs"] = level.world.BroadphasePairs();
    state.counters["contactPairs"] = static_cast<double>(level.world.ContactPairs());
    // kAvgIterations divides the sum by the iteration count, so runs of different lengths can be
    // compared.
    state.counters["eventsPerStep"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
// The pairs are total zombies, then how many of them are awake.
BENCHMARK(BM_PhysicsWorldStep)->Args({5000, 200})->Args({2000, 100})->Unit(benchmark::kMicrosecond);

// Switching 1,000 zombie colliders near the vehicle off and then on again.
void BM_PhysicsWorldSwitch1000OffAndOn(benchmark::State& state) {
    WorldLevel level(5000, 1000);
    for (auto _ : state) {
        for (ColliderId id : level.awakeIds) level.world.SetColliderEnabled(id, false);
        // Ending with everything on gives each iteration the same starting state.
        for (ColliderId id : level.awakeIds) level.world.SetColliderEnabled(id, true);
    }
    state.counters["switchesPerIteration"] = 2.0 * static_cast<double>(level.awakeIds.size());
}
BENCHMARK(BM_PhysicsWorldSwitch1000OffAndOn)->Unit(benchmark::kMicrosecond);

// The same through the engine: components, transform sync and callbacks ------------------------

class EngineLevel {
public:
    EngineLevel(int zombies, int awake) {
        // The engine is shared by the whole process, so it is reset before building and again in
        // the destructor to keep one level out of the next.
        Engine::Reset();
        // The seed matches WorldLevel's, but no props are drawn here, so the zombies stand in
        // different places. Some of the gap between the two timings comes from the layout, not
        // from the component layer.
        Random::Seed(7);
        GameObject* ground = GameObject::Create("ground");
        ground->transform.SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({2 * kLevelHalfSize, 1.0f, 2 * kLevelHalfSize});
        for (int i = 0; i < zombies; ++i) {
            bool isAwake = i < awake;
            GameObject* zombie = GameObject::Create("zombie");
            zombie->SetTag("Zombie");
            zombie->transform.SetPosition(isAwake ? RandomAwakePoint() : RandomLevelPoint());
            BoxCollider* collider = zombie->AddComponent<BoxCollider>();
            collider->SetSize(kZombieSize);
            collider->SetTrigger(true);
            collider->SetEnabled(isAwake);
            // Holds every zombie, awake or not. The awake ones come first, so colliders[i] belongs
            // to walkers[i] for each index Step() uses.
            colliders.push_back(collider);
            if (isAwake) walkers.push_back({zombie->transform.Position(), Random::Range(0.0f, 6.2831853f)});
        }
        vehicleObject = GameObject::Create("vehicle");
        vehicleObject->transform.SetPosition({kVehicleCircle, kVehicleSize.y * 0.5f, 0});
        vehicle = vehicleObject->AddComponent<Rigidbody>();
        vehicle->SetMass(800.0f);
        vehicleObject->AddComponent<BoxCollider>()->SetSize(kVehicleSize);
        GameObject* front = GameObject::Create("front", &vehicleObject->transform);
        front->transform.SetLocalPosition({0, 0, kVehicleSize.z * 0.5f + 0.5f});
        BoxCollider* frontVolume = front->AddComponent<BoxCollider>();
        frontVolume->SetSize({kVehicleSize.x, 1.0f, 1.0f});
        frontVolume->SetTrigger(true);
        for (float radius : {kGunRange, kMagnetRadius}) {
            GameObject* volume = GameObject::Create("volume", &vehicleObject->transform);
            SphereCollider* sphere = volume->AddComponent<SphereCollider>();
            sphere->SetRadius(radius);
            sphere->SetTrigger(true);
        }
        for (int i = 0; i < 50; ++i) Step();
    }
    ~EngineLevel() { Engine::Reset(); }

    void Step() {
        for (size_t i = 0; i < walkers.size(); ++i) {
            walkers[i].Advance();
            colliders[i]->transform().SetPosition(walkers[i].position);
        }
        glm::vec3 at = vehicleObject->transform.Position();
        vehicle->SetVelocity(CircleVelocity(at, vehicle->Velocity().y));
        // Steps physics directly instead of running a whole engine frame, which keeps the other
        // systems out of the timing.
        Physics::Get().Step(kStep);
    }

    std::vector<Walker> walkers;
    // Raw pointers to components made through the game objects; this class never deletes them.
    std::vector<BoxCollider*> colliders;
    GameObject* vehicleObject = nullptr;
    Rigidbody* vehicle = nullptr;
};

void BM_PhysicsEngineStep(benchmark::State& state) {
    EngineLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) level.Step();
    state.counters["liveStatics"] = static_cast<double>(Physics::Get().LiveStaticCount());
}
BENCHMARK(BM_PhysicsEngineStep)->Args({5000, 200})->Args({2000, 100})->Unit(benchmark::kMicrosecond);

void BM_PhysicsEngineSwitch1000OffAndOn(benchmark::State& state) {
    EngineLevel level(5000, 1000);
    for (auto _ : state) {
        // The literal 1000 must stay equal to the awake count given to the level: a larger one
        // would also enable sleeping zombies, and the counter's 2000 is twice this number.
        for (size_t i = 0; i < 1000; ++i) level.colliders[i]->SetEnabled(false);
        for (size_t i = 0; i < 1000; ++i) level.colliders[i]->SetEnabled(true);
    }
    state.counters["switchesPerIteration"] = 2000;
}
BENCHMARK(BM_PhysicsEngineSwitch1000OffAndOn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
