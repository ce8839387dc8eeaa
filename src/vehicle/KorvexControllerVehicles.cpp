// Vehicle types, the model per capacity level, its mounts and body collider, and the weapons.
#include <cmath>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "economy/SavedNumbers.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/Animator.h"
#include "vehicle/AuthoredIndex.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {

constexpr float kMirroredHeading = 180.0f;  // degrees: a model turned round gets its collider mirrored in z
// An angle read back from a stored rotation may differ slightly from exactly 180, so the heading
// is compared within this margin.
constexpr float kHeadingTolerance = 0.01f;  // degrees

// Depth first, with the part itself ahead of its children. PlaceBill fills anchors in this order,
// so the container passed in is anchor 0: a container with three childless children gives four
// anchors, and StackCapacity counts all four.
void CollectSubtree(Transform& part, std::vector<Transform*>& into) {
    into.push_back(&part);
    for (Transform* child : part.Children()) CollectSubtree(*child, into);
}

// A missing part costs one log line and a null result. Callers then skip that mount alone, so the
// object meant for it stays where it was.
Transform* NamedPart(GameObject& model, const char* name, const std::string& path) {
    Transform* part = model.transform.Find(name);
    if (!part) Log::Write("KorvexController: model \"" + path + "\" has no part \"" + name + "\"; skipped");
    return part;
}

}  // namespace

// Has to run before SetCapacityLevel, which takes the save keys, the model list and the seat list
// from currentVehicle.
void KorvexController::SetVehicleType() {
    switch (currentVehicleType) {
        case VehicleType::Car:
        case VehicleType::Motorbike:
            currentVehicle = currentVehicleType == VehicleType::Car ? carVehicleProgression : motorcycleVehicleProgression;
            if (flyingCarAnimator) {
                flyingCarAnimator->SetEnabled(false);
                flyingCarAnimator->SetBool("Flying", false);
            }
            break;
        case VehicleType::Flying:
            currentVehicle = flyingVehicleProgression;
            if (flyingCarAnimator) {
                flyingCarAnimator->SetEnabled(true);
                flyingCarAnimator->SetBool("Flying", true);
            }
            break;
    }
    // A progression that leaves a number at zero or below does not override it, and the
    // controller's present value stays in force.
    if (currentVehicle.driveSpeed > 0.0f) driveSpeed = currentVehicle.driveSpeed;
    if (currentVehicle.boostPerSpeedLevel > 0.0f) boostPerSpeedLevel = currentVehicle.boostPerSpeedLevel;
}

float KorvexController::VacuumRadiusFor(int level) {
    const int index = AuthoredIndex(level, moneyVacuumRadiuses.size(), "KorvexController moneyVacuumRadiuses");
    return index < 0 ? 0.0f : moneyVacuumRadiuses[index];
}

