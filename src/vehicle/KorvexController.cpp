// Lifecycle, the per-frame step and the vehicle's trigger handling.
#include "vehicle/KorvexController.h"

#include <string>

#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/ReferenceCheck.h"
#include "platform/input/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "retention/RVCollectibleController.h"
#include "retention/RvPickup.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/Animator.h"
#include "vehicle/CameraController.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "vehicle/SmoothFollowTarget.h"
#include "weapons/DetectZombiesTouchingFront.h"

namespace korvex {

// Set in Awake and cleared in OnDestroy, so it is null outside the controller's life and callers
// test it before use.
KorvexController* KorvexController::instance = nullptr;

namespace {
constexpr const char* kHubAreaTag = "HubArea";
constexpr const char* kKillPlayerTag = "KillPlayer";
constexpr const char* kFuelPickupTag = "FuelPickup";
constexpr const char* kRvPickupTag = "RVPickup";
constexpr const char* kSurvivorStandTag = "SurvivorStand";
}  // namespace

void KorvexController::Awake() {
    instance = this;

    // The saved name decides currentVehicleType before the setup calls below, which build the
    // vehicle for that type. An empty save quietly means the car; an unknown name also gives the
    // car but is logged.
    const std::string equipped = KeyValueStore::Instance().GetString(SaveKeys::kVehicleEquipped);
    if (equipped == SaveKeys::kVehicleEquippedFlying) {
        currentVehicleType = VehicleType::Flying;
    } else if (equipped == SaveKeys::kVehicleEquippedMotorbike) {
        currentVehicleType = VehicleType::Motorbike;
    } else {
        currentVehicleType = VehicleType::Car;
        if (!equipped.empty() && equipped != SaveKeys::kVehicleEquippedCar)
            Log::Write("KorvexController: saved vehicle \"" + equipped + "\" is not Car, Motorbike or Flying; equipping the car");
    }
    SetVehicleType();
    SetCapacityLevel();
    SetGun();
    SetRL();
}

void KorvexController::OnEnable() {
    // Clears slowdown left over from earlier contact with zombies. The modifier is added to the
    // drive speed every frame, so a stale value would slow the vehicle with nothing in front of
    // it.
    if (hittingToughZombie) hittingToughZombie->SetValue(false);
    if (DetectZombiesTouchingFront::instance) DetectZombiesTouchingFront::instance->speedModifier = 0.0f;
}

void KorvexController::OnDestroy() {
    // Another controller may already have put itself in instance by the time this one is
    // destroyed; clearing without the test would wipe out the newer one.
    if (instance == this) instance = nullptr;
}

void KorvexController::Update() {
    // The speed is worked out before the boosts are checked, so a change CheckBoosts makes to
    // speedBoostEnabled reaches the driving controller on the next frame.
    if (PlayerTopDownDrivingController* driving = Driving()) driving->targetSpeed = ComputeTargetSpeed();
    CheckUseUpGasoline();
    CheckBoosts();
}

float KorvexController::ComputeTargetSpeed() const {
    const float frontSlowdown = DetectZombiesTouchingFront::instance ? DetectZombiesTouchingFront::instance->speedModifier : 0.0f;
    const int speedLevel = currentLevelSpeedUpgrade ? currentLevelSpeedUpgrade->Value() : 0;
    // The front modifier is added, so a slowdown is a negative number. With driveSpeed 8, 1 per
    // level, level 3 and a modifier of -4 the speed is 7, or 14 with the boost. A modifier of -12
    // gives -1, boosted -2, and both end at the floor of 1.
    float speed = driveSpeed + frontSlowdown + boostPerSpeedLevel * static_cast<float>(speedLevel);
    if (speedBoostEnabled) speed *= kSpeedBoostFactor;
    // A wall of zombies must slow the vehicle, never pin it in place; every speed under the floor
    // becomes the floor, so a higher speed level is never the slower one.
    if (speed < kMinimumDriveSpeed) speed = kMinimumDriveSpeed;
    return speed;
}

PlayerTopDownDrivingController* KorvexController::Driving() const {
    // The authored controller wins over the shared instance, and the result may be null, so
    // callers check it.
    return playerDrivingController ? playerDrivingController : PlayerTopDownDrivingController::instance;
}

bool KorvexController::CanWalk() const {
    const PlayerTopDownDrivingController* driving = Driving();
    // Without a driving controller the vehicle counts as able to move, so a killer volume still
    // kills it.
    return !driving || driving->canWalk;
}

void KorvexController::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (touched.CompareTag(kHubAreaTag) && inHubArea) inHubArea->SetValue(true);
    // A vehicle that has been stopped, as it is during a pickup offer, is not killed by touching a
    // killer.
    if (touched.CompareTag(kKillPlayerTag) && CanWalk()) KilledByKiller();
    if (touched.CompareTag(kFuelPickupTag)) CollectFuelCan(other);
    // While one pickup is shown, another is ignored, so an offer cannot replace the one whose
    // gravity setting and holder still have to be restored.
    if (touched.CompareTag(kRvPickupTag) && !rvCollectibleInScreen)
        CollectRVPickup(touched);
    else if (touched.CompareTag(kSurvivorStandTag))
        EnterSurvivorStand(touched);
}

