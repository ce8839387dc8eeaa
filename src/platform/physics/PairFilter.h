#pragma once
#include <btBulletCollisionCommon.h>

namespace korvex {

/// Which contacts the world computes at all, decided in the broadphase before any narrow-phase work.
/// Every proxy carries these bits as its collision-filter group; a group of 0 never pairs.
namespace pair_bits {
constexpr int kSolid = 1 << 0;
constexpr int kTrigger = 1 << 1;
constexpr int kOnKinematic = 1 << 2;  // part of a kinematic body
constexpr int kOnDynamic = 1 << 3;    // part of a dynamic body
}  // namespace pair_bits

/// The pair rule (Unity's): two colliders without a body never meet (so static level colliders and
/// the crowd of zombies moved by their transforms cost nothing against each other); a pair with a
/// trigger needs a body on one side; two solids need a dynamic body on one side, since nothing else
/// would be pushed or reported. Parts of one body never meet each other.
inline bool PairWanted(int groupA, int groupB) {
    using namespace pair_bits;
    if (groupA == 0 || groupB == 0) return false;
    constexpr int kOnBody = kOnKinematic | kOnDynamic;
    if (((groupA | groupB) & kOnBody) == 0) return false;
    if ((groupA | groupB) & kTrigger) return true;
    return ((groupA | groupB) & kOnDynamic) != 0;
}

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace korvex
