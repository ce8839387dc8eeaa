/*
 * Builds the coin, bones and skull versions of the money, each as a pickup and as a smaller
 * stacked piece. RegisterMoneyLooks makes the meshes, and RegisterLook stores two factories per
 * look in the template registry, which run the public builders later, whenever a template is
 * built. The console receives only template paths, so the paths registered and the paths wired
 * must stay the same constants.
 */
#include "content/MoneyLooks.h"

#include "console/UAConsoleController.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/vehicles/CashFollowTuning.h"
#include "content/vehicles/VehicleContent.h"
#include "content/vehicles/VehicleTuning.h"
#include "levels/MoneyController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "vehicle/FollowTargetWithEasing.h"
#include "vehicle/MoneyInStack.h"

namespace korvex {

namespace {

constexpr float kCatchRadius = 0.6f;  // metres: what the money attractor's volume touches
constexpr glm::vec3 kStackedScale{0.6f};

constexpr glm::vec4 kCoinGold{1.0f, 0.78f, 0.18f, 1.0f};
constexpr glm::vec4 kBoneWhite{0.93f, 0.90f, 0.80f, 1.0f};
constexpr glm::vec4 kSkullWhite{0.96f, 0.95f, 0.90f, 1.0f};
constexpr glm::vec3 kSocketDark{0.10f, 0.08f, 0.08f};
// Colours the coin's inner disc (0.2 against 0.3 for the outer one).
constexpr glm::vec3 kCoinRim{0.80f, 0.55f, 0.10f};

// Each model lies flat around its origin, about as wide as a bill, so it stacks like one.
MeshId CoinMesh() {
    MeshBuilder mesh;
    mesh.Cylinder(0.3f, 0.05f, 16, MeshPart::At({0, 0, 0}).Color(glm::vec3(1.0f), 1.0f));
    // Slightly thicker than the outer disc (0.056 against 0.05), so its faces stand proud; at
    // equal thickness the two would share a plane and flicker.
    mesh.Cylinder(0.2f, 0.056f, 16, MeshPart::At({0, 0, 0}).Color(kCoinRim, 0.0f));
    return Graphics::Get().Meshes().Register("Money Coin", mesh.Build());
}

MeshId BonesMesh() {
    MeshBuilder mesh;
    // Two parallel bones. The 90 degree turn lays each shaft along z, where the knobs sit at plus
    // and minus 0.27; with their 0.075 radius they reach 0.345, so the model is about 0.69 long.
    for (const float x : {-0.09f, 0.09f}) {
        mesh.Capsule(0.05f, 0.5f, 8, 2, MeshPart::At({x, 0, 0}, {90, 0, 0}).Color(glm::vec3(1.0f), 1.0f));
        for (const float z : {-0.27f, 0.27f})
            mesh.Sphere(0.075f, 8, 6, MeshPart::At({x, 0, z}).Color(glm::vec3(1.0f), 1.0f));
    }
    return Graphics::Get().Meshes().Register("Money Bones", mesh.Build());
}

MeshId SkullMesh() {
    MeshBuilder mesh;
    mesh.Sphere(0.24f, 12, 8, MeshPart::At({0, 0.06f, 0}).Color(glm::vec3(1.0f), 1.0f));
    mesh.Box({0.26f, 0.12f, 0.18f}, MeshPart::At({0, -0.12f, 0.1f}).Color(glm::vec3(1.0f), 1.0f));
    // Each socket's centre is about 0.22 from the skull's centre (0.09 sideways, 0.2 forward),
    // just inside the 0.24 radius. With its own radius of 0.06 it bulges out by about 0.04 and
    // stays visible.
    for (const float x : {-0.09f, 0.09f})
        mesh.Sphere(0.06f, 8, 6, MeshPart::At({x, 0.06f, 0.2f}).Color(kSocketDark, 0.0f));
    return Graphics::Get().Meshes().Register("Money Skull", mesh.Build());
}

MaterialPtr LookMaterial(const char* name, const glm::vec4& color) {
    MaterialPtr material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    return material;
}

// Derives both object names from `name`: "Coin" gives "Coin Pickup" and "Stacked Coin". One
// material serves both templates, so a change to it shows on dropped and stacked pieces alike.
void RegisterLook(const char* pickupPath, const char* stackedPath, const char* name, MeshId mesh,
                  const glm::vec4& color) {
    MaterialPtr look = LookMaterial(name, color);
    TemplateRegistry& templates = Engine::Get().Templates();
    const std::string pickupName = std::string(name) + " Pickup";
    const std::string stackedName = std::string("Stacked ") + name;
    // The factories run long after this function has returned, so they capture by value: the names
    // as std::string, and a copy of the colour behind the reference. Capturing by reference would
    // leave them dangling.
    templates.Register(pickupPath, [=](Transform* parent) {
        return BuildMoneyPickup(parent, pickupName.c_str(), mesh, look, color);
    });
    templates.Register(stackedPath, [=](Transform* parent) {
        return BuildStackedMoney(parent, stackedName.c_str(), mesh, look, kStackedScale, color);
    });
}

// Returns the trail switched on; each builder then silences it in its own way, the pickup through
// `emitting` and the stacked piece by disabling the component.
TrailRenderer* AddTrail(GameObject& object, const glm::vec4& color) {
    auto* trail = object.AddComponent<TrailRenderer>();
    trail->time = VehicleTuning::kBillTrailSeconds;
    trail->startWidth = VehicleTuning::kBillTrailWidth;
    trail->startColor = color;
    // Same colour with zero alpha, so the tail fades out without shifting hue.
    trail->endColor = {glm::vec3(color), 0.0f};
    return trail;
}

}  // namespace

GameObject* BuildMoneyPickup(Transform* parent, const char* name, MeshId mesh, const MaterialPtr& look,
                             const glm::vec4& trailColor) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag("Money");
    root->AddComponent<MeshRenderer>(mesh, look);
    TrailRenderer* trail = AddTrail(*root, trailColor);
    trail->emitting = false;  // on while the piece flies to the vehicle
    // What the money attractor catches: the piece then flies to the vehicle and stacks on arrival.
    auto* catchVolume = root->AddComponent<SphereCollider>();
    catchVolume->SetTrigger(true);
    catchVolume->SetRadius(kCatchRadius);
    // Added after the trail because it keeps a pointer to it, to use during the flight.
    auto* flight = root->AddComponent<FollowTargetWithEasing>();
    flight->trail = trail;
    // These pointers stay valid for the whole run because the catalogue is never destroyed. All
    // pickups share the two cells, so one change to the automatic collection switch reaches every
    // piece.
    flight->eventToRaiseOnArrive = &GameCells::Get().eventToRaiseOnArrive;
    flight->collectAutomatically = &GameCells::Get().collectMoneyAutomatically;
    // A piece left lying joins its section's container, so it is culled with that section. It has no
    // idle animation and flies as a whole: no anim, no follow child to reset.
    auto* lying = root->AddComponent<MoneyController>();
    lying->reachableDistance = CashFollowTuning::kBillReachableDistance;
    lying->gatherDistance = CashFollowTuning::kBillGatherDistance;
    return root;
}

