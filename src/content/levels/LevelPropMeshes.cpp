/*
 * Models vehicles, street furniture and plants as sets of simple solids gathered in a MeshBuilder.
 * Fixed parts carry their own colour and Painted ones leave it to the material, so a wreck or an
 * oak varies by paint while its tyres or trunk stay the same. Each function is independent and
 * returns a finished mesh; only the two vehicles share a helper, Wheels. Heights are chosen so
 * that props rest on y = 0 or sink slightly into it.
 */
#include "content/levels/LevelPropMeshes.h"

#include "content/levels/LevelPalette.h"
#include "platform/render/MeshBuilder.h"

namespace korvex::PropMeshes {

namespace {

using namespace LevelPalette;

/// A part that keeps its own colour.
MeshPart Fixed(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}
/// A part painted by the prop's material.
MeshPart Painted(const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(glm::vec3(1.0f), 1.0f);
}

void Wheels(MeshBuilder& mesh, float halfTrack, float radius, float frontZ, float rearZ, bool missingOne) {
    // Cylinders stand upright by default; a quarter turn about Z lays the axle along X. Placing
    // the centre at the wheel's radius makes it touch the ground.
    const glm::vec3 spin{0.0f, 0.0f, 90.0f};
    for (float z : {frontZ, rearZ})
        for (float x : {-halfTrack, halfTrack}) {
            // The exact float comparison holds because z is a copy of rearZ. The wheel left out is
            // the rear one on the +X side.
            if (missingOne && x > 0.0f && z == rearZ) continue;  // a wreck stripped of one wheel
            mesh.Cylinder(radius, 0.3f, 10, Fixed({x, radius, z}, kTyre, spin));
        }
}

}  // namespace

MeshData WreckedCar() {
    MeshBuilder mesh;
    mesh.RoundedBox({1.9f, 0.7f, 4.2f}, 0.2f, 2, Painted({0.0f, 0.62f, 0.0f}, {0.0f, 0.0f, -3.0f}));
    mesh.RoundedBox({1.7f, 0.62f, 2.0f}, 0.18f, 2, Painted({0.0f, 1.25f, -0.25f}, {0.0f, 6.0f, -3.0f}));
    // Slightly wider than the cabin (1.74 against 1.7) but shorter and lower, so it shows as a
    // band of side windows. It shares the cabin's rotation; otherwise it would poke out unevenly.
    mesh.Box({1.74f, 0.38f, 1.7f}, Fixed({0.0f, 1.27f, -0.25f}, kGlassBroken, {0.0f, 6.0f, -3.0f}));
    mesh.Box({1.0f, 0.04f, 0.9f}, Fixed({0.25f, 0.99f, 1.35f}, kRust, {0.0f, 12.0f, -3.0f}));
    // Tilted against the body's lean so that the front bumper seems to hang loose; the rear one is
    // level.
    mesh.Box({1.96f, 0.22f, 0.22f}, Fixed({0.0f, 0.42f, 2.12f}, kSteel, {0.0f, 0.0f, 8.0f}));
    mesh.Box({1.96f, 0.22f, 0.22f}, Fixed({0.0f, 0.42f, -2.12f}, kSteel));
    mesh.Box({0.4f, 0.18f, 0.06f}, Fixed({-0.6f, 0.72f, 2.12f}, kLampGlow));
    Wheels(mesh, 0.95f, 0.36f, 1.35f, -1.35f, true);
    return mesh.Build();
}

MeshData WreckedVan() {
    MeshBuilder mesh;
    mesh.RoundedBox({2.1f, 2.0f, 4.8f}, 0.22f, 2, Painted({0.0f, 1.35f, -0.3f}, {0.0f, 0.0f, 4.0f}));
    mesh.RoundedBox({2.0f, 1.0f, 1.2f}, 0.2f, 2, Painted({0.0f, 0.85f, 2.4f}, {0.0f, 0.0f, 4.0f}));
    // Pitched back 18 degrees as a windscreen, with the body's 4 degree lean kept so that it
    // follows the shell.
    mesh.Box({2.04f, 0.6f, 0.9f}, Fixed({0.0f, 1.75f, 1.75f}, kGlassBroken, {-18.0f, 0.0f, 4.0f}));
    mesh.Box({2.12f, 0.3f, 2.6f}, Fixed({0.0f, 1.6f, -0.8f}, kRust, {0.0f, 0.0f, 4.0f}));
    mesh.Box({2.16f, 0.22f, 0.22f}, Fixed({0.0f, 0.42f, 3.0f}, kSteel));
    Wheels(mesh, 1.02f, 0.42f, 2.0f, -1.9f, false);
    return mesh.Build();
}

MeshData FencePanel() {
    MeshBuilder mesh;
    // The panel runs along X, as FenceLine expects. At 4 m spacing the end posts of neighbours are
    // 0.1 m apart and 0.16 m wide, so they merge into one.
    for (float x : {-1.95f, 1.95f}) mesh.Box({0.16f, 1.3f, 0.16f}, Painted({x, 0.65f, 0.0f}));
    for (float y : {0.4f, 0.92f}) mesh.Box({3.9f, 0.12f, 0.07f}, Painted({0.0f, y, 0.0f}));
    constexpr int kPickets = 10;
    for (int i = 0; i < kPickets; ++i) {
        // Dividing by kPickets - 1 puts the first picket at -1.6 and the last at exactly 1.6,
        // about 0.36 m apart.
        const float x = -1.6f + 3.2f * static_cast<float>(i) / (kPickets - 1);
        mesh.Box({0.14f, 1.05f, 0.04f}, Painted({x, 0.55f, 0.05f}));
        mesh.Cone(0.1f, 0.16f, 4, Painted({x, 1.15f, 0.05f}, {0.0f, 45.0f, 0.0f}));
    }
    return mesh.Build();
}

MeshData Barricade() {
    MeshBuilder mesh;
    mesh.Box({3.0f, 0.35f, 0.75f}, Fixed({0.0f, 0.175f, 0.0f}, kConcrete));
    mesh.Box({3.0f, 0.6f, 0.38f}, Fixed({0.0f, 0.65f, 0.0f}, kConcrete));
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 colour = i % 2 == 0 ? kHazardRed : kWoodPale;
        // Stripes sit at x = -1.1, -0.36, 0.38 and 1.12. Being 0.4 deep on a 0.38 wall, they show
        // on both faces.
        mesh.Box({0.7f, 0.22f, 0.4f}, Fixed({-1.1f + 0.74f * i, 0.75f, 0.0f}, colour, {0.0f, 0.0f, 25.0f}));
    }
    return mesh.Build();
}

