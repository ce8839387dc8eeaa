#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

class BoolScriptableData;
class FollowTargetWithEasing;
class ScriptableEvent;
class SphereCollider;

/// The money attractor: bills that touch its trigger sphere fly to `moneyTarget`, unless the stack is
/// full. It detaches from its parent when created (the scene keeps it on the vehicle with a
/// FollowTarget); the vehicle controller sizes its sphere per capacity level. One per scene.
class MoneyVacuum : public Component {
public:
    static inline MoneyVacuum* instance = nullptr;

    // Authored
    /// Where attracted bills fly to.
    Ref<GameObject> moneyTarget;
    /// Its trigger sphere (the vehicle controller's `moneyVacuumColl`).
    Ref<SphereCollider> coll;

    // Cells and events
    BoolScriptableData* moneyFull = nullptr;
    /// Held for the scene data; not raised here.
    ScriptableEvent* collectMoneyEvent = nullptr;

    /// Pulls `followTarget` in if it may be picked up, whatever its tag and the stack.
    void CollectMoney(FollowTargetWithEasing* followTarget);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
