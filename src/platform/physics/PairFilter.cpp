#include "platform/physics/PairFilter.h"

namespace korvex {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!PairWanted(proxy0->m_collisionFilterGroup, proxy1->m_collisionFilterGroup)) return false;
    // User index 3 holds the owning body's index (or -1): parts of one body never pair.
    auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    int body0 = object0->getUserIndex3();
    return body0 < 0 || body0 != object1->getUserIndex3();
}

}  // namespace korvex