MeshData Barrel() {
    MeshBuilder mesh;
    mesh.Cylinder(0.4f, 1.0f, 12, Painted({0.0f, 0.5f, 0.0f}));
    for (float y : {0.28f, 0.72f}) mesh.Cylinder(0.42f, 0.06f, 12, Fixed({0.0f, y, 0.0f}, kSteel));
    mesh.Cylinder(0.3f, 0.04f, 10, Fixed({0.0f, 1.01f, 0.0f}, kHazardYellow));
    return mesh.Build();
}

MeshData Dumpster() {
    MeshBuilder mesh;
    mesh.Box({2.2f, 1.2f, 1.4f}, Fixed({0.0f, 0.75f, 0.0f}, kDumpsterGreen));
    mesh.Box({2.3f, 0.08f, 1.5f}, Fixed({0.0f, 1.42f, -0.15f}, kDumpsterGreen * 0.7f, {-14.0f, 0.0f, 0.0f}));
    mesh.Box({1.9f, 0.25f, 0.05f}, Fixed({0.0f, 1.0f, 0.72f}, kHazardYellow));
    // The castors' centre height equals their radius, so they stand on the ground and reach up
    // into the body.
    for (float x : {-0.9f, 0.9f})
        for (float z : {-0.5f, 0.5f})
            mesh.Cylinder(0.14f, 0.1f, 8, Fixed({x, 0.14f, z}, kTyre, {0.0f, 0.0f, 90.0f}));
    return mesh.Build();
}

MeshData LampPost() {
    MeshBuilder mesh;
    mesh.Cylinder(0.22f, 0.3f, 8, Fixed({0.0f, 0.15f, 0.0f}, kLampPost));
    mesh.Cylinder(0.1f, 5.2f, 8, Fixed({0.0f, 2.6f, 0.0f}, kLampPost));
    // The arm reaches towards +X, not the front, so the yaw given to the prop must take that into
    // account.
    mesh.Box({1.3f, 0.1f, 0.1f}, Fixed({0.6f, 5.15f, 0.0f}, kLampPost));
    mesh.Box({0.55f, 0.18f, 0.32f}, Fixed({1.15f, 5.05f, 0.0f}, kLampGlow));
    return mesh.Build();
}

MeshData TrafficCone() {
    MeshBuilder mesh;
    mesh.Box({0.6f, 0.06f, 0.6f}, Fixed({0.0f, 0.03f, 0.0f}, kHazardRed));
    mesh.Cone(0.26f, 0.75f, 10, Fixed({0.0f, 0.43f, 0.0f}, kHazardRed * 1.1f));
    mesh.Cylinder(0.17f, 0.1f, 10, Fixed({0.0f, 0.5f, 0.0f}, kWoodPale));
    return mesh.Build();
}

MeshData RoadSegment() {
    MeshBuilder mesh;
    mesh.Box({12.0f, 0.06f, 20.0f}, Fixed({0.0f, 0.03f, 0.0f}, kAsphalt));
    for (float x : {-6.2f, 6.2f}) mesh.Box({0.4f, 0.14f, 20.0f}, Fixed({x, 0.07f, 0.0f}, kKerb));
    // The dashes cover 3 to 7 m on each side of the middle, leaving a 6 m gap. Segments placed 20
    // m apart keep the same gap across the joint, since the next dash starts at 13 m.
    for (float z : {-5.0f, 5.0f}) mesh.Box({0.25f, 0.02f, 4.0f}, Fixed({0.0f, 0.07f, z}, kLaneMark));
    return mesh.Build();
}

