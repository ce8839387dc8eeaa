#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace korvex {

/// Turns the contact points of each step into begin and end events by comparing this step's touching
/// pairs with the previous step's. A pair begins on a penetrating point and lasts while its manifold
/// keeps any point (Bullet keeps them up to the contact-breaking distance), so a resting or grazing
/// contact does not flicker. A pair whose collider left the world in between is dropped silently.
class ContactTracker {
public:
    /// One collider of a contact. `join` changes each time the collider enters the world.
    struct Side {
        ColliderId id;
        uint32_t join = 0;
        bool trigger = false;
    };
    enum class Outcome { Ignored, Continuing, TriggerBegan, SolidBegan };

    void BeginStep();
    /// One contact point between two colliders; `penetrating` when its distance is at most zero.
    Outcome Observe(Side a, Side b, bool penetrating);
    /// Ends every pair not observed this step. `currentJoin(index)` gives a collider's join now (0 when
    /// it is out of the world): an exit is reported only when both colliders are still where they were.
    void EndStep(const std::function<uint32_t(uint32_t colliderIndex)>& currentJoin);
    void Clear();

    /// Trigger pairs that began this step, in the order of the contact points.
    const std::vector<ContactPair>& Enters() const { return enters; }
    /// Trigger pairs that ended this step, ordered by collider index.
    const std::vector<ContactPair>& Exits() const { return exits; }
    size_t PairCount() const { return pairs.size(); }

private:
    struct PairState {
        ContactPair ids;
        uint32_t joinA = 0;
        uint32_t joinB = 0;
        uint32_t lastSeen = 0;
        bool trigger = false;
    };
    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

    std::unordered_map<uint64_t, PairState> pairs;
    std::vector<ContactPair> enters;
    std::vector<ContactPair> exits;
    uint32_t stepStamp = 0;
};

}  // namespace korvex
