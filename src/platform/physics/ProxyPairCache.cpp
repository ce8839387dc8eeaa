/*
 * Extends Bullet's hashed pair cache with a list of partners for each proxy that has pairs. Adding
 * a pair enters each proxy in the other's list, and removing it takes both entries out again. Work
 * on a single proxy can then walk its own list instead of the whole pair table. The lists must
 * match the table, so pairs have to be added and removed through these methods.
 */
#include "platform/physics/ProxyPairCache.h"

#include <algorithm>

#include "platform/physics/PairFilter.h"

namespace korvex {

btBroadphasePair* ProxyPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    // The world's filter starts with this rule. Asked here first, without its virtual call: most
    // candidates are two colliders without a body, as a new bill amid a dense crowd meets them.
    if (!PairWanted(proxy0->m_collisionFilterGroup, proxy1->m_collisionFilterGroup)) return nullptr;
    if (!needsBroadphaseCollision(proxy0, proxy1)) return nullptr;
    bool known = findPair(proxy0, proxy1) != nullptr;
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    // The base call also returns a pair that already existed; linking it again would put
    // duplicates in both lists.
    if (pair && !known) Link(proxy0, proxy1);
    return pair;
}

void* ProxyPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                            btDispatcher* dispatcher) {
    if (!findPair(proxy0, proxy1)) return nullptr;
    Unlink(proxy0, proxy1);
    return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

void ProxyPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                           btDispatcher* dispatcher) {
    auto found = partners.find(proxy);
    if (found == partners.end()) return;
    scratch = found->second;  // removal edits the list
    for (btBroadphaseProxy* other : scratch) removeOverlappingPair(proxy, other, dispatcher);
    // Erases by key because unlinking the last partner has already removed the entry and made
    // found invalid.
    partners.erase(proxy);
}

void ProxyPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto found = partners.find(proxy);
    if (found == partners.end()) return;
    // Cleaning frees a pair's cached algorithm but keeps the pair, so the list can be walked
    // without a copy.
    for (btBroadphaseProxy* other : found->second)
        if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
}

size_t ProxyPairCache::PartnerCount(btBroadphaseProxy* proxy) const {
    auto found = partners.find(proxy);
    return found == partners.end() ? 0 : found->second.size();
}

void ProxyPairCache::Link(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    partners[a].push_back(b);
    partners[b].push_back(a);
}

void ProxyPairCache::Unlink(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        auto found = partners.find(from);
        if (found == partners.end()) continue;
        std::vector<btBroadphaseProxy*>& list = found->second;
        auto at = std::find(list.begin(), list.end(), to);
        // The last entry fills the gap, so order is not kept: removing A from {A, B, C} leaves {C,
        // B}.
        if (at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
        if (list.empty()) partners.erase(found);
    }
}

}  // namespace korvex
