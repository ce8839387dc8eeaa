/*
 * Models static props out of boxes, capsules, cylinders and cones with sizes in metres. Each
 * public function fills a MeshBuilder of its own, adds parts through Fixed or Painted and returns
 * what Build makes of them, so the functions share only constants and can be called in any order.
 * Fixed parts bring their own colour; Painted parts leave it to the material, which lets one model
 * serve several worlds. Parts are placed by their centre, so a box resting on the ground sits at
 * half its height. Stacked parts touch or overlap a little, and details laid on a wall stand
 * slightly proud of it, because faces in the same plane would flicker.
 */
#include "content/levels/ThemedPropMeshes.h"

#include "content/levels/LevelPalette.h"
#include "platform/render/MeshBuilder.h"

namespace korvex::ThemedPropMeshes {

namespace {

using namespace LevelPalette;

constexpr glm::vec3 kCactusGreen{0.30f, 0.58f, 0.30f};
constexpr glm::vec3 kSnow{0.95f, 0.97f, 1.0f};
constexpr glm::vec3 kLog{0.50f, 0.33f, 0.20f};
constexpr glm::vec3 kTin{0.55f, 0.58f, 0.56f};
constexpr glm::vec3 kNight{0.10f, 0.10f, 0.16f};
constexpr glm::vec3 kLitWindow{0.95f, 0.85f, 0.55f};
constexpr glm::vec3 kAsh{0.20f, 0.18f, 0.18f};
constexpr glm::vec3 kLava{1.0f, 0.45f, 0.08f};
constexpr glm::vec3 kMoss{0.30f, 0.55f, 0.26f};
constexpr glm::vec3 kCable{0.15f, 0.15f, 0.17f};

// The zero given to Color is the tint weight, so the material's colour leaves this part alone.
// Angles are in degrees.
MeshPart Fixed(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}
// White with full weight: the hue comes from the material alone.
MeshPart Painted(const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(glm::vec3(1.0f), 1.0f);
}

}  // namespace

MeshData Cactus() {
    MeshBuilder mesh;
    mesh.Capsule(0.35f, 3.4f, 10, 2, Fixed({0.0f, 1.7f, 0.0f}, kCactusGreen));
    mesh.Capsule(0.22f, 1.4f, 8, 2, Fixed({0.7f, 2.1f, 0.0f}, kCactusGreen));
    // A capsule stands upright by default, so 90 degrees about Z lays this one along X to join the
    // trunk to the raised arm at x = 0.7.
    mesh.Capsule(0.2f, 0.7f, 8, 2, Fixed({0.45f, 1.45f, 0.0f}, kCactusGreen, {0.0f, 0.0f, 90.0f}));
    mesh.Capsule(0.2f, 1.1f, 8, 2, Fixed({-0.65f, 2.4f, 0.0f}, kCactusGreen * 0.9f));
    mesh.Capsule(0.18f, 0.6f, 8, 2, Fixed({-0.4f, 1.95f, 0.0f}, kCactusGreen * 0.9f, {0.0f, 0.0f, 90.0f}));
    return mesh.Build();
}

MeshData Mesa() {
    MeshBuilder mesh;
    // The three tiers span 0 to 4, 3.85 to 7.35 and 7.3 to 9.9 m, so each sinks into the one below
    // and no gap opens; the small yaws and offsets keep their corners from lining up.
    mesh.Box({14.0f, 4.0f, 14.0f}, Painted({0.0f, 2.0f, 0.0f}));
    mesh.Box({12.5f, 3.5f, 12.0f}, Painted({0.3f, 5.6f, -0.2f}, {0.0f, 8.0f, 0.0f}));
    mesh.Box({11.0f, 2.6f, 10.5f}, Painted({-0.2f, 8.6f, 0.3f}, {0.0f, -5.0f, 0.0f}));
    // Pale strata bands across the faces.
    for (float y : {3.9f, 7.3f}) mesh.Box({14.2f, 0.35f, 14.2f}, Fixed({0.0f, y, 0.0f}, kWoodPale * 0.85f));
    return mesh.Build();
}

MeshData SnowPine() {
    MeshBuilder mesh;
    mesh.Cylinder(0.22f, 1.2f, 8, Fixed({0.0f, 0.6f, 0.0f}, kTrunk));
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 1.3, 2.3 and 3.3 m with radii of 1.5, 1.12 and 0.74, each cone reaching
        // 0.8 m into the next one.
        const float y = 1.3f + 1.0f * i, r = 1.5f - 0.38f * i;
        mesh.Cone(r, 1.8f, 10, Fixed({0.0f, y + 0.9f, 0.0f}, kPine * 0.8f));
        // The snow shares its tip with the green cone, both ending at y + 1.8. At its base, y +
        // 1.1, the green is only 0.39 r wide against 0.72 r, so the snow covers it.
        mesh.Cone(r * 0.72f, 0.7f, 10, Fixed({0.0f, y + 1.45f, 0.0f}, kSnow));
    }
    return mesh.Build();
}

