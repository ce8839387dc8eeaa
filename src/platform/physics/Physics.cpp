/*
 * Runs the physics step for the game's components and hands the results back to them. Switched-on
 * bodies and body-less colliders sit in two lists of raw pointers, and each component stores its
 * own slot so that it can be removed without a search. The first registration installs the frame
 * hooks, and a reset forgets them so that the next one installs them again. Events go out after
 * the transforms are written, so callbacks see the poses of the finished step.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace korvex {

namespace {
constexpr size_t kNoSlot = static_cast<size_t>(-1);

}  // namespace

Physics& Physics::Get() {
    static Physics instance;
    return instance;
}

Physics::Physics() {
    Engine::Get().AddResetHook([this] { Reset(); });
}

void Physics::Reset() {
    // Engine::Reset has destroyed every object and removed every frame hook by now.
    world.Clear();
    // The slots stored in the components are not reset, which is sound because no component is
    // left at this point.
    bodies.clear();
    statics.clear();
    // Zero means not installed; without this, EnsureHooks would take the removed hooks for live
    // ones.
    stepHook = 0;
    interpolationHook = 0;
}

void Physics::EnsureHooks() {
    if (stepHook == 0)
        stepHook = Engine::Get().AddHook(FramePhase::PhysicsStep, [this] { Step(Time::FixedDeltaTime()); });
    if (interpolationHook == 0)
        interpolationHook = Engine::Get().AddHook(FramePhase::PreUpdate, [this] {
            // The share of a fixed step that has built up since the last one: 0.005 s left over
            // from a 0.02 s step gives 0.25.
            float alpha =
                std::clamp(Engine::Get().GetClock().fixedAccumulator / Time::FixedDeltaTime(), 0.0f, 1.0f);
            for (Rigidbody* body : bodies)
                if (body->Interpolate() && !body->IsKinematic()) body->ShowInterpolated(alpha);
        });
}

void Physics::AddBody(Rigidbody* body) {
    EnsureHooks();
    // A second add is ignored, so a body is never listed, and stepped, twice.
    if (body->bodySlot != kNoSlot) return;
    body->bodySlot = bodies.size();
    bodies.push_back(body);
}

void Physics::RemoveBody(Rigidbody* body) {
    size_t slot = body->bodySlot;
    if (slot == kNoSlot) return;
    // The last body fills the gap, so removal costs the same at any length but changes the list's
    // order. When the body is itself the last, the next line writes its old slot back, so its slot
    // must be cleared after that.
    bodies[slot] = bodies.back();
    bodies[slot]->bodySlot = slot;
    bodies.pop_back();
    body->bodySlot = kNoSlot;
}

void Physics::AddStatic(Collider* collider) {
    EnsureHooks();
    // Reattach calls this on each pass for a live static collider, so finding it already listed is
    // normal.
    if (collider->staticSlot != kNoSlot) return;
    collider->staticSlot = statics.size();
    statics.push_back(collider);
}

void Physics::RemoveStatic(Collider* collider) {
    size_t slot = collider->staticSlot;
    if (slot == kNoSlot) return;
    statics[slot] = statics.back();
    statics[slot]->staticSlot = slot;
    statics.pop_back();
    collider->staticSlot = kNoSlot;
}

void Physics::Step(float seconds) {
    KORVEX_ASSERT(!dispatching, "Physics::Step called from a contact callback");
    if (dispatching) return;
    // Transforms changed by game code since the last step must reach the world before it steps,
    // and the results must be written back before callbacks read them.
    PushTransforms();
    world.Step(seconds);
    PullBodies();
    Dispatch();
}

void Physics::PushTransforms() {
    for (Rigidbody* body : bodies) body->PushPose();
    for (Collider* collider : statics) collider->SyncPose();
}

void Physics::PullBodies() {
    // Kept as a member so its storage is reused from step to step. Kinematic bodies are left out
    // because their transforms drive the world, not the reverse.
    writeOrder.clear();
    for (Rigidbody* body : bodies)
        if (!body->IsKinematic()) writeOrder.push_back(body);
    // A parent's write moves its children, so parents go first.
    if (writeOrder.size() > 1)
        std::stable_sort(writeOrder.begin(), writeOrder.end(),
                         [](const Rigidbody* a, const Rigidbody* b) { return a->Depth() < b->Depth(); });
    for (Rigidbody* body : writeOrder) body->PullPose();
}

Collider* Physics::Live(ColliderId id) {
    // A collider switched off by an earlier callback of this step reports nothing more.
    if (!world.IsInWorld(id)) return nullptr;
    // The user pointer is the component that EnsureRecord stored.
    return static_cast<Collider*>(world.ColliderUser(id));
}

void Physics::Dispatch() {
    dispatching = true;
    for (const ContactPair& pair : world.TriggerExits()) {
        Collider* a = Live(pair.a);
        Collider* b = Live(pair.b);
        if (!a || !b) continue;
        a->gameObject().SendTriggerExit(*b);
        // The first callback may have switched off or destroyed either collider, so both are
        // looked up again before the second call.
        if ((a = Live(pair.a)) && (b = Live(pair.b))) b->gameObject().SendTriggerExit(*a);
    }
    for (const ContactPair& pair : world.TriggerEnters()) {
        Collider* a = Live(pair.a);
        Collider* b = Live(pair.b);
        if (!a || !b) continue;
        a->gameObject().SendTriggerEnter(*b);
        if ((a = Live(pair.a)) && (b = Live(pair.b))) b->gameObject().SendTriggerEnter(*a);
    }
    for (const CollisionContact& contact : world.CollisionBegins()) {
        Collider* a = Live(contact.a);
        Collider* b = Live(contact.b);
        if (!a || !b) continue;
        // The contact's normal points from b toward a, so a takes the impulse along it and b the
        // opposite. With a resting on b, normal (0,1,0) and impulse 3 give a (0,3,0) and b
        // (0,-3,0).
        Collision seenByA{b,
                          &b->gameObject(),
                          b->AttachedRigidbody(),
                          contact.point,
                          contact.normal,
                          contact.relativeVelocity,
                          contact.normal * contact.impulse};
        a->gameObject().SendCollisionEnter(seenByA);
        // If the first receiver removed either collider, the second gets no call, since its
        // Collision would point at something gone.
        if (!(a = Live(contact.a)) || !(b = Live(contact.b))) continue;
        Collision seenByB{a,
                          &a->gameObject(),
                          a->AttachedRigidbody(),
                          contact.point,
                          -contact.normal,
                          -contact.relativeVelocity,
                          -contact.normal * contact.impulse};
        b->gameObject().SendCollisionEnter(seenByB);
    }
    dispatching = false;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Hit& hit,
                      bool hitTriggers) {
    RaycastHit found;
    PhysicsWorld& world = Get().World();
    // On a miss the caller's hit is left untouched.
    if (!world.Raycast(origin, direction, maxDistance, found, hitTriggers)) return false;
    hit.collider = static_cast<Collider*>(world.ColliderUser(found.collider));
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    return true;
}

}  // namespace korvex
