#include "content/hub/RvPickupBehaviour.h"

#include "platform/GameObject.h"
#include "retention/RvPickup.h"
#include "retention/RvPickupIdle.h"
#include "vehicle/Animator.h"
#include "vehicle/SmoothFollowTarget.h"

namespace korvex {

namespace {
constexpr const char* kPickupTag = "RVPickup";
constexpr float kFollowSmoothSpeed = 6.0f;  // share of the way per second toward the camera point
}  // namespace

void AddRvPickupBehaviour(GameObject& root, RVCollectibleController::BoostType boostType) {
    root.AddComponent<RvPickup>()->boostType = boostType;
    auto* follower = root.AddComponent<SmoothFollowTarget>();
    follower->smoothSpeed = kFollowSmoothSpeed;
    follower->followRotation = true;
    // A pooled pickup taken again must lie still where it drops, not fly to the camera.
    follower->eventOnDisable.Add(follower, &SmoothFollowTarget::RemoveTarget);

    for (Transform* child : root.transform.Children()) {
        GameObject& pickup = child->gameObject();
        if (!pickup.CompareTag(kPickupTag)) continue;
        auto* anim = pickup.AddComponent<Animator>();
        auto* idle = pickup.AddComponent<RvPickupIdle>();
        idle->anim = anim;
        idle->model = &pickup.transform;
        return;
    }
}

}  // namespace korvex
