/*
 * Models the buildings from boxes, cylinders, spheres and hand-placed faces, each function filling
 * a MeshBuilder and returning its result. Fixed parts keep the colour given here, while Painted
 * parts take the prop's material, which is how one mesh serves several wall colours. House and
 * Barn share GableRoof, and Building repeats Windows for its upper storeys. Small differences in
 * depth keep doors, trim and panes clear of the walls behind them. Sizes here have counterparts
 * among the solids in LevelProps.cpp, so change both together.
 */
#include <string>

#include "content/levels/LevelPalette.h"
#include "content/levels/LevelPropMeshes.h"
#include "platform/render/MeshBuilder.h"

namespace korvex::PropMeshes {

namespace {

using namespace LevelPalette;

// The second argument of Color is the tint weight: 0 ignores the material's paint, 1 takes it.
MeshPart Fixed(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}
MeshPart Painted(const glm::vec3& at) { return MeshPart::At(at).Color(glm::vec3(1.0f), 1.0f); }

/// A gable roof whose ridge runs along X at `ridgeY`, eaves at `eaveY`, overhanging the walls.
void GableRoof(MeshBuilder& mesh, float halfX, float halfZ, float eaveY, float ridgeY, const glm::vec3& rgb,
               float wallHalfX) {
    // The part sits at the origin because the corners below are already in model coordinates.
    const MeshPart part = Fixed(glm::vec3(0.0f), rgb);
    const glm::vec3 ridgeA{-halfX, ridgeY, 0.0f}, ridgeB{halfX, ridgeY, 0.0f};
    // Two slopes, each also drawn from below so that the overhang reads from any angle.
    mesh.Quad({-halfX, eaveY, halfZ}, {halfX, eaveY, halfZ}, ridgeB, ridgeA, part);
    mesh.Quad({halfX, eaveY, -halfZ}, {-halfX, eaveY, -halfZ}, ridgeA, ridgeB, part);
    // The same two slopes with their corners in reverse order, which turns the faces downwards.
    mesh.Quad(ridgeA, ridgeB, {halfX, eaveY, halfZ}, {-halfX, eaveY, halfZ}, part);
    mesh.Quad(ridgeB, ridgeA, {-halfX, eaveY, -halfZ}, {halfX, eaveY, -halfZ}, part);
    // Gable ends, flush with the walls.
    const float gableZ = halfZ * 0.9f;
    // Using 0.9 for both width and rise keeps the gable's edges parallel to the slopes and just
    // below them. For the house, the eave at 3.1 and ridge at 5.2 put the tip at 4.99, 0.21 under
    // the roof along the whole edge.
    const float gableTop = eaveY + (ridgeY - eaveY) * 0.9f;
    const MeshPart wall = Painted(glm::vec3(0.0f));
    for (float x : {-wallHalfX, wallHalfX}) {
        const glm::vec3 a{x, eaveY, -gableZ}, b{x, eaveY, gableZ}, top{x, gableTop, 0.0f};
        // The corner order depends on the side, so that both triangles face away from the
        // building.
        if (x > 0.0f)
            mesh.Triangle(a, top, b, wall);
        else
            mesh.Triangle(a, b, top, wall);
    }
}

void Windows(MeshBuilder& mesh, float halfX, float halfZ, float y, int perSide, const glm::vec3& size,
             const glm::vec3& rgb) {
    for (int i = 0; i < perSide; ++i) {
        // Spreads the panes evenly about the centre: four per side give t = -0.75, -0.25, 0.25 and
        // 0.75, which for halfX = 6 puts them at x = -3.6, -1.2, 1.2 and 3.6.
        const float t = (static_cast<float>(i) + 0.5f) / perSide * 2.0f - 1.0f;
        mesh.Box(size, Fixed({t * halfX * 0.8f, y, halfZ + 0.03f}, rgb));
        mesh.Box(size, Fixed({t * halfX * 0.8f, y, -halfZ - 0.03f}, rgb));
        // The side walls face X, so width and thickness trade places.
        mesh.Box({size.z, size.y, size.x}, Fixed({halfX + 0.03f, y, t * halfZ * 0.8f}, rgb));
        mesh.Box({size.z, size.y, size.x}, Fixed({-halfX - 0.03f, y, t * halfZ * 0.8f}, rgb));
    }
}

}  // namespace

MeshData House() {
    MeshBuilder mesh;
    mesh.Box({8.0f, 3.2f, 6.0f}, Painted({0.0f, 1.6f, 0.0f}));
    mesh.Box({8.1f, 0.25f, 6.1f}, Fixed({0.0f, 0.12f, 0.0f}, kConcrete));
    GableRoof(mesh, 4.4f, 3.5f, 3.1f, 5.2f, kRoofTerracotta, 4.0f);
    // The chimney starts at 3.85, inside the roof, and ends at 5.35, just above the ridge.
    mesh.Box({0.6f, 1.5f, 0.6f}, Fixed({2.3f, 4.6f, -1.2f}, kRoofGrey));
    mesh.Box({1.0f, 2.0f, 0.1f}, Fixed({0.0f, 1.0f, 3.03f}, kDoor));
    mesh.Box({1.6f, 0.12f, 1.0f}, Fixed({0.0f, 0.06f, 3.5f}, kConcrete));
    for (float x : {-2.6f, 2.6f}) {
        mesh.Box({1.3f, 1.1f, 0.08f}, Fixed({x, 1.8f, 3.03f}, kWindow));
        mesh.Box({1.5f, 0.12f, 0.16f}, Fixed({x, 1.2f, 3.06f}, kWoodPale));
        mesh.Box({1.3f, 1.1f, 0.08f}, Fixed({x, 1.8f, -3.03f}, kWindowDark));
    }
    return mesh.Build();
}

MeshData Barn() {
    MeshBuilder mesh;
    mesh.Box({10.0f, 5.0f, 8.0f}, Fixed({0.0f, 2.5f, 0.0f}, kBarnRed));
    GableRoof(mesh, 5.4f, 4.5f, 4.9f, 8.0f, kRoofGrey, 5.0f);
    mesh.Box({3.4f, 3.8f, 0.1f}, Fixed({0.0f, 1.9f, 4.03f}, kBarnRed * 0.8f));
    // White trim: the door frame and its cross.
    for (float x : {-1.75f, 1.75f}) mesh.Box({0.2f, 3.9f, 0.14f}, Fixed({x, 1.95f, 4.06f}, kWoodPale));
    mesh.Box({3.7f, 0.2f, 0.14f}, Fixed({0.0f, 3.9f, 4.06f}, kWoodPale));
    // Door, frame and cross are centred at 4.03, 4.06 and 4.09, so each stands proud of the one
    // behind it. At 45 degrees a 4.6 m brace spans about 3.25 m, which fits inside the frame.
    mesh.Box({4.6f, 0.18f, 0.12f}, Fixed({0.0f, 1.9f, 4.09f}, kWoodPale, {0.0f, 0.0f, 45.0f}));
    mesh.Box({4.6f, 0.18f, 0.12f}, Fixed({0.0f, 1.9f, 4.09f}, kWoodPale, {0.0f, 0.0f, -45.0f}));
    mesh.Box({1.6f, 1.2f, 0.1f}, Fixed({0.0f, 6.0f, 3.7f}, kWoodPale));
    return mesh.Build();
}

MeshData Silo() {
    MeshBuilder mesh;
    mesh.Cylinder(2.0f, 8.0f, 16, Fixed({0.0f, 4.0f, 0.0f}, kSteel));
    for (float y : {2.0f, 4.0f, 6.0f}) mesh.Cylinder(2.04f, 0.12f, 16, Fixed({0.0f, y, 0.0f}, kSteel * 0.8f));
    // The lower half of the sphere is hidden in the cylinder, leaving a dome that tops out at 10
    // m.
    mesh.Sphere(2.0f, 16, 8, Fixed({0.0f, 8.0f, 0.0f}, kBarnRed));
    return mesh.Build();
}

MeshData Canopy() {
    MeshBuilder mesh;
    // The pillars are a mesh apart from CanopyRoof, so the roof can be a separate object. Their
    // positions are repeated as solids in PropCatalogue.
    for (float x : {-5.5f, 5.5f})
        for (float z : {-3.0f, 3.0f}) mesh.Box({0.5f, 4.7f, 0.5f}, Fixed({x, 2.35f, z}, kCanopyWhite));
    return mesh.Build();
}

MeshData CanopyRoof() {
    MeshBuilder mesh;
    mesh.Box({14.0f, 0.6f, 9.0f}, Fixed({0.0f, 5.2f, 0.0f}, kCanopyWhite));
    // This trim is the widest and lowest part of the roof: it sets the 7.05 by 4.55 half footprint
    // and, at 4.69 m, sits just above the underside given in PropCatalogue.
    mesh.Box({14.1f, 0.32f, 9.1f}, Fixed({0.0f, 4.85f, 0.0f}, kStationRed));
    mesh.Box({4.0f, 1.2f, 0.2f}, Fixed({0.0f, 6.1f, 4.4f}, kStationRed));
    return mesh.Build();
}

MeshData FuelPump() {
    MeshBuilder mesh;
    mesh.Box({1.6f, 0.2f, 0.9f}, Fixed({0.0f, 0.1f, 0.0f}, kConcrete));
    mesh.Box({0.8f, 1.7f, 0.55f}, Fixed({0.0f, 1.05f, 0.0f}, kStationRed));
    mesh.Box({0.84f, 0.3f, 0.58f}, Fixed({0.0f, 1.95f, 0.0f}, kCanopyWhite));
    mesh.Box({0.5f, 0.35f, 0.04f}, Fixed({0.0f, 1.4f, 0.29f}, kWindowDark));
    mesh.Cylinder(0.05f, 0.9f, 6, Fixed({0.45f, 1.0f, 0.0f}, kTyre, {0.0f, 0.0f, 15.0f}));
    return mesh.Build();
}

MeshData Building(int floors) {
    // Must equal kFloorHeight in LevelProps.cpp, or the collider will be taller or shorter than
    // the block.
    constexpr float kFloor = 2.5f;
    const float height = kFloor * static_cast<float>(floors);
    MeshBuilder mesh;
    mesh.Box({12.0f, height, 12.0f}, Painted({0.0f, height * 0.5f, 0.0f}));
    mesh.Box({12.5f, 0.6f, 12.5f}, Fixed({0.0f, height + 0.3f, 0.0f}, kConcrete));
    mesh.Box({2.0f, 1.2f, 2.0f}, Fixed({3.0f, height + 1.0f, -2.5f}, kSteel));
    // Starts at 1 because the ground floor gets the shop front instead. Four floors give window
    // rows at 3.7, 6.2 and 8.7 m; a single floor gives none.
    for (int floor = 1; floor < floors; ++floor)
        Windows(mesh, 6.0f, 6.0f, kFloor * static_cast<float>(floor) + 1.2f, 4, {1.3f, 1.3f, 0.08f},
                floor % 2 == 0 ? kWindow : kWindowDark);
    // A shop front on the ground floor.
    mesh.Box({8.0f, 1.8f, 0.08f}, Fixed({0.0f, 1.3f, 6.03f}, kWindow));
    mesh.Box({9.0f, 0.5f, 0.8f}, Fixed({0.0f, 2.45f, 6.3f}, kHazardRed));
    return mesh.Build();
}

}  // namespace korvex::PropMeshes
