/*
 * Assembles the player's vehicle on an existing object and registers the templates it uses.
 * AddKorvexController builds the body, container, seats, driver and trail, then fills a
 * KorvexController with tuning values, the caller's mounts and pointers into the shared GameCells.
 * WireKorvexControllerEvents is a separate second step that takes the finished controller and
 * routes events and value changes from those cells to its methods. The controller refers to models
 * and bills by template name, so RegisterVehicleTemplates has to run before any of them is
 * spawned.
 */
#include "content/vehicles/VehicleContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/MoneyLooks.h"
#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/FlyingHover.h"
#include "vehicle/KorvexController.h"
#include "vehicle/MoneyInStack.h"

namespace korvex {

namespace {

// Used only when the caller's mounts bring no detection target.
constexpr glm::vec3 kDetectionTargetHeight{0.0f, 0.8f, 0.0f};
constexpr glm::vec3 kShirt{0.20f, 0.55f, 0.95f};
constexpr glm::vec3 kSkin{1.0f, 0.80f, 0.62f};
constexpr glm::vec3 kHelmet{0.98f, 0.97f, 0.93f};

// A bill that reads as one from the chase camera: a green note (tinted by the material, so the full
// stack's flash reaches it) with a pale band and a dark seal printed on top.
MeshId StackedBillMesh() {
    MeshBuilder mesh;
    // White at full tint takes on the material's colour, while the band and seal below use zero
    // tint and keep their own.
    mesh.Box(VehicleTuning::kStackedBillSize, MeshPart::At({0.0f, 0.0f, 0.0f}).Color(glm::vec3(1.0f), 1.0f));
    const float top = VehicleTuning::kStackedBillSize.y * 0.5f;
    mesh.Box({0.40f, 0.004f, 0.62f}, MeshPart::At({0.0f, top, 0.0f}).Color(VehicleTuning::kBillBand, 0.0f));
    // The band's upper face is at top + 0.002 and the seal's at top + 0.005, so the seal shows
    // through without flickering.
    mesh.Box({0.18f, 0.006f, 0.18f}, MeshPart::At({0.0f, top + 0.002f, 0.0f}, {0.0f, 45.0f, 0.0f})
                                         .Color(VehicleTuning::kBillSeal, 0.0f));
    return Graphics::Get().Meshes().Register("Vehicles/Stacked Bill", mesh.Build());
}

// Material and mesh are made once and captured by the template, so spawning a bill builds no new
// mesh.
void RegisterStackedBill() {
    auto material = Material::Make(ShaderKind::Lit, "Stacked Bill");
    material->SetColor(VehicleTuning::kBillGreen);
    // A dark green edge: the default black outline swallows a thin bill whole.
    material->SetColor(MaterialProperty::OutlineColor, VehicleTuning::kBillEdge);
    const MeshId mesh = StackedBillMesh();
    Engine::Get().Templates().Register(VehicleTemplates::kStackedBill, [material, mesh](Transform* parent) {
        return BuildStackedMoney(parent, "Stacked Bill", mesh, material, VehicleTuning::kStackedBillScale,
                                 VehicleTuning::kBillGreen);
    });
}

MeshId DriverMesh() {
    MeshBuilder mesh;
    // Origin at the hips, facing +Z: legs forward as if seated, hands on the wheel.
    mesh.Capsule(0.2f, 0.75f, 10, 3, MeshPart::At({0.0f, 0.35f, 0.0f}).Color(kShirt, 0.0f));
    mesh.Sphere(0.2f, 12, 8, MeshPart::At({0.0f, 0.92f, 0.0f}).Color(kSkin, 0.0f));
    // Slightly wider than the head and squashed to 0.165 half height, it tops out at 1.145, just
    // over the head's 1.12.
    mesh.Sphere(0.22f, 12, 8, MeshPart::At({0.0f, 0.98f, -0.02f}, glm::vec3(0.0f), {1.0f, 0.75f, 1.0f}).Color(kHelmet, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        mesh.Capsule(0.07f, 0.55f, 8, 2, MeshPart::At({side * 0.2f, 0.5f, 0.22f}, {70.0f, 0.0f, 0.0f}).Color(kShirt, 0.0f));
        mesh.Capsule(0.09f, 0.6f, 8, 2, MeshPart::At({side * 0.12f, 0.0f, 0.25f}, {90.0f, 0.0f, 0.0f}).Color(VehicleColors::kDark, 0.0f));
    }
    return Graphics::Get().Meshes().Register("Vehicles/Driver", mesh.Build());
}

// Makes one vehicle type's record. Its three lists run in parallel, one entry per capacity level,
// so an index means the same level in each. It also creates the seat objects under `seats` as a
// side effect.
KorvexController::VehicleTypeProgression Progression(const char* typeName, Transform& seats, float driveSpeed,
                                                     float boostPerSpeedLevel) {
    KorvexController::VehicleTypeProgression record;
    record.vehicleTypeName = typeName;
    record.driveSpeed = driveSpeed;
    record.boostPerSpeedLevel = boostPerSpeedLevel;
    for (int level = 0; level < VehicleTuning::kCapacityLevels; ++level) {
        // The recipes take their names from the same function, so the name looked up and the name
        // registered agree.
        record.vehiclePrefabName.push_back(VehicleModelName(typeName, level));
        GameObject* seat = GameObject::Create(std::string("Seat ") + VehicleModelName(typeName, level), &seats);
        // The seat offset is given for an unscaled model, and the seat node isn't scaled itself,
        // so the level's model scale is applied by hand. Without it the driver would drift off the
        // seat as the vehicle grows.
        seat->transform.SetLocalPosition(DriverSeat(typeName) * VehicleTuning::kModelScale[level]);
        // The record keeps a pointer to the seat's transform, so seats must live as long as the
        // controller that uses it.
        record.stickmanPos.push_back(&seat->transform);
        record.animatorOverrides.push_back(DriverAnimationSet(typeName, level));
    }
    return record;
}

GameObject* BuildLowFuelTrail(Transform& parent) {
    GameObject* trailObject = GameObject::Create("Low Fuel Trail", &parent);
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->time = VehicleTuning::kLowFuelTrailSeconds;
    trail->startWidth = VehicleTuning::kLowFuelTrailWidth;
    trail->startColor = VehicleTuning::kLowFuelSmoke;
    // Keeps the smoke's colour and drops only the alpha, so the tail fades without changing hue.
    trail->endColor = glm::vec4(glm::vec3(VehicleTuning::kLowFuelSmoke), 0.0f);
    // Starts hidden; the lowOnGas listener set up in AddKorvexController switches it.
    trailObject->SetActive(false);
    return trailObject;
}

}  // namespace

void RegisterVehicleTemplates() {
    RegisterVehicleModels();
    RegisterStackedBill();
}

// Call it once per vehicle, since it adds child objects and components each time. `body`, the
// mounts and `cells` are kept by pointer and must outlive the controller. It connects no
// controller methods to events; that is left to WireKorvexControllerEvents.
KorvexControllerParts AddKorvexController(GameObject& vehicle, Rigidbody& body, GameCells& cells,
                                          const KorvexControllerMounts& mounts) {
    // Holds back waking until the function returns. Components are added first and bound
    // afterwards, so an earlier wake would meet unset cells and references.
    BuildScope build;
    KorvexControllerParts parts;
    // The fuel depot recognises the vehicle by this tag.
    vehicle.SetTag("Player");

    // A collider already on the vehicle keeps its own size; the default size is set only on one
    // added here.
    parts.bodyCollider = vehicle.GetComponent<BoxCollider>();
    if (!parts.bodyCollider) {
        parts.bodyCollider = vehicle.AddComponent<BoxCollider>();
        parts.bodyCollider->SetSize(VehicleTuning::kDefaultBodySize);
    }

    // The body grinds against tough zombies; the container inside it hovers for the flying car.
    GameObject* shakenBody = GameObject::Create("Vehicle Body", &vehicle.transform);
    parts.shakenBody = &shakenBody->transform;
    // Two nested nodes let the grinding shake and the hover each move a transform of their own. On
    // a single node, one would overwrite the other.
    GameObject* container = GameObject::Create("Vehicle Container", &shakenBody->transform);
    parts.vehicleContainer = &container->transform;
    // This animator is shared: FlyingHover reads it here and the controller receives it below as
    // flyingCarAnimator.
    auto* hover = container->AddComponent<Animator>();
    auto* hovering = container->AddComponent<FlyingHover>();
    hovering->animator = hover;
    hovering->hoverHeight = VehicleTuning::kHoverHeight;
    hovering->amplitude = VehicleTuning::kHoverAmplitude;
    hovering->cyclesPerSecond = VehicleTuning::kHoverCyclesPerSecond;

    // Seats ride in the container, so the driver placed on one hovers with the flying car.
    GameObject* seats = GameObject::Create("Driver Seats", &container->transform);
    // The driver is a sibling of the seats, not a child of one; the controller gets both the
    // driver and the seat transforms.
    parts.driver = GameObject::Create("Stick Man", &container->transform);
    parts.driver->AddComponent<MeshRenderer>(DriverMesh(), Material::Make(ShaderKind::Lit, "Driver"));
    auto* driverAnimator = parts.driver->AddComponent<Animator>();

    parts.lowFuelTrail = BuildLowFuelTrail(container->transform);
    // The trail follows the lowOnGas cell directly, with SetActive bound to a fixed true or false,
    // so no controller code is involved in this link.
    auto* lowFuel = vehicle.AddComponent<BoolScriptableDataListener>();
    lowFuel->m_data = &cells.lowOnGas;
    lowFuel->OnTrue.Add(parts.lowFuelTrail, &GameObject::SetActive, true);
    lowFuel->OnFalse.Add(parts.lowFuelTrail, &GameObject::SetActive, false);

    // Parented to the vehicle rather than the container, so it doesn't bob with the hover or shake
    // with the body.
    GameObject* gasTarget = GameObject::Create("Gas Target Pos", &vehicle.transform);
    gasTarget->transform.SetLocalPosition({0.0f, VehicleTuning::kGasTargetHeight, 0.0f});
    Transform* detectionTarget = mounts.detectionTarget;
    if (!detectionTarget) {
        GameObject* point = GameObject::Create("Detection Target", &vehicle.transform);
        point->transform.SetLocalPosition(kDetectionTargetHeight);
        detectionTarget = &point->transform;
    }

    auto* controller = vehicle.AddComponent<KorvexController>();
    parts.controller = controller;
    // A template name, not an object: it resolves only once RegisterStackedBill has run.
    controller->moneyInStackPrefab = VehicleTemplates::kStackedBill;
    controller->moneyStackOffset = VehicleTuning::kMoneyStackOffset;
    controller->flashingRedColor = VehicleTuning::kFlashingRed;
    controller->colorLerpSpeed = VehicleTuning::kColorLerpSpeed;
    controller->gasFillAmount = VehicleTuning::kInitialTank;
    controller->thresholdToConsumeGas = VehicleTuning::kThresholdToConsumeGas;
    // Copies the whole table, so the list has one burn rate per entry in the tuning.
    controller->gasFillDecreaseRateByLevel.assign(VehicleTuning::kGasBurnPerSecondByLevel.begin(),
                                                  VehicleTuning::kGasBurnPerSecondByLevel.end());
    controller->gasTargetPos = &gasTarget->transform;
    controller->lowFuelTrail = parts.lowFuelTrail;
    controller->goldColor = VehicleTuning::kGoldColor;

    // Each of the three Progression calls adds its own set of seats under the one shared node; the
    // seat names include the vehicle type and level.
    controller->carVehicleProgression = Progression(VehicleNames::kCar, seats->transform, VehicleTuning::kCarDriveSpeed,
                                                    VehicleTuning::kCarBoostPerSpeedLevel);
    controller->motorcycleVehicleProgression =
        Progression(VehicleNames::kMotorbike, seats->transform, VehicleTuning::kMotorbikeDriveSpeed,
                    VehicleTuning::kMotorbikeBoostPerSpeedLevel);
    controller->flyingVehicleProgression = Progression(VehicleNames::kFlying, seats->transform,
                                                       VehicleTuning::kFlyingDriveSpeed, VehicleTuning::kFlyingBoostPerSpeedLevel);
    // The starting speed values are the car's, matching the record in carVehicleProgression.
    controller->driveSpeed = VehicleTuning::kCarDriveSpeed;
    controller->boostPerSpeedLevel = VehicleTuning::kCarBoostPerSpeedLevel;
    controller->originalStackMaxAmount = VehicleTuning::kBillsPerStack;
    controller->maxSpeedLevel = VehicleTuning::kMaxSpeedLevel;
    controller->vehicleContainer = parts.vehicleContainer;
    controller->flyingCarAnimator = hover;
    controller->stickMan = parts.driver;
    controller->stickmanAnim = driverAnimator;
    // Saws, gun and launcher are passed on exactly as the caller gave them; unlike the detection
    // target, no substitute is built here.
    controller->saws = mounts.saws;
    controller->gun = mounts.gun;
    controller->rocketLauncher = mounts.rocketLauncher;
    controller->moneyVacuumRadiuses.assign(VehicleTuning::kMoneyVacuumRadius.begin(), VehicleTuning::kMoneyVacuumRadius.end());
    controller->moneyVacuumColl = mounts.moneyVacuumColl;
    // One paint material per tuning entry, in table order, so the list index follows the speed
    // level.
    for (const glm::vec4& paint : VehicleTuning::kSpeedLevelPaint) {
        auto material = Material::Make(ShaderKind::Lit, "Vehicle Paint");
        material->SetColor(paint);
        controller->matsForSpeedChange.push_back(material);
    }
    controller->coll = parts.bodyCollider;
    controller->rb = &body;
    controller->detectionTarget = detectionTarget;

    // From here on the controller gets addresses, not values, so it sees later changes to a cell
    // and shares them with the depot, gauge and listeners.
    controller->cashInBank = &cells.cashInBank;
    controller->cashInCart = &cells.cashInCart;
    controller->moneyFull = &cells.moneyFull;
    controller->inHubArea = &cells.inHubArea;
    controller->autoPickupSurvivors = &cells.autoPickupSurvivors;
    controller->openStashCashTutorail = &cells.openStashCashTutorail;
    controller->openUpgradeTutorialEvent = &cells.openUpgradeTutorialEvent;
    controller->cashBanked = &cells.cashBanked;
    controller->gasFillAmountSO = &cells.gasFillAmountSO;
    // The cell is named fuelAmountLevel here and is the one the depot and the fuel gauge read too.
    controller->gasFillAmountLevel = &cells.fuelAmountLevel;
    controller->gasLowThreshold = &cells.gasLowThreshold;
    controller->lowOnGas = &cells.lowOnGas;
    controller->outOfFuel = &cells.outOfFuel;
    controller->ranOutOfGas = &cells.ranOutOfGas;
    controller->killPlayer = &cells.killPlayer;
    controller->diedByBoss = &cells.diedByBoss;
    controller->pickedUpRVPickup = &cells.pickedUpRVPickup;
    controller->currentLevel = &cells.currentLevel;
    controller->playerScale = &cells.playerScale;
    controller->korvexCapacityLevel = &cells.korvexCapacityLevel;
    controller->currentLevelSpeedUpgrade = &cells.currentLevelSpeedUpgrade;
    controller->hittingToughZombie = &cells.hittingToughZombie;
    return parts;
}

// Run it once per controller: every call adds a fresh set of listeners, and a second set would
// make each method run twice per event.
void WireKorvexControllerEvents(KorvexController& controller, GameCells& cells) {
    BuildScope build;
    GameObject& vehicle = controller.gameObject();
    // Each event gets its own listener component, because a listener holds a single m_event. The
    // listeners go on the controller's own object, so they share its lifetime.
    auto listen = [&vehicle, &controller](ScriptableEvent& event, void (KorvexController::*operation)()) {
        auto* listener = vehicle.AddComponent<ScriptableEventListener>();
        listener->m_event = &event;
        listener->OnInvoked.Add(&controller, operation);
    };
    listen(cells.eventToRaiseOnArrive, &KorvexController::AddCashToStack);
    // The controller also holds this cell as killPlayer; the listener is what makes raising it
    // call KillPlayerNow.
    listen(cells.killPlayer, &KorvexController::KillPlayerNow);
    listen(cells.closeRVPickupScreen, &KorvexController::CloseRVCollectibleScreen);

    // The controller already holds this cell for direct access; the listener adds a call with the
    // new value whenever the tank changes, including when something else such as the depot changes
    // it.
    auto* tank = vehicle.AddComponent<FloatScriptableDataListener>();
    tank->m_data = &cells.gasFillAmountSO;
    tank->OnChanged.Add(&controller, &KorvexController::UpdateGasFillAmount);
    auto* scale = vehicle.AddComponent<FloatScriptableDataListener>();
    scale->m_data = &cells.playerScale;
    scale->OnChanged.Add(&controller, &KorvexController::ChangeScale);
}

}  // namespace korvex
