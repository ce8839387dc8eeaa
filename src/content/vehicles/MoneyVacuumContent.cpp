/*
 * Builds the object that gathers cash around a vehicle: a trigger sphere on a kinematic body, a
 * follower aimed at the vehicle, and a child point that MoneyVacuum receives as its target. One
 * build scope covers it all, so the fields are set before the components wake. The sphere is
 * returned as well because its radius here is only a default.
 */
#include "content/vehicles/MoneyVacuumContent.h"

#include "content/GameCells.h"
#include "content/vehicles/CashFollowTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/FollowTarget.h"
#include "vehicle/MoneyVacuum.h"

namespace korvex {

MoneyVacuumParts BuildMoneyVacuum(GameObject& vehicle, GameCells& cells) {
    BuildScope build;
    GameObject* root = GameObject::Create("Money Vacuum", &vehicle.transform);
    root->transform.SetLocalPosition(glm::vec3(0.0f));
    // A trigger pair needs a body on one side; bills lying in the level have none.
    auto* body = root->AddComponent<Rigidbody>();
    // Kinematic and free of gravity, so forces do not carry it away from the vehicle.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* sphere = root->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(CashFollowTuning::kDefaultVacuumRadius);
    root->AddComponent<FollowTarget>()->target = &vehicle;

    GameObject* target = GameObject::Create("Money Target", &root->transform);
    target->transform.SetLocalPosition({0.0f, CashFollowTuning::kMoneyTargetHeight, 0.0f});

    auto* vacuum = root->AddComponent<MoneyVacuum>();
    vacuum->moneyTarget = target;
    vacuum->coll = sphere;
    vacuum->moneyFull = &cells.moneyFull;
    vacuum->collectMoneyEvent = &cells.collectMoneyEvent;
    return {vacuum, sphere};
}

}  // namespace korvex