GameObject* BuildStackedMoney(Transform* parent, const char* name, MeshId mesh, const MaterialPtr& look,
                              const glm::vec3& scale, const glm::vec4& trailColor) {
    GameObject* piece = GameObject::Create(name, parent);
    // Scales the whole object rather than the mesh, so one mesh serves both sizes: at 0.6 the
    // coin's 0.3 radius becomes 0.18.
    piece->transform.SetLocalScale(scale);
    piece->AddComponent<MeshRenderer>(mesh, look);
    AddTrail(*piece, trailColor)->SetEnabled(false);  // on only while it flies to the bank
    piece->AddComponent<MoneyInStack>();
    return piece;
}

void RegisterMoneyLooks() {
    using namespace MoneyLookPaths;
    // Pickup path first, stacked path second: both are plain strings, so swapping them would
    // compile and register each builder under the other's path.
    RegisterLook(kCoinPickup, kStackedCoin, "Coin", CoinMesh(), kCoinGold);
    RegisterLook(kBonePickup, kStackedBones, "Bones", BonesMesh(), kBoneWhite);
    RegisterLook(kSkullPickup, kStackedSkull, "Skull", SkullMesh(), kSkullWhite);
}

// Stores paths without looking up any template. Each look needs its pickup and its stacked path
// set as a pair, and the cash paths come from the effect and vehicle templates because
// RegisterMoneyLooks does not register cash.
void WireMoneyLooks(UAConsoleController& console) {
    using namespace MoneyLookPaths;
    console.cashPickup = EffectPaths::kCashPickup;
    console.coinPickup = kCoinPickup;
    console.bonePickup = kBonePickup;
    console.skullPickup = kSkullPickup;
    console.cashInStackPrefab = VehicleTemplates::kStackedBill;
    console.coinInStackPrefab = kStackedCoin;
    console.boneInStackPrefab = kStackedBones;
    console.skullInStackPrefab = kStackedSkull;
}

}  // namespace korvex
