#include "content/scenes/PlayerVehicle.h"

#include "content/GameCells.h"
#include "content/vehicles/DrivingContent.h"
#include "content/vehicles/MoneyVacuumContent.h"
#include "content/vehicles/SawRackContent.h"
#include "content/vehicles/SawTuning.h"
#include "content/vehicles/VehicleContent.h"
#include "content/weapons/WeaponsContent.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/FollowTarget.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectTriggerWithZombies.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "weapons/GunController.h"
#include "weapons/RocketLauncherController.h"

namespace korvex {

namespace {

constexpr float kVehicleMass = 900.0f;  // kilograms
constexpr float kFrontRadius = 1.7f;    // metres: the front's contact reach, from the leading blade

// The trigger at the blades that lists the zombies in contact (their slowdown) and sets their pace;
// each saw hurts through its own volume. It rides on its own kinematic body, following a point on the
// saw rack (so it is wherever the blades are, on every model), since two bodiless colliders never meet.
void BuildFront(GameObject& sawRack, GameCells& cells) {
    GameObject* point = GameObject::Create("Front Point", &sawRack.transform);
    point->transform.SetLocalPosition({0.0f, 0.0f, SawTuning::kForwardReach});
    GameObject* front = GameObject::Create("Vehicle Front");
    front->transform.SetPosition(point->transform.Position());
    front->AddComponent<FollowTarget>()->target = point;
    front->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* sphere = front->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(kFrontRadius);
    auto* detector = front->AddComponent<DetectZombiesTouchingFront>();
    detector->sawQualityLevel = &cells.sawQualityLevel;
    detector->hittingToughZombie = &cells.hittingToughZombie;
    detector->amountForSawQualityToAffectSpeed = ZombieTuning::kAmountForSawQualityToAffectSpeed;
    detector->speedToHitToughZombie = ZombieTuning::kSpeedToHitToughZombie;
    // Zombies at the blades slow to the attacking pace, and take the other pace once they are out.
    auto* pace = front->AddComponent<DetectTriggerWithZombies>();
    pace->speedWhileAttacking = &cells.speedWhileAttacking;
    pace->speedWhileNotAttacking = &cells.speedWhileNotAttacking;
}

}  // namespace

GameObject* BuildPlayerVehicle(GameCells& cells) {
    // One build: the vehicle controller wakes, builds its first model and mounts the saws and
    // weapons on it only once they have been handed over.
    BuildScope build;
    GameObject* vehicle = GameObject::Create("Player");
    vehicle->SetTag("Player");
    auto* body = vehicle->AddComponent<Rigidbody>();
    body->SetMass(kVehicleMass);
    // The stick alone turns the vehicle: a graze that spun it would fight the turn and rock it
    // against the prop it slides along.
    body->SetFreezeRotation(true);
    AddDrivingController(*vehicle, *body);

    KorvexControllerMounts mounts;
    MoneyVacuumParts vacuum = BuildMoneyVacuum(*vehicle, cells);
    mounts.moneyVacuumColl = vacuum.sphere;
    KorvexControllerParts parts = AddKorvexController(*vehicle, *body, cells, mounts);
    GameObject* sawRack = BuildSawRack(parts.vehicleContainer, cells);
    if (parts.controller) {
        parts.controller->saws = sawRack;
        WireKorvexControllerEvents(*parts.controller, cells);
    }
    if (parts.shakenBody) AddBodyShake(*vehicle, *parts.shakenBody, cells);
    BuildFront(*sawRack, cells);

    // The weapons ride in the vehicle container (with the model and its hover); the range volume
    // follows the vehicle itself, so neither goes with a model rebuild.
    DetectZombiesWithinGunRange* range = BuildGunRange(*vehicle);
    if (parts.controller && parts.vehicleContainer) {
        parts.controller->gun = &BuildGun(*parts.vehicleContainer, cells, *range)->gameObject();
        parts.controller->rocketLauncher = &BuildRocketLauncher(*parts.vehicleContainer, cells, *range)->gameObject();
    }
    WireGunDamageForZombies(*vehicle, cells);
    return vehicle;
}

}  // namespace korvex
