/*
 * Builds the meshes of the guns, launchers, their mounts, bullets and rockets from primitive
 * shapes, and gives the muzzle points that match them. Each mesh function fills a local
 * MeshBuilder with coloured parts, registers the result under "Weapons/" and returns its id.
 * Upgrade level sets the finish and the number of barrels or tubes. Weapons and projectiles point
 * along +Z, and the muzzle points share the length constants with the meshes, so changing a length
 * moves both.
 */
#include "content/weapons/WeaponMeshes.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/vehicles/VehicleModelKit.h"
#include "content/weapons/WeaponTuning.h"
#include "platform/render/MeshBuilder.h"

namespace korvex {

namespace {

// The finish of each upgrade level, in the saws' order: steel, copper, gold, emerald, sapphire, amethyst.
constexpr std::array<glm::vec3, WeaponTuning::kUpgradeLevels> kLevelFinish = {
    glm::vec3{0.62f, 0.65f, 0.70f}, glm::vec3{0.80f, 0.48f, 0.28f}, glm::vec3{1.00f, 0.80f, 0.20f},
    glm::vec3{0.20f, 0.75f, 0.45f}, glm::vec3{0.25f, 0.45f, 0.95f}, glm::vec3{0.65f, 0.35f, 0.90f}};
constexpr glm::vec3 kGunMetal{0.28f, 0.30f, 0.34f};
constexpr glm::vec3 kRocketRed{0.90f, 0.22f, 0.18f};

constexpr float kBarrelLength = 0.75f;
constexpr float kBarrelRadius = 0.06f;
constexpr float kBarrelStart = 0.2f;  // metres ahead of the pivot where the barrels leave the housing
constexpr float kBarrelSpacing = 0.15f;
constexpr float kTubeRadius = 0.1f;
constexpr float kTubeLength = 0.75f;
constexpr float kTubeSpacing = 0.23f;

// Clamping keeps the index inside the table: a negative level gets the first finish, one past the
// end the last.
glm::vec3 Finish(int level) { return kLevelFinish[static_cast<size_t>(std::clamp(level, 0, WeaponTuning::kUpgradeLevels - 1))]; }

// Barrels per gun level and tubes per launcher level.
int BarrelsFor(int level) { return 1 + std::clamp(level, 0, 5) / 2; }
// Integer division adds a pair every second level: levels 0-1 give 2 tubes, 2-3 give 4, 4-5 give
// 6. The count must stay even, since LauncherVisualMesh splits it into two rows.
int TubesFor(int level) { return 2 * (1 + std::clamp(level, 0, 5) / 2); }

MeshId Register(const std::string& name, MeshBuilder& mesh) { return RegisterVehicleMesh("Weapons/" + name, mesh); }

}  // namespace

// Gives z = 0.2 + 0.75 + 0.05 = 1.0, just ahead of the muzzle rings, which end at 0.97. x stays 0
// at every level, so with two barrels the point lies between them.
glm::vec3 MuzzleOfGun() { return {0.0f, 0.05f, kBarrelStart + kBarrelLength + 0.05f}; }

glm::vec3 MuzzleOfLauncher() { return {0.0f, 0.0f, kTubeLength * 0.5f + 0.1f}; }

MeshId GunVisualMesh(int level) {
    MeshBuilder mesh;
    const glm::vec3 finish = Finish(level);
    mesh.RoundedBox({0.5f, 0.34f, 0.6f}, 0.08f, 2, Colored({0.0f, 0.0f, 0.0f}, finish));
    mesh.Box({0.36f, 0.08f, 0.4f}, Colored({0.0f, 0.2f, -0.05f}, kGunMetal));  // sight rail
    mesh.Box({0.12f, 0.14f, 0.2f}, Colored({0.18f, 0.06f, -0.32f}, kGunMetal));  // ammo box
    const int barrels = BarrelsFor(level);
    // Distance between the outer barrels' centres, used to centre the row on x = 0: three barrels
    // give 0.30 and sit at -0.15, 0 and 0.15; a single one gives 0.
    const float width = static_cast<float>(barrels - 1) * kBarrelSpacing;
    for (int i = 0; i < barrels; ++i) {
        const float x = static_cast<float>(i) * kBarrelSpacing - width * 0.5f;
        const float z = kBarrelStart + kBarrelLength * 0.5f;
        // Cylinders stand along Y, so the 90 degree turn about X lays them along Z. The position
        // is the cylinder's middle, hence half the length added to the start: the barrel spans z
        // 0.2 to 0.95.
        mesh.Cylinder(kBarrelRadius, kBarrelLength, 8, Colored({x, 0.05f, z}, kGunMetal, {90.0f, 0.0f, 0.0f}));
        mesh.Cylinder(kBarrelRadius * 1.45f, 0.12f, 8,
                      Colored({x, 0.05f, kBarrelStart + kBarrelLength - 0.04f}, finish, {90.0f, 0.0f, 0.0f}));
    }
    return Register("Gun Level " + std::to_string(level), mesh);
}

MeshId GunMountMesh() {
    MeshBuilder mesh;
    mesh.Cylinder(0.3f, 0.12f, 12, Colored({0.0f, -0.3f, 0.0f}, kGunMetal));
    // The post spans y -0.27 to -0.05 and the disc below it -0.36 to -0.24, so they overlap and
    // leave no gap.
    mesh.Cylinder(0.12f, 0.22f, 10, Colored({0.0f, -0.16f, 0.0f}, VehicleColors::kDark));
    return Register("Gun Mount", mesh);
}

MeshId LauncherVisualMesh(int level) {
    MeshBuilder mesh;
    const glm::vec3 finish = Finish(level);
    const int tubes = TubesFor(level);
    const int columns = tubes / 2;
    const float width = static_cast<float>(columns - 1) * kTubeSpacing;
    // The housing widens with the columns (0.34, 0.57, 0.80) but is only 0.6 deep, so the 0.75
    // long tubes stick out 0.075 at each end.
    mesh.RoundedBox({width + 0.34f, 0.5f, kTubeLength * 0.8f}, 0.06f, 2, Colored({0.0f, 0.0f, 0.0f}, finish));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < columns; ++column) {
            const glm::vec3 at{static_cast<float>(column) * kTubeSpacing - width * 0.5f, row == 0 ? -0.11f : 0.11f, 0.0f};
            mesh.Cylinder(kTubeRadius, kTubeLength, 10, Colored(at, kGunMetal, {90.0f, 0.0f, 0.0f}));
            // Centred on the tube's front end, the rocket tip is half sunk in the tube and reaches
            // z = 0.435, short of the launcher's muzzle point at 0.475.
            mesh.Cone(kTubeRadius * 0.8f, 0.12f, 8,
                      Colored(at + glm::vec3(0.0f, 0.0f, kTubeLength * 0.5f), kRocketRed, {90.0f, 0.0f, 0.0f}));
        }
    return Register("Launcher Level " + std::to_string(level), mesh);
}

