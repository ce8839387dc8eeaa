#pragma once
#include <btBulletCollisionCommon.h>

#include <unordered_map>
#include <vector>

namespace korvex {

/// Bullet's hashed pair cache, keeping only pairs the world's rule wants (PairWanted, then the installed
/// filter), plus each proxy's list of partners. Bullet's own cache finds the pairs
/// of a proxy that leaves the world by scanning every pair, twice; with hundreds of pairs around the
/// vehicle that made switching zombie colliders off cost O(all pairs) each. Here it costs O(own pairs).
class ProxyPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    /// How many partners `proxy` has (for tests).
    size_t PartnerCount(btBroadphaseProxy* proxy) const;

private:
    void Link(btBroadphaseProxy* a, btBroadphaseProxy* b);
    void Unlink(btBroadphaseProxy* a, btBroadphaseProxy* b);

    std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners;
    std::vector<btBroadphaseProxy*> scratch;
};

}  // namespace korvex
