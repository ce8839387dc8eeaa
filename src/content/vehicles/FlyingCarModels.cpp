// The flying car: a hover craft on glowing pods, the cash on its rear deck.
#include <string>

#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"

namespace korvex {

namespace {

using namespace VehicleColors;

// The same offsets serve all four corner pods: the detail loops mirror them to x ±0.95 and z ±1.1.
constexpr float kPodX = 0.95f;
constexpr float kPodZ = 1.1f;

// These parts are added without a colour, unlike those in FlyingDetails, because the two meshes
// are registered and handed to the recipe separately.
void FlyingBody(MeshBuilder& mesh, int level) {
    mesh.RoundedBox({1.8f, 0.5f, 3.3f}, 0.2f, 3, MeshPart::At({0.0f, 0.8f, 0.0f}));     // hull
    mesh.RoundedBox({1.4f, 0.3f, 0.6f}, 0.14f, 2, MeshPart::At({0.0f, 0.75f, 1.8f}));   // nose
    for (float side : {-1.0f, 1.0f}) {
        mesh.Box({0.08f, 0.5f, 0.55f}, MeshPart::At({side * 0.7f, 1.25f, -1.4f}, {-15.0f, 0.0f, 0.0f}));  // fins
        // Level tests use >=, so an upgrade keeps what lower levels added. The roll flips with
        // `side` (-8 on the right, +8 on the left), which mirrors the wings.
        if (level >= 1)  // stub wings
            mesh.RoundedBox({0.7f, 0.08f, 0.9f}, 0.03f, 1, MeshPart::At({side * 1.15f, 0.85f, -0.4f}, {0.0f, 0.0f, -8.0f * side}));
    }
}

void FlyingDetails(MeshBuilder& mesh, int level) {
    mesh.Sphere(0.75f, 14, 8, Colored({0.0f, 1.05f, 0.15f}, kGlass, glm::vec3(0.0f), {1.0f, 1.0f, 1.35f}));  // canopy
    for (float x : {-kPodX, kPodX})
        for (float z : {-kPodZ, kPodZ}) {
            mesh.Cylinder(0.35f, 0.18f, 14, Colored({x, 0.5f, z}, kDark));
            // The pod above spans y 0.41 to 0.59 and this disc 0.37 to 0.41, so the glow sits
            // flush under it. Moving one means moving the other.
            mesh.Cylinder(0.28f, 0.04f, 14, Colored({x, 0.39f, z}, kGlow));
        }
    mesh.Box({1.5f, 0.05f, 1.1f}, Colored({0.0f, 1.06f, -1.0f}, kSteel));  // rear deck
    for (float side : {-1.0f, 1.0f}) {
        mesh.Cylinder(0.16f, 0.35f, 12, Colored({side * 0.45f, 0.8f, -1.7f}, kDark, {90.0f, 0.0f, 0.0f}));
        // The pipe ends at z -1.875 and the flame at -1.905, so 0.03 of it shows.
        mesh.Cylinder(0.11f, 0.05f, 12, Colored({side * 0.45f, 0.8f, -1.88f}, kFlame, {90.0f, 0.0f, 0.0f}));
        mesh.Box({0.3f, 0.1f, 0.05f}, Colored({side * 0.5f, 0.85f, 2.1f}, kHeadlight));
    }
    // The hull side is at x 0.9; the stripe spans 0.90 to 0.92 and stands just proud of it.
    if (level >= 2)
        for (float side : {-1.0f, 1.0f}) mesh.Box({0.02f, 0.12f, 3.0f}, Colored({side * 0.91f, 0.85f, 0.0f}, kStripe));
    if (level >= 3)  // a second pair of pods and armour on the nose
        for (float side : {-1.0f, 1.0f}) {
            mesh.Cylinder(0.25f, 0.14f, 12, Colored({side * 1.3f, 0.55f, 0.0f}, kDark));
            mesh.Cylinder(0.2f, 0.04f, 12, Colored({side * 1.3f, 0.46f, 0.0f}, kGlow));
            mesh.Box({0.06f, 0.25f, 1.0f}, Colored({side * 0.72f, 0.75f, 1.6f}, kSteel));
        }
    if (level >= 4)  // gold fins
        for (float side : {-1.0f, 1.0f})
            mesh.Box({0.1f, 0.6f, 0.6f}, Colored({side * 0.7f, 1.3f, -1.45f}, kGold, {-15.0f, 0.0f, 0.0f}));
}

}  // namespace

// `level` indexes the tuning tables directly, so it must be a valid capacity level. The name
// carries the level into both mesh registrations, keeping each level's meshes apart.
VehicleModelRecipe FlyingCarModelRecipe(int level) {
    VehicleModelRecipe recipe;
    recipe.name = VehicleModelName(VehicleNames::kFlying, level);
    recipe.scale = VehicleTuning::kModelScale[level];
    MeshBuilder body;
    FlyingBody(body, level);
    recipe.body = RegisterVehicleMesh("Vehicles/" + recipe.name + " Body", body);
    MeshBuilder details;
    FlyingDetails(details, level);
    recipe.details = RegisterVehicleMesh("Vehicles/" + recipe.name + " Details", details);

    recipe.sawPos = {0.0f, 0.6f, 2.25f};
    recipe.gunPos = {0.0f, 1.78f, -0.35f};
    recipe.rocketLauncherPos = {0.6f, 1.15f, 0.9f};
    // A cargo deck three stacks wide, rows from the cabin to the tail.
    recipe.moneyStacksPos = {-0.8f, 1.09f, 0.5f};
    recipe.moneyStacksYaw = 90.0f;
    // Reads moneyStacksPos, so that must be set first. Its y of 1.09 clears the deck top at 1.085.
    recipe.stackAnchors = StackGrid(recipe.moneyStacksPos, 3, {0.8f, 0.45f}, VehicleTuning::kFlyingStacks[level]);
    recipe.lowFuelTrailPos = {0.0f, 0.8f, -1.95f};
    recipe.survivorPos = {0.45f, 1.15f, 0.0f};
    recipe.colliderSize = {1.9f, 1.1f, 3.6f};
    recipe.colliderCenter = {0.0f, 0.8f, 0.1f};
    return recipe;
}

}  // namespace korvex
