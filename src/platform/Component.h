#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Sequence;
class SequenceHandle;
class ReferenceCheck;

/// A behaviour attached to a game object. The engine calls, in creation order:
/// `Awake` once (at creation if the object is active in the scene, else at its first activation),
/// `OnEnable` each time it becomes active (also right after `Awake`), `Start` once before its first
/// `Update` and after every `Awake` of the same load, `FixedUpdate` each physics step, `Update`,
/// `LateUpdate` each frame, `OnDisable` each time it becomes inactive (also before destruction),
/// `OnDestroy` when destroyed (only if it was awoken), and the contact calls during physics steps.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    /// The component's own switch; it runs when it is enabled and its object is active in the scene.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return callbacksLive; }
    bool IsBeingDestroyed() const { return destroyRequested; }
    /// An asleep component keeps its state and stays enabled, but gets no FixedUpdate, Update or
    /// LateUpdate until it is woken: for crowds whose members mostly stand far away. Sleeping costs
    /// nothing a frame; the caller decides when to wake.
    bool Asleep() const { return asleep; }
    void SetAsleep(bool value);

    /// Starts a timed sequence owned by this component: it runs now up to its first wait and ends
    /// when this object becomes inactive, when the component is destroyed, or when its handle stops it.
    SequenceHandle StartSequence(Sequence sequence);
    /// Ends every timed sequence this component owns.
    void StopAllSequences();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame callbacks: the engine visits only components whose class overrides them (the base
    // versions tell it, on their first call, that the class does not).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// The application is quitting (Engine::QuitApplication), before anything is torn down; active
    /// components only. The place to write what a next launch needs to know about this one's end.
    virtual void OnApplicationQuit() {}
    /// Names each scene reference this component cannot work without (`check.Require("field", field)`),
    /// so a test of the built scene can list the unset ones. Optional references are left out.
    virtual void RequiredReferences(ReferenceCheck& /*check*/) const {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SequenceScheduler;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool callbacksLive = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested = false;
    bool asleep = false;
    uint8_t listedIn = 0;               // bit per frame-callback list the component is on
    uint8_t skippedCalls = 0;           // bit per frame callback its class does not override
    std::vector<uint64_t> sequenceIds;  // live sequences this component owns
    size_t registrySlot = 0;            // index in the engine's creation-order list
    uint64_t creationOrder = 0;         // rises with every component created; orders the lists
};

}  // namespace korvex