MeshId LauncherMountMesh() {
    MeshBuilder mesh;
    mesh.Box({0.5f, 0.08f, 0.5f}, Colored({0.0f, -0.36f, 0.0f}, kGunMetal));
    mesh.Box({0.14f, 0.3f, 0.14f}, Colored({0.0f, -0.2f, 0.0f}, VehicleColors::kDark));
    return Register("Launcher Mount", mesh);
}

MeshId BulletMesh() {
    MeshBuilder mesh;
    mesh.Capsule(0.06f, 0.45f, 6, 1, Colored({0.0f, 0.0f, 0.0f}, {1.0f, 0.92f, 0.45f}, {90.0f, 0.0f, 0.0f}));
    return Register("Bullet", mesh);
}

MeshId RocketMesh() {
    MeshBuilder mesh;
    mesh.Cylinder(0.1f, 0.6f, 10, Colored({0.0f, 0.0f, 0.0f}, kRocketRed, {90.0f, 0.0f, 0.0f}));
    // The body ends at z = 0.3 and the cone is 0.22 long, so its centre at 0.41 puts its base
    // exactly on that end.
    mesh.Cone(0.1f, 0.22f, 10, Colored({0.0f, 0.0f, 0.41f}, VehicleColors::kStripe, {90.0f, 0.0f, 0.0f}));
    for (int fin = 0; fin < 4; ++fin) {
        const float angle = 90.0f * static_cast<float>(fin);
        // Steps clockwise from +Y: fin 0 sits at (0, 0.13), fin 1 at (0.13, 0). The box's long
        // side starts along Y, so it is rolled by minus the angle to keep pointing outward. Each
        // fin reaches from 0.06 to 0.20 off the axis, its root buried in the body of radius 0.1.
        const glm::vec3 at = glm::vec3(glm::sin(glm::radians(angle)), glm::cos(glm::radians(angle)), 0.0f) * 0.13f;
        mesh.Box({0.02f, 0.14f, 0.18f}, Colored(at + glm::vec3(0.0f, 0.0f, -0.24f), VehicleColors::kDark, {0.0f, 0.0f, -angle}));
    }
    return Register("Rocket", mesh);
}

}  // namespace korvex
