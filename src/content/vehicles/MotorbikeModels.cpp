// The motorbike: light and narrow, the cash riding on a rack behind the seat.
#include <string>

#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"

namespace korvex {

namespace {

using namespace VehicleColors;

// Doubles as the hub height in the recipe, which puts the bottom of the tyre at y 0. The wheel
// mesh is supplied by the caller and has to match this radius.
constexpr float kWheelRadius = 0.45f;
constexpr float kWheelZ = 0.85f;

void MotorbikeBody(MeshBuilder& mesh, int level) {
    mesh.RoundedBox({0.3f, 0.3f, 1.5f}, 0.1f, 2, MeshPart::At({0.0f, 0.8f, 0.0f}));        // frame
    mesh.RoundedBox({0.5f, 0.35f, 0.7f}, 0.14f, 2, MeshPart::At({0.0f, 1.05f, 0.3f}));     // tank
    mesh.RoundedBox({0.55f, 0.45f, 0.3f}, 0.12f, 2, MeshPart::At({0.0f, 1.15f, 0.78f}));   // fairing
    mesh.RoundedBox({0.36f, 0.1f, 0.7f}, 0.04f, 1, MeshPart::At({0.0f, 1.0f, -0.75f}));    // rear fender
    // Each pannier is centred at x ±0.42, the same offset as the outer stack columns, and its top
    // at y 0.95 stays under the rack.
    if (level >= 2)  // panniers for the bigger stack
        for (float side : {-1.0f, 1.0f})
            mesh.RoundedBox({0.22f, 0.4f, 0.7f}, 0.06f, 2, MeshPart::At({side * 0.42f, 0.75f, -0.75f}));
}

void MotorbikeDetails(MeshBuilder& mesh, int level) {
    mesh.RoundedBox({0.38f, 0.12f, 0.7f}, 0.05f, 1, Colored({0.0f, 1.1f, -0.3f}, kDark));  // seat
    // The 90 degree roll lays the cylinder across the bike, reaching x ±0.425.
    mesh.Cylinder(0.04f, 0.85f, 8, Colored({0.0f, 1.38f, 0.62f}, kDark, {0.0f, 0.0f, 90.0f}));  // handlebar
    for (float side : {-1.0f, 1.0f})
        mesh.Cylinder(0.04f, 0.8f, 8, Colored({side * 0.12f, 0.85f, 0.85f}, kSteel, {-20.0f, 0.0f, 0.0f}));  // forks
    // The fairing's front face is at z 0.93 and the lamp reaches 0.97, so it stands 0.04 proud.
    mesh.Cylinder(0.1f, 0.06f, 10, Colored({0.0f, 1.15f, 0.94f}, kHeadlight, {90.0f, 0.0f, 0.0f}));
    mesh.Box({0.2f, 0.08f, 0.05f}, Colored({0.0f, 1.02f, -1.12f}, kTailLight));
    mesh.Cylinder(0.06f, 0.9f, 8, Colored({0.22f, 0.6f, -0.5f}, kSteel, {90.0f, 0.0f, 0.0f}));  // exhaust
    // The rack's front edge stays at z -0.5 and only the tail moves: a length of 0.8 ends at -1.3,
    // a length of 1.4 at -1.9.
    const float rackLength = level >= 2 ? 1.4f : 0.8f;
    mesh.Box({0.9f, 0.05f, rackLength}, Colored({0.0f, 1.08f, -0.5f - rackLength * 0.5f}, kDark));  // rack

    if (level >= 1)  // a windscreen
        mesh.Box({0.5f, 0.35f, 0.03f}, Colored({0.0f, 1.5f, 0.86f}, kGlass, {-25.0f, 0.0f, 0.0f}));
    if (level >= 3)  // crash bars
        for (float side : {-1.0f, 1.0f})
            mesh.Cylinder(0.04f, 0.6f, 8, Colored({side * 0.32f, 0.75f, 0.45f}, kSteel, {0.0f, 0.0f, 20.0f * side}));
    // One gold pipe goes on the left; the other lies above the steel exhaust, which stays in
    // place.
    if (level >= 4) {  // gold exhausts
        mesh.Cylinder(0.07f, 1.0f, 10, Colored({-0.22f, 0.6f, -0.55f}, kGold, {90.0f, 0.0f, 0.0f}));
        mesh.Cylinder(0.07f, 1.0f, 10, Colored({0.22f, 0.72f, -0.55f}, kGold, {90.0f, 0.0f, 0.0f}));
    }
}

}  // namespace

// `level` must be a valid index into the tuning tables. Body and details are made per level, while
// the wheel is a mesh the caller already registered.
VehicleModelRecipe MotorbikeModelRecipe(int level, MeshId wheel) {
    VehicleModelRecipe recipe;
    recipe.name = VehicleModelName(VehicleNames::kMotorbike, level);
    recipe.scale = VehicleTuning::kModelScale[level];
    MeshBuilder body;
    MotorbikeBody(body, level);
    recipe.body = RegisterVehicleMesh("Vehicles/" + recipe.name + " Body", body);
    MeshBuilder details;
    MotorbikeDetails(details, level);
    recipe.details = RegisterVehicleMesh("Vehicles/" + recipe.name + " Details", details);
    recipe.wheel = wheel;
    // Front wheel first, at positive z; both sit on the centre line.
    recipe.wheels = {{{0.0f, kWheelRadius, kWheelZ}, true, true}, {{0.0f, kWheelRadius, -kWheelZ}, false}};

    recipe.sawPos = {0.0f, 0.6f, 1.4f};
    recipe.gunPos = {0.0f, 1.5f, 0.55f};
    recipe.rocketLauncherPos = {0.35f, 1.15f, -0.15f};
    // Three stacks across the rack and its panniers, rows toward the tail.
    recipe.moneyStacksPos = {-0.42f, 1.11f, -0.85f};
    // Needs moneyStacksPos set beforehand. Its y of 1.11 is just above the rack top at 1.105.
    recipe.stackAnchors = StackGrid(recipe.moneyStacksPos, 3, {0.42f, 0.65f}, VehicleTuning::kMotorbikeStacks[level]);
    // Just behind the steel exhaust, whose rear end is at z -0.95, so the smoke appears to leave
    // the pipe.
    recipe.lowFuelTrailPos = {0.22f, 0.6f, -1.0f};
    recipe.survivorPos = {0.0f, 1.25f, -0.55f};
    recipe.colliderSize = {0.8f, 1.3f, 2.4f};
    recipe.colliderCenter = {0.0f, 0.7f, 0.0f};
    return recipe;
}

}  // namespace korvex