MeshData Cabin() {
    MeshBuilder mesh;
    for (int i = 0; i < 6; ++i)
        mesh.Box({7.0f, 0.5f, 5.0f}, Fixed({0.0f, 0.25f + 0.5f * i, 0.0f}, i % 2 ? kLog : kLog * 0.85f));
    // The two slabs tilt opposite ways about X and cross above the middle. Each runs from an eave
    // at about y 2.75, z 2.7 up to y 4.45, just past the centre line, which closes the ridge.
    mesh.Box({7.6f, 0.25f, 3.4f}, Painted({0.0f, 3.6f, 1.25f}, {30.0f, 0.0f, 0.0f}));
    mesh.Box({7.6f, 0.25f, 3.4f}, Painted({0.0f, 3.6f, -1.25f}, {-30.0f, 0.0f, 0.0f}));
    // The wall ends at z = 2.5 and the door at 2.57, so the door shows in front of it.
    mesh.Box({1.1f, 2.0f, 0.1f}, Fixed({-1.5f, 1.0f, 2.52f}, kDoor));
    mesh.Box({1.2f, 0.9f, 0.1f}, Fixed({1.6f, 1.6f, 2.52f}, kLitWindow));
    mesh.Box({0.8f, 1.8f, 0.8f}, Fixed({2.6f, 4.0f, -0.8f}, kRock));
    return mesh.Build();
}

MeshData Shack() {
    MeshBuilder mesh;
    for (float x : {-2.7f, 2.7f})
        for (float z : {-2.2f, 2.2f}) mesh.Cylinder(0.15f, 1.2f, 6, Fixed({x, 0.6f, z}, kLog * 0.7f));
    mesh.Box({6.0f, 0.2f, 5.0f}, Fixed({0.0f, 1.2f, 0.0f}, kLog));
    // The walls start at 1.3 m, the top of the floor slab, and lean 2 degrees; the roof has its
    // own tilt about X.
    mesh.Box({5.6f, 2.2f, 4.4f}, Painted({0.0f, 2.4f, 0.0f}, {0.0f, 0.0f, 2.0f}));
    mesh.Box({6.6f, 0.12f, 5.6f}, Fixed({0.0f, 3.7f, 0.0f}, kRust, {6.0f, 0.0f, 0.0f}));
    mesh.Box({1.0f, 1.7f, 0.08f}, Fixed({-1.2f, 2.15f, 2.22f}, kDoor));
    mesh.Box({0.9f, 0.7f, 0.08f}, Fixed({1.4f, 2.6f, 2.22f}, kLitWindow * 0.8f));
    return mesh.Build();
}

MeshData NeonTower() {
    MeshBuilder mesh;
    constexpr int kFloors = 5;
    constexpr float kFloor = 3.0f;
    mesh.Box({12.0f, kFloors * kFloor, 12.0f}, Fixed({0.0f, kFloors * kFloor * 0.5f, 0.0f}, kNight));
    for (int floor = 0; floor < kFloors; ++floor) {
        const float y = kFloor * floor + 1.6f;
        for (int side = 0; side < 4; ++side) {
            const glm::vec3 yaw{0.0f, 90.0f * side, 0.0f};
            for (int w = 0; w < 4; ++w) {
                // A fixed pattern instead of a random one, so the mesh is the same at every build.
                // On floor 0, side 0, the sums 0 to 3 leave windows 0 and 3 dark and light 1 and
                // 2.
                const bool lit = (floor * 7 + side * 3 + w) % 3 != 0;
                MeshPart window = Fixed({-4.2f + 2.8f * w, y, 6.02f}, lit ? kLitWindow : kWindowDark);
                // The window is first placed on the +Z face, then the yaw is applied from the
                // left, which swings it around the tower's axis onto its side. In the other order
                // it would only spin about its own centre.
                window.transform = MeshPart::At(glm::vec3(0.0f), yaw).transform * window.transform;
                mesh.Box({1.6f, 1.2f, 0.06f}, window);
            }
        }
        // The neon bands glow in the sign's colour.
        if (floor % 2 == 1) mesh.Box({12.3f, 0.25f, 12.3f}, Painted({0.0f, kFloor * floor + 0.1f, 0.0f}));
    }
    // The sign stands on the roof, from 15 to 17.6 m.
    mesh.Box({4.0f, 2.6f, 0.3f}, Painted({0.0f, kFloors * kFloor + 1.3f, 4.0f}));
    return mesh.Build();
}

