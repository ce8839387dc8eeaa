// The car: an open pickup buggy with the cash stacked in its bed. Each level adds kit.
#include "content/vehicles/VehicleModels.h"

#include <string>

#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleTuning.h"

namespace korvex {

namespace {

using namespace VehicleColors;

// Wheel centres sit at the height of the radius, so the tyres touch y = 0. The wheel mesh handed
// to CarModelRecipe has to have this radius, or the car appears to float or sink.
constexpr float kWheelRadius = 0.42f;
constexpr float kWheelX = 0.95f;
constexpr float kWheelZ = 1.1f;

// Builds the shell shared by every level, with the front toward +z. Its parts are given a position
// but no colour of their own, unlike those in CarDetails, which is why the two go into separate
// meshes.
void CarBody(MeshBuilder& mesh) {
    mesh.RoundedBox({1.8f, 0.55f, 3.4f}, 0.12f, 2, MeshPart::At({0.0f, 0.7f, 0.0f}));            // chassis
    mesh.RoundedBox({1.7f, 0.25f, 1.0f}, 0.08f, 2, MeshPart::At({0.0f, 1.05f, 1.15f}));          // hood
    for (float side : {-1.0f, 1.0f}) {
        // The outer faces line up with the chassis, whose half width is 0.9: 0.84 + 0.06 here and
        // 0.85 + 0.05 for the bed side. A change of thickness needs a matching change of offset.
        mesh.RoundedBox({0.12f, 0.45f, 1.3f}, 0.05f, 1, MeshPart::At({side * 0.84f, 1.2f, 0.05f}));   // cabin side
        mesh.RoundedBox({0.1f, 0.35f, 1.15f}, 0.04f, 1, MeshPart::At({side * 0.85f, 1.15f, -1.15f}));  // bed side
    }
    mesh.RoundedBox({1.8f, 0.45f, 0.12f}, 0.05f, 1, MeshPart::At({0.0f, 1.2f, -0.55f}));  // cabin back
    mesh.RoundedBox({1.8f, 0.35f, 0.1f}, 0.04f, 1, MeshPart::At({0.0f, 1.15f, -1.72f}));  // tailgate
}

void CarDetails(MeshBuilder& mesh, int level) {
    mesh.Box({1.5f, 0.55f, 0.05f}, Colored({0.0f, 1.45f, 0.72f}, kGlass, {-20.0f, 0.0f, 0.0f}));
    for (float side : {-1.0f, 1.0f}) {
        mesh.Cylinder(0.05f, 0.75f, 8, Colored({side * 0.75f, 1.55f, -0.5f}, kDark));  // roll bar posts
        mesh.Box({0.5f, 0.5f, 0.4f}, Colored({side * 0.4f, 1.15f, -0.2f}, kDark));      // seats
        mesh.Box({0.35f, 0.18f, 0.06f}, Colored({side * 0.6f, 0.85f, 1.71f}, kHeadlight));
        mesh.Box({0.3f, 0.14f, 0.06f}, Colored({side * 0.65f, 0.85f, -1.78f}, kTailLight));
    }
    // Cylinders stand along y, so a 90 degree roll lays this one across the car. It spans x from
    // -0.8 to 0.8 and rests on the posts at 0.75, whose tops reach 1.55 + 0.375 = 1.925.
    mesh.Cylinder(0.05f, 1.6f, 8, Colored({0.0f, 1.92f, -0.5f}, kDark, {0.0f, 0.0f, 90.0f}));  // roll bar top
    mesh.RoundedBox({1.9f, 0.22f, 0.25f}, 0.08f, 2, Colored({0.0f, 0.5f, 1.75f}, kDark));
    mesh.RoundedBox({1.9f, 0.22f, 0.25f}, 0.08f, 2, Colored({0.0f, 0.5f, -1.8f}, kDark));
    mesh.Box({1.6f, 0.05f, 1.1f}, Colored({0.0f, 1.0f, -1.15f}, kWood));  // bed floor
    mesh.Cylinder(0.07f, 0.5f, 8, Colored({0.6f, 0.45f, -1.85f}, kSteel, {90.0f, 0.0f, 0.0f}));  // exhaust

    // The level checks are cumulative, not exclusive: level 3 gets the light bar, the stripes and
    // flares, and the bull bar with armour. Level 0 gets none of them.
    if (level >= 1) {  // a light bar on the roll bar
        mesh.Box({1.3f, 0.12f, 0.16f}, Colored({0.0f, 2.02f, -0.5f}, kDark));
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) mesh.Box({0.22f, 0.1f, 0.05f}, Colored({x, 2.02f, -0.41f}, kLamp));
    }
    if (level >= 2) {  // racing stripes and fender flares
        for (float side : {-1.0f, 1.0f}) {
            // The stripe runs from x = 0.90 to 0.92, just outside the chassis side. Moved inward,
            // it would sink into the body and vanish.
            mesh.Box({0.02f, 0.1f, 2.8f}, Colored({side * 0.91f, 0.78f, 0.0f}, kStripe));
            for (float z : {-kWheelZ, kWheelZ})
                mesh.RoundedBox({0.25f, 0.12f, 1.0f}, 0.05f, 1, Colored({side * 0.93f, 0.98f, z}, kDark));
        }
    }
    if (level >= 3) {  // a bull bar and side armour
        // The bar's rear edge, 1.95 - 0.07 = 1.88, just clears the front bumper, which ends at
        // 1.875.
        mesh.Cylinder(0.07f, 1.7f, 8, Colored({0.0f, 0.8f, 1.95f}, kSteel, {0.0f, 0.0f, 90.0f}));
        for (float side : {-1.0f, 1.0f}) {
            mesh.Cylinder(0.06f, 0.5f, 8, Colored({side * 0.7f, 0.7f, 1.9f}, kSteel));
            mesh.Box({0.06f, 0.4f, 1.4f}, Colored({side * 0.95f, 0.65f, 0.35f}, kSteel));
        }
    }
    if (level >= 4) {  // gold stacks and spikes: the top of the line
        for (float side : {-1.0f, 1.0f}) {
            mesh.Cylinder(0.08f, 0.9f, 10, Colored({side * 0.72f, 1.55f, -0.68f}, kGold));
            mesh.Cone(0.09f, 0.3f, 8, Colored({side * 0.72f, 2.1f, -0.68f}, kFlame));
        }
        // The 90 degree pitch turns the cones from upright to pointing forward.
        for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) mesh.Cone(0.08f, 0.35f, 8, Colored({x, 0.5f, 2.0f}, kGold, {90.0f, 0.0f, 0.0f}));
    }
}

}  // namespace