MeshData Intersection() {
    MeshBuilder mesh;
    // Lies 1 mm higher than RoadSegment's slab, so that overlapping asphalt does not flicker.
    mesh.Box({12.4f, 0.06f, 12.4f}, Fixed({0.0f, 0.031f, 0.0f}, kAsphalt));
    // Zebra crossings on the four approaches.
    for (int side = 0; side < 4; ++side) {
        const glm::vec3 yaw{0.0f, 90.0f * side, 0.0f};
        for (int i = 0; i < 5; ++i) {
            MeshPart stripe = Fixed({-4.0f + 2.0f * i, 0.07f, 5.2f}, kWoodPale);
            // Multiplying the yaw on the left turns the stripe about the crossing's centre,
            // carrying it to another approach. With the order reversed each stripe would spin in
            // place and all four sets would pile up on one side.
            stripe.transform = MeshPart::At(glm::vec3(0.0f), yaw).transform * stripe.transform;
            mesh.Box({0.9f, 0.02f, 1.6f}, stripe);
        }
    }
    return mesh.Build();
}

MeshData Pine() {
    MeshBuilder mesh;
    mesh.Cylinder(0.25f, 1.8f, 8, Fixed({0.0f, 0.9f, 0.0f}, kTrunk));
    mesh.Cone(1.7f, 2.4f, 9, Fixed({0.0f, 2.5f, 0.0f}, kPine));
    // A nine-sided cone repeats every 40 degrees, so a 20 degree turn sets this tier half a facet
    // off its neighbours. Each tier starts below the tip of the one beneath, which hides the
    // joins.
    mesh.Cone(1.3f, 2.1f, 9, Fixed({0.0f, 3.6f, 0.0f}, kPine * 1.12f, {0.0f, 20.0f, 0.0f}));
    mesh.Cone(0.85f, 1.7f, 9, Fixed({0.0f, 4.6f, 0.0f}, kPine * 1.25f, {0.0f, 40.0f, 0.0f}));
    return mesh.Build();
}

MeshData Oak() {
    MeshBuilder mesh;
    mesh.Cylinder(0.3f, 2.2f, 8, Fixed({0.0f, 1.1f, 0.0f}, kTrunk));
    // The crown takes the prop's paint while the trunk stays brown, so one mesh can give trees of
    // different colours.
    mesh.Sphere(1.7f, 10, 7, Painted({0.0f, 3.3f, 0.0f}));
    mesh.Sphere(1.15f, 9, 6, Painted({1.0f, 2.9f, 0.4f}));
    mesh.Sphere(1.05f, 9, 6, Painted({-0.9f, 3.0f, -0.5f}));
    return mesh.Build();
}

MeshData Rock() {
    MeshBuilder mesh;
    // Squashed to 1.1 in height about y = 0.35, so it tops out at 1.45 m and its underside is
    // buried.
    mesh.Sphere(1.0f, 7, 5,
                MeshPart::At({0.0f, 0.35f, 0.0f}, {0.0f, 15.0f, 8.0f}, {1.8f, 1.1f, 1.5f})
                    .Color(glm::vec3(1.0f), 1.0f));
    // Still takes the paint, but from a 0.9 grey base instead of white.
    mesh.Sphere(0.6f, 6, 4,
                MeshPart::At({0.9f, 0.25f, 0.5f}, {0.0f, 40.0f, 0.0f}, {1.2f, 0.9f, 1.0f})
                    .Color(glm::vec3(0.9f), 1.0f));
    return mesh.Build();
}

MeshData Bush() {
    MeshBuilder mesh;
    // All three balls are centred lower than their radius, so they sink into the ground and leave
    // no gap beneath.
    mesh.Sphere(0.8f, 8, 5, Fixed({0.0f, 0.5f, 0.0f}, kLeaf));
    mesh.Sphere(0.6f, 8, 5, Fixed({0.6f, 0.4f, 0.2f}, kLeaf * 0.85f));
    mesh.Sphere(0.55f, 8, 5, Fixed({-0.5f, 0.4f, -0.2f}, kLeaf * 1.1f));
    return mesh.Build();
}

MeshData HayBale() {
    MeshBuilder mesh;
    // Laid on its side along X, with the centre at the radius so that it rests on the ground.
    mesh.Cylinder(0.75f, 1.4f, 12, Fixed({0.0f, 0.75f, 0.0f}, kHay, {0.0f, 0.0f, 90.0f}));
    for (float x : {-0.35f, 0.35f})
        mesh.Cylinder(0.77f, 0.06f, 12, Fixed({x, 0.75f, 0.0f}, kHay * 0.8f, {0.0f, 0.0f, 90.0f}));
    return mesh.Build();
}

}  // namespace korvex::PropMeshes