// Rebuilds the vehicle around the level held in the store, not the one in the cell. A caller that
// wants a new level must save it first, as SetNewCapacityLevel does.
void KorvexController::SetCapacityLevel() {
    const std::string& name = currentVehicle.vehicleTypeName;
    KeyValueStore& store = KeyValueStore::Instance();

    // A hand-edited save may hold any number: the level is clamped to the models there are, and the
    // cells get the clamped value so every reader (camera, shop, buttons) stays inside its lists.
    const int level = AuthoredIndex(store.GetInt(SaveKeys::VehicleCapacityLevelKey(name)),
                                    currentVehicle.vehiclePrefabName.size(), "KorvexController " + name + " capacity level");
    if (korvexCapacityLevel) korvexCapacityLevel->SetValue(level < 0 ? 0 : level);
    // The speed level is a count of purchases, not an index: only its paint is clamped, where the
    // paint list is read. A negative one would slow the vehicle below its base speed.
    const int speedLevel = SavedNumbers::ReadInt(store, SaveKeys::VehicleSpeedLevelKey(name), 0, maxSpeedLevel,
                                                 "KorvexController " + name + " speed level");
    if (currentLevelSpeedUpgrade) currentLevelSpeedUpgrade->SetValue(speedLevel);
    // A negative index means there is no model to choose. The cells are already set by now, while
    // the present model, its anchors and the stack stay as they are.
    if (level < 0) return;

    // The bills belong to the vehicle, not to the model being replaced: they wait on the vehicle
    // itself until the new model's "Money Stacks" takes them.
    for (GameObject* bill : stackedCash) bill->transform.SetParent(&transform(), true);
    GameObject* old = currentVehicleInstance.Get();
    if (old) Destroy(old);
    // Cleared before the new model is requested, so if that fails SetCollider and GetCarColors
    // find no model and return.
    currentVehicleInstance = nullptr;

    const std::string path = "Vehicles/" + name + "/" + currentVehicle.vehiclePrefabName[level];
    GameObject* model = Engine::Get().Templates().Instantiate(path, vehicleContainer);
    if (!model) {
        // The old anchors went with the old model. With the list empty StackCapacity is 0, so
        // arriving cash is reported instead of placed, and bills already carried stay parented to
        // the vehicle.
        moneyStacksContainer = nullptr;
        moneyStacks.clear();
        return;
    }
    // Both values are read before the world setters below change them. The template's angles are
    // added to the vehicle's, so a vehicle heading of 90 and a template heading of 180 give 270,
    // and the authored local offset is put back last.
    const glm::vec3 templatePosition = model->transform.LocalPosition();
    const glm::vec3 templateEuler = model->transform.LocalEulerAngles();
    model->transform.SetPosition(transform().Position());
    model->transform.SetEulerAngles(transform().EulerAngles() + templateEuler);
    model->transform.SetLocalPosition(templatePosition);
    currentVehicleInstance = model;

    // The mounts are read as world positions, so this must follow the posing of the model. The
    // saws and the gun take only the position, while the rocket launcher takes the rotation too.
    if (Transform* sawPos = NamedPart(*model, "Saw Pos", path); sawPos && saws) saws->transform.SetPosition(sawPos->Position());
    if (Transform* gunPos = NamedPart(*model, "Gun Pos", path); gunPos && gun) gun->transform.SetPosition(gunPos->Position());
    if (Transform* rlPos = NamedPart(*model, "RL Pos", path); rlPos && rocketLauncher)
        rocketLauncher->transform.SetPositionAndRotation(rlPos->Position(), rlPos->Rotation());

    if (stickmanAnim) {
        const int set = AuthoredIndex(level, currentVehicle.animatorOverrides.size(), "KorvexController " + name + " animatorOverrides");
        if (set >= 0) stickmanAnim->animationSet = currentVehicle.animatorOverrides[set];
    }

    // Emptied first because the old pointers lead into the replaced model. If the new one has no
    // such part the list stays empty, and PlaceBill leaves each bill where it is.
    moneyStacks.clear();
    moneyStacksContainer = NamedPart(*model, "Money Stacks", path);
    if (moneyStacksContainer) CollectSubtree(*moneyStacksContainer, moneyStacks);

    const float radius = VacuumRadiusFor(level);
    if (moneyVacuumColl) moneyVacuumColl->SetRadius(radius);
    currentCollectRadius = radius;

    if (stickMan) {
        const int seat = AuthoredIndex(level, currentVehicle.stickmanPos.size(), "KorvexController " + name + " stickmanPos");
        if (seat >= 0 && currentVehicle.stickmanPos[seat])
            stickMan->transform.SetPositionAndRotation(currentVehicle.stickmanPos[seat]->Position(),
                                                      currentVehicle.stickmanPos[seat]->Rotation());
    }

    // Computed from the original amount rather than the current one, so repeated rebuilds do not
    // add up. With an original of 10 and a growth of 5, level 2 gives 20 bills per anchor every
    // time.
    stackMaxAmount = originalStackMaxAmount + kStackGrowthPerCapacityLevel * level;

    if (PlayerTopDownDrivingController* driving = Driving()) driving->vehicleAnimator = model->GetComponent<Animator>();

    if (Transform* trailPos = NamedPart(*model, "Low Fuel Trail Pos", path); trailPos && lowFuelTrail)
        lowFuelTrail->transform.SetPosition(trailPos->Position());
    survivorPos = NamedPart(*model, "Survivor Pos", path);

    // The restack comes last because it needs the new anchors and the new stackMaxAmount. It also
    // ends the red flash if the carried bills no longer fill the stack.
    SetCollider();
    GetCarColors();
    RestackOnModel();
}