// Both cylinders are rolled 90 degrees so that their axis lies along x, the axle. The hub is 6 %
// wider than the tyre and so shows on both sides: at a width of 0.3 it stands out 0.009 at each
// end.
MeshId RegisterWheelMesh(const std::string& name, float radius, float width) {
    MeshBuilder mesh;
    mesh.Cylinder(radius, width, 14, Colored(glm::vec3(0.0f), VehicleColors::kTyre, {0.0f, 0.0f, 90.0f}));
    mesh.Cylinder(radius * 0.55f, width * 1.06f, 10, Colored(glm::vec3(0.0f), VehicleColors::kHub, {0.0f, 0.0f, 90.0f}));
    return RegisterVehicleMesh(name, mesh);
}

// Registers the two meshes of one level and returns them with the mounting points for everything
// the car carries. `level` indexes the scale and stack tables without a check, so it must lie
// within both.
VehicleModelRecipe CarModelRecipe(int level, MeshId wheel) {
    VehicleModelRecipe recipe;
    recipe.name = VehicleModelName(VehicleNames::kCar, level);
    recipe.scale = VehicleTuning::kModelScale[level];
    MeshBuilder body;
    CarBody(body);
    // The recipe name, built from the level, keeps the mesh names of different levels apart, so it
    // has to be set before this.
    recipe.body = RegisterVehicleMesh("Vehicles/" + recipe.name + " Body", body);
    MeshBuilder details;
    CarDetails(details, level);
    recipe.details = RegisterVehicleMesh("Vehicles/" + recipe.name + " Details", details);
    recipe.wheel = wheel;
    // The flag is true for the front pair at +z and false for the rear pair.
    recipe.wheels = {{{-kWheelX, kWheelRadius, kWheelZ}, true},
                     {{kWheelX, kWheelRadius, kWheelZ}, true},
                     {{-kWheelX, kWheelRadius, -kWheelZ}, false},
                     {{kWheelX, kWheelRadius, -kWheelZ}, false}};

    // The mounts are the same at every level, so they clear the largest kit: the saw sits ahead of
    // the bull bar, which ends at 2.02, and the gun above the light bar, whose top is at 2.08.
    recipe.sawPos = {0.0f, 0.6f, 2.05f};
    recipe.gunPos = {0.0f, 2.12f, -0.5f};
    recipe.rocketLauncherPos = {0.55f, 1.2f, 0.95f};
    // Bills lie across the bed, two stacks side by side, rows toward the tailgate.
    recipe.moneyStacksPos = {-0.4f, 1.03f, -0.85f};
    recipe.moneyStacksYaw = 90.0f;
    // Reads moneyStacksPos, so that must be set first. Starting at x = -0.4, a spacing of 0.8 puts
    // the second stack at 0.4, even about the middle. The height of 1.03 is just above the bed
    // floor's top at 1.025.
    recipe.stackAnchors = StackGrid(recipe.moneyStacksPos, 2, {0.8f, 0.5f}, VehicleTuning::kCarStacks[level]);
    // The trail starts at the open end of the exhaust: same x and y, and 1.85 + 0.25 = 2.1 to the
    // rear.
    recipe.lowFuelTrailPos = {0.6f, 0.45f, -2.1f};
    recipe.survivorPos = {0.4f, 1.35f, -0.2f};
    // The box spans y from 0.1 to 1.4, so it stays clear of the ground under the wheels and leaves
    // out the roll bar and whatever is mounted on it.
    recipe.colliderSize = {1.9f, 1.3f, 3.7f};
    recipe.colliderCenter = {0.0f, 0.75f, 0.0f};
    return recipe;
}

}  // namespace korvex