void KorvexController::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag(kHubAreaTag) && inHubArea) inHubArea->SetValue(false);
}

void KorvexController::EnterSurvivorStand(GameObject& volume) {
    // The volume is the stand's own or one of its parts'.
    SurvivorStandController* stand = volume.GetComponentInParent<SurvivorStandController>();
    if (!stand) {
        Log::Write("KorvexController: \"" + volume.Name() + "\" is tagged SurvivorStand but has no stand above it");
        return;
    }
    // Remembered in both branches, before the stand is asked to act.
    currentSurvivorStandController = stand;
    if (autoPickupSurvivors && autoPickupSurvivors->Value()) {
        // The automatic rescue skips InitiateSurvivorChoice, so the stand is marked as choosing
        // here, before AutoRescue runs.
        stand->makingChoice = true;
        stand->AutoRescue();
    } else {
        stand->InitiateSurvivorChoice();
    }
}

// ---- Rewarded-video pickups

void KorvexController::CollectRVPickup(GameObject& pickup) {
    // Recorded first: it blocks a second pickup and is what CloseRVCollectibleScreen needs to find
    // before it will release the vehicle.
    rvCollectibleInScreen = &pickup;
    if (rb) rb->SetVelocity(glm::vec3(0.0f));
    if (pickedUpRVPickup) pickedUpRVPickup->Invoke();
    if (coll) coll->SetEnabled(false);
    // Without its collider nothing holds the body up: it waits weightless until the offer closes.
    if (rb) {
        // The body's own setting is saved instead of assuming gravity was on, so closing gives
        // back whatever it had.
        gravityBeforeOffer = rb->UseGravity();
        rb->SetUseGravity(false);
    }
    if (PlayerTopDownDrivingController* driving = Driving()) driving->SetCantWalk();
    if (Animator* animator = pickup.GetComponent<Animator>()) animator->SetEnabled(false);
    Transform* parent = pickup.transform.Parent();
    // The follower and the offer are looked up on the parent. A pickup without one gets no camera
    // target or boost type, yet the stop above still holds until the screen closes.
    if (!parent) return;
    GameObject& holder = parent->gameObject();
    if (SmoothFollowTarget* follower = holder.GetComponent<SmoothFollowTarget>(); follower && CameraController::instance)
        follower->target = CameraController::instance->rvCollectibleCameraTarget;
    if (const RvPickup* offer = holder.GetComponent<RvPickup>(); offer && RVCollectibleController::instance) {
        // The type must be stored before SetCurrentBoostType, which takes no argument.
        RVCollectibleController::instance->currentBoostType = offer->boostType;
        RVCollectibleController::instance->SetCurrentBoostType();
    }
}

void KorvexController::CloseRVCollectibleScreen() {
    // A close with nothing shown (a second close, a late reward) must not free a stopped vehicle.
    GameObject* pickup = rvCollectibleInScreen.Get();
    if (!pickup) return;
    Transform* parent = pickup->transform.Parent();
    // The parent goes back to the pool with the pickup, since it holds the follower and the offer;
    // a pickup without a parent goes back alone.
    Engine::Get().Pool().Return(parent ? &parent->gameObject() : pickup);
    // Clearing this lets the next pickup be collected and turns a repeated close into a no-op.
    rvCollectibleInScreen = nullptr;
    if (PlayerTopDownDrivingController* driving = Driving()) driving->SetCanWalk();
    if (coll) coll->SetEnabled(true);
    // Undoes the suspension made in CollectRVPickup, after the collider is back to hold the body
    // up.
    if (rb) rb->SetUseGravity(gravityBeforeOffer);
}

// Lists what the scene must fill in. Fields with a fallback stay out of it, such as
// playerDrivingController, which Driving replaces with the shared instance, and
// autoPickupSurvivors, whose absence means the player is asked.
void KorvexController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("cashInBank", cashInBank);
    check.Require("cashInCart", cashInCart);
    check.Require("moneyFull", moneyFull);
    check.Require("inHubArea", inHubArea);
    check.Require("gasFillAmountSO", gasFillAmountSO);
    check.Require("gasFillAmountLevel", gasFillAmountLevel);
    check.Require("gasLowThreshold", gasLowThreshold);
    check.Require("lowOnGas", lowOnGas);
    check.Require("outOfFuel", outOfFuel);
    check.Require("ranOutOfGas", ranOutOfGas);
    check.Require("killPlayer", killPlayer);
    check.Require("korvexCapacityLevel", korvexCapacityLevel);
    check.Require("currentLevelSpeedUpgrade", currentLevelSpeedUpgrade);
    check.Require("vehicleContainer", vehicleContainer);
    check.Require("rb", rb);
    check.Require("coll", coll);
    check.Require("detectionTarget", detectionTarget);
    check.Require("gasTargetPos", gasTargetPos);
    check.Require("moneyVacuumColl", moneyVacuumColl);
    check.Require("stickMan", stickMan);
    check.Require("saws", saws);
}

}  // namespace korvex