// Carries the model's own box over to the vehicle's collider, using the model's local x scale for
// all three axes. Without a model, a collider or a box on the model, the old shape stays.
void KorvexController::SetCollider() {
    GameObject* model = currentVehicleInstance.Get();
    if (!model || !coll) return;
    const BoxCollider* body = model->GetComponent<BoxCollider>();
    if (!body) {
        Log::Write("KorvexController: model \"" + model->Name() + "\" has no body box collider; the body keeps its size");
        return;
    }
    const float s = model->transform.LocalScale().x;
    const glm::vec3 p = model->transform.LocalPosition();
    const float heading = model->transform.LocalEulerAngles().y;

    glm::vec3 ownScale = transform().LocalScale();
    for (int axis = 0; axis < 3; ++axis)
        if (ownScale[axis] == 0.0f) ownScale[axis] = 1.0f;  // a flattened vehicle keeps the model's size
    // With the vehicle at scale 1, a box 2 wide on a model scaled 1.5 becomes 3 wide.
    coll->SetSize(body->Size() / ownScale * s);

    const glm::vec3 c = body->Center();
    // For a box centre z of 0.5, scale 2 and model offset 0.1, a heading of 180 gives -0.9 and a
    // heading of 0 gives 1.1.
    const float z = std::abs(heading - kMirroredHeading) < kHeadingTolerance ? -(c.z * s) : c.z * s;
    coll->SetCenter({c.x * s + p.x, c.y * s + p.y, z + p.z});
    if (rb) rb->ResetCenterOfMass();
}

// Needed after every rebuild, since the renderers of a new model have not been through it yet.
void KorvexController::GetCarColors() {
    GameObject* model = currentVehicleInstance.Get();
    if (!model) return;
    // Own copies, so colour changes touch this vehicle only.
    for (MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>(true)) renderer->Materials();
}

// The cell is saved first because SetCapacityLevel reads the level back from the store; in the
// other order the rebuild would return to the old level.
void KorvexController::SetNewCapacityLevel() {
    if (korvexCapacityLevel)
        KeyValueStore::Instance().SetInt(SaveKeys::VehicleCapacityLevelKey(currentVehicle.vehicleTypeName),
                                         korvexCapacityLevel->Value());
    SetCapacityLevel();
}

// SetVehicleType comes first because the vehicle's name is part of the save key, so each named
// progression keeps its own level. The value put in the cell here is replaced by the clamped one
// during the rebuild.
void KorvexController::EquipCar() {
    Log::Write("Equipped Car");
    currentVehicleType = VehicleType::Car;
    SetVehicleType();
    if (korvexCapacityLevel)
        korvexCapacityLevel->SetValue(
            KeyValueStore::Instance().GetInt(SaveKeys::VehicleCapacityLevelKey(currentVehicle.vehicleTypeName)));
    SetCapacityLevel();
}

void KorvexController::EquipBike() {
    Log::Write("Equipped Bike");
    currentVehicleType = VehicleType::Motorbike;
    SetVehicleType();
    if (korvexCapacityLevel)
        korvexCapacityLevel->SetValue(
            KeyValueStore::Instance().GetInt(SaveKeys::VehicleCapacityLevelKey(currentVehicle.vehicleTypeName)));
    SetCapacityLevel();
}

void KorvexController::EquipFlyingCar() {
    Log::Write("Equipped Flying Car");
    currentVehicleType = VehicleType::Flying;
    SetVehicleType();
    if (korvexCapacityLevel)
        korvexCapacityLevel->SetValue(
            KeyValueStore::Instance().GetInt(SaveKeys::VehicleCapacityLevelKey(currentVehicle.vehicleTypeName)));
    SetCapacityLevel();
}

// The 0 lasts only until SetCapacityLevel, which sets the cell again from the level saved for the
// new type.
void KorvexController::SetCurrentVehicleType(VehicleType type) {
    currentVehicleType = type;
    if (korvexCapacityLevel) korvexCapacityLevel->SetValue(0);
    SetVehicleType();
    SetCapacityLevel();
}

// This only switches the gun on. Without the saved unlock the object keeps whatever active state
// it has, and SetRL works the same way.
void KorvexController::SetGun() {
    if (gun && SavedFlags::IsTrue(KeyValueStore::Instance(), SaveKeys::kUnlockedGun)) gun->SetActive(true);
}

void KorvexController::SetRL() {
    if (rocketLauncher && SavedFlags::IsTrue(KeyValueStore::Instance(), SaveKeys::kUnlockedRocketLauncher))
        rocketLauncher->SetActive(true);
}

}  // namespace korvex