MeshData RockSpire() {
    MeshBuilder mesh;
    mesh.Box({4.0f, 3.0f, 4.0f}, Painted({0.0f, 1.5f, 0.0f}));
    mesh.Box({3.2f, 3.0f, 3.4f}, Painted({0.2f, 4.4f, -0.1f}, {0.0f, 14.0f, 0.0f}));
    mesh.Box({2.4f, 2.0f, 2.6f}, Painted({-0.1f, 6.9f, 0.2f}, {0.0f, -9.0f, 0.0f}));
    // The dirt band spans 2.75 to 3.05 m and is wider than both blocks, so it hides the seam
    // between them.
    mesh.Box({4.1f, 0.3f, 4.1f}, Fixed({0.0f, 2.9f, 0.0f}, kDirt));
    return mesh.Build();
}

MeshData Crane() {
    MeshBuilder mesh;
    for (float x : {-4.0f, 4.0f})
        for (float z : {-3.0f, 3.0f}) mesh.Box({0.8f, 16.0f, 0.8f}, Painted({x, 8.0f, z}));
    for (float x : {-4.0f, 4.0f}) mesh.Box({0.7f, 0.7f, 6.8f}, Painted({x, 15.6f, 0.0f}));
    // The boom runs from z = -9 to 17, well past the front legs at z = 3, to carry the load over
    // the water side.
    mesh.Box({1.2f, 1.4f, 26.0f}, Painted({0.0f, 16.8f, 4.0f}));
    mesh.Box({3.2f, 2.4f, 3.0f}, Fixed({0.0f, 18.4f, -4.0f}, kWoodPale));
    // The cable reaches from the boom's underside at 16.1 m down to 7.1 m, inside the spreader
    // whose top is at 7.25; move the three together.
    mesh.Box({0.1f, 9.0f, 0.1f}, Fixed({0.0f, 11.6f, 14.0f}, kCable));
    mesh.Box({2.6f, 0.5f, 1.2f}, Fixed({0.0f, 7.0f, 14.0f}, kHazardYellow));
    return mesh.Build();
}

MeshData Container() {
    MeshBuilder mesh;
    mesh.Box({2.44f, 2.6f, 6.06f}, Painted({0.0f, 1.3f, 0.0f}));
    // Nine ribs per long side, from z = -2.6 to 2.6, stand 5 cm out of the wall at x = 1.22.
    for (int i = 0; i < 9; ++i)
        for (float x : {-1.24f, 1.24f})
            mesh.Box({0.06f, 2.4f, 0.18f}, Painted({x, 1.3f, -2.6f + 0.65f * i}, {0.0f, 0.0f, 0.0f}));
    mesh.Box({2.5f, 0.14f, 6.1f}, Fixed({0.0f, 2.62f, 0.0f}, kSteel * 0.8f));
    mesh.Box({2.3f, 2.4f, 0.08f}, Fixed({0.0f, 1.3f, 3.04f}, kRust));
    return mesh.Build();
}

MeshData LavaVent() {
    MeshBuilder mesh;
    mesh.Cone(1.6f, 1.4f, 10, Fixed({0.0f, 0.7f, 0.0f}, kAsh));
    // At this height the cone is only about 0.23 m in radius, so the wider disc shows all round
    // it.
    mesh.Cylinder(0.55f, 0.1f, 10, Fixed({0.0f, 1.2f, 0.0f}, kLava));
    for (int i = 0; i < 3; ++i)
        mesh.Box({0.16f, 0.05f, 1.3f}, Fixed({0.0f, 0.72f, 0.0f}, kLava * 0.9f, {0.0f, 60.0f * i, 32.0f}));
    return mesh.Build();
}

