/*
 * Remembers touching pairs between steps and reports what began or ended. Each step runs
 * BeginStep, then Observe for each contact point, then EndStep; a pair whose stamp is not the
 * current one has ended.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace korvex {

void ContactTracker::BeginStep() {
    ++stepStamp;
    enters.clear();
    exits.clear();
}

ContactTracker::Outcome ContactTracker::Observe(Side a, Side b, bool penetrating) {
    if (a.id.index == b.id.index) return Outcome::Ignored;
    // Lower index first, so (5,2) and (2,5) share one key and one PairState.
    if (a.id.index > b.id.index) std::swap(a, b);
    uint64_t key = Key(a.id.index, b.id.index);
    auto found = pairs.find(key);
    if (found != pairs.end()) {
        PairState& state = found->second;
        if (state.joinA == a.join && state.joinB == b.join) {
            state.lastSeen = stepStamp;
            return Outcome::Continuing;
        }
        // One of them left the world and came back since: this is a new contact.
        pairs.erase(found);
    }
    // A near but not penetrating point keeps a known pair going, yet cannot start one.
    if (!penetrating) return Outcome::Ignored;
    bool trigger = a.trigger || b.trigger;
    pairs.emplace(key, PairState{{a.id, b.id}, a.join, b.join, stepStamp, trigger});
    if (!trigger) return Outcome::SolidBegan;
    enters.push_back({a.id, b.id});
    return Outcome::TriggerBegan;
}

void ContactTracker::EndStep(const std::function<uint32_t(uint32_t colliderIndex)>& currentJoin) {
    for (auto it = pairs.begin(); it != pairs.end();) {
        const PairState& state = it->second;
        if (state.lastSeen == stepStamp) {
            ++it;
            continue;
        }
        bool bothStayed =
            currentJoin(state.ids.a.index) == state.joinA && currentJoin(state.ids.b.index) == state.joinB;
        // Solid pairs end without an event.
        if (state.trigger && bothStayed) exits.push_back(state.ids);
        it = pairs.erase(it);
    }
    // The hash map's iteration order is unspecified, so sorting gives exits a repeatable order.
    std::sort(exits.begin(), exits.end(), [](const ContactPair& x, const ContactPair& y) {
        return x.a.index != y.a.index ? x.a.index < y.a.index : x.b.index < y.b.index;
    });
}

void ContactTracker::Clear() {
    pairs.clear();
    enters.clear();
    exits.clear();
}

}  // namespace korvex