MeshData TempleRuin() {
    MeshBuilder mesh;
    for (int step = 0; step < 4; ++step) {
        // Sides shrink from 12 to 9.6, 7.2 and 4.8 m, leaving a ledge 1.2 m deep on every side of
        // a step.
        const float side = 12.0f - 2.4f * step;
        mesh.Box({side, 1.4f, side}, Painted({0.0f, 0.7f + 1.4f * step, 0.0f}));
        // Moss on the step's front edge.
        mesh.Box({side * 0.6f, 0.15f, 0.4f}, Fixed({0.4f * step, 1.45f + 1.4f * step, side * 0.5f - 0.1f}, kMoss));
    }
    // Rests on the top step, which ends at 4 * 1.4 = 5.6 m.
    mesh.Box({2.6f, 1.4f, 2.6f}, Fixed({0.0f, 6.3f, 0.0f}, kMoss * 0.8f));
    mesh.Box({1.4f, 1.8f, 0.2f}, Fixed({0.0f, 0.9f, 6.02f}, kWindowDark));
    return mesh.Build();
}

MeshData BrokenColumn() {
    MeshBuilder mesh;
    mesh.Box({1.4f, 0.4f, 1.4f}, Painted({0.0f, 0.2f, 0.0f}));
    mesh.Cylinder(0.55f, 2.4f, 10, Painted({0.0f, 1.6f, 0.0f}));
    // The tilted piece starts slightly inside the shaft, whose top is at 2.8 m, so the break shows
    // no gap.
    mesh.Cylinder(0.5f, 0.6f, 10, Painted({0.15f, 3.0f, 0.0f}, {0.0f, 0.0f, 14.0f}));
    mesh.Box({0.9f, 0.12f, 0.5f}, Fixed({0.3f, 1.0f, 0.5f}, kMoss));
    return mesh.Build();
}

MeshData RuinedTower() {
    MeshBuilder mesh;
    constexpr int kFloors = 8;
    constexpr float kFloor = 3.0f;
    mesh.Box({12.0f, 20.0f, 12.0f}, Painted({0.0f, 10.0f, 0.0f}));
    // The broken crown: stumps of the top floors at uneven heights.
    mesh.Box({5.0f, 4.0f, 12.0f}, Painted({-3.5f, 22.0f, 0.0f}));
    mesh.Box({4.0f, 2.0f, 5.0f}, Painted({3.8f, 21.0f, 3.5f}, {0.0f, 0.0f, -8.0f}));
    // One storey fewer than kFloors: windows of the eighth would be centred at 22.6 m, where only
    // the stumps stand.
    for (int floor = 0; floor < kFloors - 1; ++floor)
        for (int side = 0; side < 4; ++side) {
            const glm::vec3 yaw{0.0f, 90.0f * side, 0.0f};
            for (int w = 0; w < 4; ++w) {
                MeshPart window = Fixed({-4.2f + 2.8f * w, 1.6f + kFloor * floor, 6.02f}, kWindowDark);
                // Turned about the tower's axis as in NeonTower.
                window.transform = MeshPart::At(glm::vec3(0.0f), yaw).transform * window.transform;
                mesh.Box({1.5f, 1.4f, 0.06f}, window);
            }
        }
    mesh.Box({6.0f, 0.8f, 4.0f}, Fixed({5.0f, 0.4f, 7.5f}, kConcrete * 0.6f, {0.0f, 20.0f, 6.0f}));
    return mesh.Build();
}

MeshData DeadTree() {
    MeshBuilder mesh;
    mesh.Cylinder(0.25f, 3.6f, 7, Painted({0.0f, 1.8f, 0.0f}, {0.0f, 0.0f, 4.0f}));
    // Tilted about its centre, so the position is chosen to bring the lower end, near x = -0.04, y
    // = 2.36, onto the leaning trunk.
    mesh.Cylinder(0.12f, 1.8f, 6, Painted({0.6f, 3.0f, 0.0f}, {0.0f, 0.0f, -45.0f}));
    mesh.Cylinder(0.1f, 1.5f, 6, Painted({-0.5f, 3.4f, 0.2f}, {20.0f, 0.0f, 40.0f}));
    mesh.Cylinder(0.08f, 1.0f, 6, Painted({0.1f, 3.9f, -0.4f}, {-35.0f, 0.0f, 0.0f}));
    return mesh.Build();
}

}  // namespace korvex::ThemedPropMeshes
