/*
 * Builds the hub's scenery from coloured primitives and hands it to the renderer's mesh library.
 * Each model function fills a local MeshBuilder, mostly with parts made by P, and passes it to the
 * free Register function, which stores the built mesh under a "Hub/..." name and returns its id.
 * HubMeshes::Register runs these functions and returns the ids together, while the two material
 * functions supply what the meshes are drawn with. Coordinates are relative to each model's own
 * origin, and thin ground layers are stacked by small height steps, so a change to one layer's
 * height affects those above it.
 */
#include "content/hub/HubMeshes.h"

#include <cmath>

#include "content/hub/HubTuning.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"

namespace korvex {

namespace {

// Bright, flat colours, linear RGB.
constexpr glm::vec3 kConcrete{0.86f, 0.84f, 0.80f};
constexpr glm::vec3 kKerb{0.66f, 0.64f, 0.62f};
constexpr glm::vec3 kAsphalt{0.30f, 0.31f, 0.34f};
constexpr glm::vec3 kLineYellow{1.0f, 0.82f, 0.16f};
constexpr glm::vec3 kWhite{0.97f, 0.96f, 0.92f};
constexpr glm::vec3 kStone{0.80f, 0.76f, 0.68f};
constexpr glm::vec3 kBankWall{0.98f, 0.90f, 0.72f};
constexpr glm::vec3 kRoofRed{0.80f, 0.32f, 0.22f};
constexpr glm::vec3 kGold{1.0f, 0.78f, 0.15f};
constexpr glm::vec3 kDeepGold{0.85f, 0.58f, 0.08f};
constexpr glm::vec3 kCashGreen{0.24f, 0.62f, 0.30f};
constexpr glm::vec3 kDoorWood{0.42f, 0.26f, 0.15f};
constexpr glm::vec3 kGlass{0.50f, 0.78f, 0.95f};
constexpr glm::vec3 kWood{0.62f, 0.42f, 0.24f};
constexpr glm::vec3 kDarkWood{0.42f, 0.28f, 0.16f};
constexpr glm::vec3 kGateRed{0.88f, 0.20f, 0.18f};
constexpr glm::vec3 kInk{0.10f, 0.10f, 0.12f};
constexpr glm::vec3 kPadBlue{0.36f, 0.46f, 0.60f};
constexpr glm::vec3 kCrate{0.74f, 0.52f, 0.28f};
constexpr glm::vec3 kConeOrange{1.0f, 0.48f, 0.10f};
constexpr glm::vec3 kTentGreen{0.36f, 0.62f, 0.32f};
constexpr glm::vec3 kTentOrange{0.96f, 0.56f, 0.20f};
constexpr glm::vec3 kFlame{1.0f, 0.62f, 0.10f};
constexpr glm::vec3 kFlameCore{1.0f, 0.90f, 0.35f};
constexpr glm::vec3 kLeaf{0.30f, 0.66f, 0.30f};
constexpr glm::vec3 kBrick{0.72f, 0.38f, 0.28f};
constexpr glm::vec3 kBlossom{1.0f, 0.55f, 0.75f};
constexpr glm::vec3 kLampGlow{1.0f, 0.92f, 0.60f};
constexpr glm::vec3 kIron{0.22f, 0.23f, 0.26f};

/// A part in its own colour.
MeshPart P(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    // The 0 is the tint share: such a part keeps its own colour under a tinting material.
    // ShopPadMesh passes 1 for the parts that take the shop's colour.
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}

/// A triangular prism standing on its base: `size` x wide, y high, z deep, ridge along x.
void Prism(MeshBuilder& mesh, const glm::vec3& size, const MeshPart& part) {
    // Only x and z are halved, because the prism's origin is the middle of its base. Boxes and
    // cylinders are placed by their centre instead, so a prism's y is the height of whatever it
    // rests on.
    const float w = size.x * 0.5f, h = size.y, d = size.z * 0.5f;
    // Corners run counter-clockwise seen from outside on all five faces, so the normals point
    // outward; keep that order when editing a face.
    mesh.Quad({-w, 0, d}, {w, 0, d}, {w, h, 0}, {-w, h, 0}, part);
    mesh.Quad({w, 0, -d}, {-w, 0, -d}, {-w, h, 0}, {w, h, 0}, part);
    mesh.Triangle({w, 0, d}, {w, 0, -d}, {w, h, 0}, part);
    mesh.Triangle({-w, 0, -d}, {-w, 0, d}, {-w, h, 0}, part);
    mesh.Quad({-w, 0, -d}, {w, 0, -d}, {w, 0, d}, {-w, 0, d}, part);
}

/// A "$" of bars in the XY plane around `at`, `size` metres tall, facing +z.
void DollarSign(MeshBuilder& mesh, const glm::vec3& at, float size, const glm::vec3& rgb) {
    const float bar = size * 0.16f, width = size * 0.62f, depth = size * 0.08f;
    // The three horizontal strokes sit at 0.4, 0 and -0.4 of the size. The two half-height bars
    // that follow join them into an S: upper left, then lower right as seen from +z.
    for (float y : {0.5f, 0.0f, -0.5f}) mesh.Box({width, bar, depth}, P(at + glm::vec3(0, y * size * 0.8f, 0), rgb));
    mesh.Box({bar, size * 0.42f, depth}, P(at + glm::vec3(-width * 0.42f, size * 0.2f, 0), rgb));
    mesh.Box({bar, size * 0.42f, depth}, P(at + glm::vec3(width * 0.42f, -size * 0.2f, 0), rgb));
    // The long stroke is 1.2 times as deep as the other bars, so its faces stand in front of
    // theirs instead of flickering in the same plane. It also overshoots the S, making the whole
    // sign 1.15 times `size` tall.
    mesh.Box({bar * 0.6f, size * 1.15f, depth * 1.2f}, P(at, rgb));
}

// The name is the key in the mesh library, so two models must not share one: the later
// registration would replace the earlier.
MeshId Register(const char* name, MeshBuilder& mesh) { return Graphics::Get().Meshes().Register(name, mesh.Build()); }

MeshId PlazaMesh() {
    MeshBuilder mesh;
    const float s = HubTuning::kHalfSize;
    // With a half size of 18 the slab is 36 m square and its top lies at 0.06. Everything painted
    // on the plaza has to end above that height to be seen.
    mesh.Box({2 * s, 0.06f, 2 * s}, P({0, 0.03f, 0}, kConcrete));
    for (float sign : {-1.0f, 1.0f}) {
        // The strips are 0.6 wide and centred 0.3 inside the edge, so they cover 17.4 to 18 and
        // finish flush with the slab. Their tops, at 0.08, stand 0.02 above it.
        mesh.Box({2 * s, 0.08f, 0.6f}, P({0, 0.04f, sign * (s - 0.3f)}, kKerb));
        mesh.Box({0.6f, 0.08f, 2 * s}, P({sign * (s - 0.3f), 0.04f, 0}, kKerb));
    }
    // The road from the gate to the middle, with a dashed centre line.
    const float roadStart = HubTuning::kStartPosition.z - 1.0f;
    const float roadEnd = s - 0.6f;  // the kerb's inner edge
    // The road runs from z = -4 to 17.4, so it is 21.4 long and centred on 6.7.
    mesh.Box({7.0f, 0.015f, roadEnd - roadStart}, P({0, 0.068f, (roadEnd + roadStart) * 0.5f}, kAsphalt));
    // The loop variable is a dash's centre. Dashes fall at 0.5, 3.0 and so on up to 15.5, seven in
    // all; stopping 0.7 before the road's end leaves room for half a dash (0.65), so none runs
    // onto the kerb.
    for (float z = roadStart + 4.5f; z < roadEnd - 0.7f; z += 2.5f) mesh.Box({0.22f, 0.01f, 1.3f}, P({0, 0.078f, z}, kLineYellow));
    // A painted ring in the middle where the vehicle starts, painted over the road that crosses it.
    constexpr float kRingHeight = 0.084f;  // above the road's top (0.076) and its centre line (0.083)
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(22.5f * static_cast<float>(i));
        const glm::vec3 start = HubTuning::kStartPosition;
        // Sixteen strokes 22.5 degrees apart on a 3.2 m circle are about 1.26 m from centre to
        // centre, so a length of 0.9 leaves gaps. The yaw of 90 minus the angle keeps each stroke
        // along the circle: at angle 0, on the +x side, it is turned 90 degrees to lie along z.
        mesh.Box({0.9f, 0.01f, 0.25f}, P({3.2f * std::cos(a), kRingHeight, start.z + 3.2f * std::sin(a)}, kWhite,
                                          {0, -glm::degrees(a) + 90.0f, 0}));
    }
    return Register("Hub/Plaza", mesh);
}

MeshId BankMesh() {
    MeshBuilder mesh;
    // The plinth's top at 0.6 is the floor level for the walls, columns and door, which all start
    // there.
    mesh.Box({9.5f, 0.6f, 7.5f}, P({0, 0.3f, 0}, kStone));
    for (int i = 0; i < 3; ++i)
        mesh.Box({5.0f, 0.2f * (3 - i), 0.45f}, P({0, 0.1f * (3 - i), 3.95f + 0.45f * i}, kStone));
    // The walls span y 0.6 to 5.2 and their front face is at z = 3. Door, windows and coin are
    // centred slightly beyond that, so they are partly sunk in the wall and leave no gap.
    mesh.Box({8.0f, 4.6f, 6.0f}, P({0, 2.9f, 0}, kBankWall));
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        mesh.Cylinder(0.34f, 4.6f, 12, P({x, 2.9f, 3.35f}, kWhite));
        mesh.Box({0.9f, 0.25f, 0.9f}, P({x, 0.72f, 3.35f}, kWhite));
        mesh.Box({0.9f, 0.25f, 0.9f}, P({x, 5.08f, 3.35f}, kWhite));
    }
    mesh.Box({1.6f, 2.8f, 0.12f}, P({0, 2.0f, 3.02f}, kDoorWood));
    mesh.Box({0.12f, 2.8f, 0.16f}, P({0, 2.0f, 3.04f}, kDeepGold));
    for (float x : {-2.0f, 2.0f}) {
        mesh.Box({1.1f, 1.4f, 0.1f}, P({x, 3.1f, 3.02f}, kGlass));
        mesh.Box({1.3f, 0.15f, 0.2f}, P({x, 2.35f, 3.05f}, kWhite));
    }
    // A cylinder stands along y; the quarter turn about x makes the coin face forward. Its front
    // is at z = 3.12, and the dollar sign is centred at 3.16 to stay just ahead of it.
    mesh.Cylinder(0.62f, 0.12f, 20, P({0, 4.25f, 3.06f}, kGold, {90, 0, 0}));
    DollarSign(mesh, {0, 4.25f, 3.16f}, 0.8f, kCashGreen);
    mesh.Box({8.7f, 0.6f, 7.2f}, P({0, 5.5f, 0}, kWhite));
    // The prism rests on the roof slab's top at 5.8 and rises 1.6, which gives the 7.4 of `ridge`
    // below. Change these together, or the chute floats or sinks.
    Prism(mesh, {8.7f, 1.6f, 7.2f}, P({0, 5.8f, 0}, kRoofRed));
    // The chute on the ridge that the bills jump into.
    const float ridge = 7.4f;
    // The box reaches down to 6.8, below the roof surface at its front and back edges (about
    // 7.09), so the slopes leave no opening under it.
    mesh.Box({1.4f, 1.0f, 1.4f}, P({0, ridge - 0.1f, 0}, kBankWall));
    mesh.Cylinder(0.4f, 0.6f, 12, P({0, ridge + 0.5f, 0}, kDeepGold));
    // Turned upside down, the cone becomes a funnel from 8.1 to 9.3 with its wide mouth up.
    // HubTuning::kStashPointOffset, 9.0 above the bank's origin, falls between the two; move it
    // along with the funnel.
    mesh.Cone(1.05f, 1.2f, 16, P({0, ridge + 1.3f, 0}, kGold, {180, 0, 0}));
    mesh.Cylinder(1.12f, 0.14f, 16, P({0, ridge + 1.9f, 0}, kDeepGold));
    return Register("Hub/Bank", mesh);
}

MeshId BankPadMesh() {
    MeshBuilder mesh;
    const glm::vec3 size = HubTuning::kBankPadSize;
    // Only x and z of kBankPadSize shape the mesh; its y plays no part here.
    mesh.Box({size.x, 0.02f, size.z}, P({0, 0.085f, 0}, kCashGreen));
    for (float sign : {-1.0f, 1.0f}) {
        // Border strips are set in by half their 0.25 width, so the outer edge stays exactly on
        // the pad's size.
        mesh.Box({size.x, 0.03f, 0.25f}, P({0, 0.09f, sign * (size.z * 0.5f - 0.125f)}, kGold));
        mesh.Box({0.25f, 0.03f, size.z}, P({sign * (size.x * 0.5f - 0.125f), 0.09f, 0}, kGold));
    }
    // The sign painted flat, readable from the camera behind the vehicle.
    MeshBuilder sign;
    // Built in a mesh of its own because DollarSign takes a position but no rotation; appending it
    // lets one transform turn all its bars together.
    DollarSign(sign, {0, 0, 0}, 2.4f, kGold);
    // Laid flat with its top toward +z, so it reads upright from the camera.
    mesh.Append(sign.Build(), MeshPart::At({0, 0.1f, 0}, {90, 0, 0}));
    return Register("Hub/Bank Pad", mesh);
}

MeshId FenceMesh() {
    MeshBuilder mesh;
    for (float x : {-1.85f, 1.85f}) {
        mesh.Box({0.26f, 1.3f, 0.26f}, P({x, 0.65f, 0}, kDarkWood));
        // A cone with four sides is a pyramid. The 45 degree turn lines its edges up with the
        // square post, and the radius is measured to a corner, so 0.2 gives a half width of about
        // 0.14 over the post's 0.13.
        mesh.Cone(0.2f, 0.22f, 4, P({x, 1.41f, 0}, kDarkWood, {0, 45, 0}));
    }
    // The rails run the full 4 m, slightly past the posts, so segments set 4 m apart join without
    // a gap.
    for (float y : {0.45f, 0.98f}) mesh.Box({4.0f, 0.16f, 0.1f}, P({0, y, 0}, kWood));
    // The limit is 1.21 and not 1.2 so that rounding in the repeated 0.6 steps can't drop the
    // fifth picket.
    for (float x = -1.2f; x <= 1.21f; x += 0.6f) mesh.Box({0.12f, 1.0f, 0.06f}, P({x, 0.6f, 0.06f}, kWhite));
    return Register("Hub/Fence", mesh);
}

MeshId GatePostMesh() {
    MeshBuilder mesh;
    mesh.Box({0.9f, 0.4f, 0.9f}, P({0, 0.2f, 0}, kKerb));
    mesh.Box({0.75f, 3.4f, 0.75f}, P({0, 2.1f, 0}, kStone));
    // Same pyramid cap as on the fence posts: its half width is about 0.44 against the post's
    // 0.375, which leaves a small overhang.
    mesh.Cone(0.62f, 0.55f, 4, P({0, 4.07f, 0}, kRoofRed, {0, 45, 0}));
    return Register("Hub/Gate Post", mesh);
}

MeshId GateLeafMesh() {
    MeshBuilder mesh;
    // The leaf is 3.85 m long, 0.15 short of half the opening. Two leaves hinged at the posts
    // therefore leave about 0.3 m between their ends when closed.
    const float length = HubTuning::kGateHalfWidth - 0.15f;
    // Parts extend from x = 0 toward +x instead of around the centre, because the origin is the
    // hinge: turning the model about y swings the leaf.
    for (float y : {0.45f, 1.85f}) mesh.Box({length, 0.18f, 0.12f}, P({length * 0.5f, y, 0}, kGateRed));
    int i = 0;
    // Eight bars, from 0.15 to 3.65, alternate by the parity of `i`, starting with red.
    for (float x = 0.15f; x < length; x += 0.5f, ++i)
        mesh.Box({0.1f, 1.3f, 0.1f}, P({x, 1.15f, 0}, i % 2 ? kWhite : kGateRed));
    mesh.Box({0.12f, 1.8f, 0.14f}, P({length * 0.5f, 1.15f, 0}, kWhite, {0, 0, 52}));
    mesh.Cylinder(0.1f, 2.0f, 8, P({0.05f, 1.15f, 0}, kIron));
    return Register("Hub/Gate Leaf", mesh);
}

MeshId GateSignMesh() {
    MeshBuilder mesh;
    // With a gate half width of 4 the beam is 9.6 m long, reaching 0.8 m past the hinge line on
    // each side. Its underside is at 4.3, which sets the clearance.
    const float span = HubTuning::kGateHalfWidth * 2.0f + 1.6f;
    mesh.Box({span, 0.9f, 0.4f}, P({0, 4.75f, 0}, kLineYellow));
    // Nine slanted stripes from -4.2 to 3.8. They are 0.02 deeper than the beam and so show on
    // both its faces.
    for (float x = -span * 0.5f + 0.6f; x < span * 0.5f - 0.4f; x += 1.0f)
        mesh.Box({0.28f, 0.95f, 0.42f}, P({x, 4.75f, 0}, kInk, {0, 0, 35}));
    mesh.Box({span + 0.2f, 0.12f, 0.5f}, P({0, 5.24f, 0}, kDarkWood));
    return Register("Hub/Gate Sign", mesh);
}

MeshId TilePadMesh() {
    MeshBuilder mesh;
    // Only the x of kPayZoneSize is read and used for both sides, so the pad matches the zone only
    // while that zone is square.
    const float half = HubTuning::kPayZoneSize.x * 0.5f;
    mesh.Box({half * 2, 0.03f, half * 2}, P({0, 0.085f, 0}, kPadBlue));
    // Here `t` is where a dash begins, hence the + 0.25 to reach its centre. With a half size of
    // 2.25 there are five per side, starting at -1.9; the last ends at 2.2, just inside the pad.
    for (float t = -half + 0.35f; t < half - 0.2f; t += 0.9f)
        for (float sign : {-1.0f, 1.0f}) {
            mesh.Box({0.5f, 0.02f, 0.16f}, P({t + 0.25f, 0.11f, sign * (half - 0.1f)}, kLineYellow));
            mesh.Box({0.16f, 0.02f, 0.5f}, P({sign * (half - 0.1f), 0.11f, t + 0.25f}, kLineYellow));
        }
    // A coin in the middle: pay here.
    mesh.Cylinder(0.8f, 0.03f, 20, P({0, 0.11f, 0}, kGold));
    // The inner disc is thicker and set higher than the coin, so its top (about 0.133) clears the
    // coin's (0.125) and the wider disc shows as a rim.
    mesh.Cylinder(0.55f, 0.035f, 20, P({0, 0.115f, 0}, kDeepGold));
    return Register("Hub/Tile Pad", mesh);
}

MeshId RubbleMesh() {
    MeshBuilder mesh;
    mesh.RoundedBox({1.0f, 1.0f, 1.0f}, 0.08f, 1, P({-0.9f, 0.5f, -0.6f}, kCrate, {0, 12, 0}));
    // Sits at 1.4 because the crate below is 1.0 high and half of this one is 0.4.
    mesh.RoundedBox({0.8f, 0.8f, 0.8f}, 0.08f, 1, P({-0.8f, 1.4f, -0.6f}, kCrate, {0, -20, 0}));
    mesh.RoundedBox({0.9f, 0.9f, 0.9f}, 0.08f, 1, P({0.9f, 0.45f, -0.9f}, kCrate, {0, 35, 0}));
    for (float x : {-1.4f, 1.5f}) {
        mesh.Cone(0.3f, 0.8f, 10, P({x, 0.4f, 0.9f}, kConeOrange));
        mesh.Cylinder(0.2f, 0.12f, 10, P({x, 0.45f, 0.9f}, kWhite));
    }
    // A striped barrier across the back.
    for (float x : {-1.2f, 1.2f}) mesh.Box({0.12f, 1.0f, 0.12f}, P({x, 0.5f, -1.6f}, kIron));
    mesh.Box({2.8f, 0.35f, 0.08f}, P({0, 0.85f, -1.6f}, kWhite));
    // Slightly taller and deeper than the white plank, so the five stripes show on both its sides.
    for (float x = -1.1f; x < 1.2f; x += 0.55f) mesh.Box({0.2f, 0.36f, 0.1f}, P({x, 0.85f, -1.6f}, kGateRed, {0, 0, 35}));
    return Register("Hub/Rubble", mesh);
}

MeshId WatchTowerMesh() {
    MeshBuilder mesh;
    // `leg` is the distance of each leg from the middle, and `height` is where the platform sits;
    // everything above is placed relative to `height`.
    const float leg = 1.2f, height = 5.0f;
    for (float x : {-leg, leg})
        for (float z : {-leg, leg}) mesh.Cylinder(0.16f, height, 8, P({x, height * 0.5f, z}, kDarkWood));
    for (float z : {-leg, leg}) mesh.Box({0.1f, 3.0f, 0.1f}, P({0, 2.2f, z}, kWood, {0, 0, 42}));
    for (float x : {-leg, leg}) mesh.Box({0.1f, 3.0f, 0.1f}, P({x, 2.2f, 0}, kWood, {42, 0, 0}));
    // The platform spans 4.975 to 5.225, so the leg tops at 5.0 end inside it.
    mesh.Box({3.4f, 0.25f, 3.4f}, P({0, height + 0.1f, 0}, kWood));
    for (float sign : {-1.0f, 1.0f}) {
        mesh.Box({3.4f, 0.12f, 0.12f}, P({0, height + 1.0f, sign * 1.64f}, kWhite));
        mesh.Box({0.12f, 0.12f, 3.4f}, P({sign * 1.64f, height + 1.0f, 0}, kWhite));
    }
    for (float x : {-1.6f, 1.6f})
        for (float z : {-1.6f, 1.6f}) mesh.Box({0.14f, 2.2f, 0.14f}, P({x, height + 1.2f, z}, kDarkWood));
    // The roof starts at 7.3, exactly where the corner posts end. Its half width of about 1.9
    // overhangs the 1.7 of the platform.
    mesh.Cone(2.7f, 1.6f, 4, P({0, height + 3.1f, 0}, kRoofRed, {0, 45, 0}));
    mesh.Cylinder(0.05f, 1.6f, 6, P({0, height + 4.6f, 0}, kIron));
    // Centred 0.47 out so that its inner edge, at 0.02, lies within the mast's radius of 0.05.
    mesh.Box({0.9f, 0.5f, 0.04f}, P({0.47f, height + 5.1f, 0}, kGateRed));
    // Ladder up the front.
    for (float x : {-0.35f, 0.35f}) mesh.Box({0.08f, height, 0.08f}, P({x, height * 0.5f, leg + 0.3f}, kWood));
    for (float y = 0.5f; y < height; y += 0.5f) mesh.Box({0.7f, 0.07f, 0.07f}, P({0, y, leg + 0.3f}, kWood));
    // Search light.
    mesh.Cylinder(0.3f, 0.4f, 10, P({0.9f, height + 0.5f, 0.9f}, kIron, {60, 0, 0}));
    // The lamp body is tipped 60 degrees toward +z, which puts its front end near y 5.6, z 1.07.
    // The glowing ball is centred there, so it has to move if the tilt changes.
    mesh.Sphere(0.22f, 10, 6, P({0.9f, height + 0.62f, 1.1f}, kLampGlow));
    return Register("Hub/Watch Tower", mesh);
}

MeshId SurvivorCampMesh() {
    MeshBuilder mesh;
    // The quarter turn makes the ridge run along z, so a gable end faces the front. It also swaps
    // the size: 3.0 becomes the depth and 2.8 the width.
    Prism(mesh, {3.0f, 2.1f, 2.8f}, P({-1.8f, 0, -0.6f}, kTentGreen, {0, 90, 0}));
    mesh.Box({0.5f, 1.1f, 0.05f}, P({-1.8f, 0.55f, 0.84f}, kDarkWood));
    Prism(mesh, {2.6f, 1.8f, 2.4f}, P({1.9f, 0, -0.9f}, kTentOrange, {0, 60, 0}));
    // Campfire: a ring of stones, crossed logs and a flame.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        mesh.Sphere(0.18f, 8, 5, P({0.2f + 0.6f * std::cos(a), 0.12f, 1.6f + 0.6f * std::sin(a)}, kKerb));
    }
    // The 90 about z lays the upright cylinder down; the differing yaws of 30 and -40 make the two
    // logs cross.
    mesh.Cylinder(0.1f, 1.0f, 8, P({0.2f, 0.18f, 1.6f}, kDarkWood, {0, 30, 90}));
    mesh.Cylinder(0.1f, 1.0f, 8, P({0.2f, 0.18f, 1.6f}, kDarkWood, {0, -40, 90}));
    mesh.Cone(0.35f, 0.9f, 8, P({0.2f, 0.6f, 1.6f}, kFlame));
    mesh.Cone(0.18f, 0.6f, 8, P({0.2f, 0.55f, 1.6f}, kFlameCore));
    // Logs lying along z on either side of the fire; their height equals their radius, so they
    // rest on the ground.
    for (float x : {-1.1f, 1.4f}) mesh.Cylinder(0.22f, 1.3f, 8, P({x, 0.22f, 2.0f}, kWood, {0, 90, 90}));
    mesh.RoundedBox({0.8f, 0.7f, 0.8f}, 0.06f, 1, P({2.9f, 0.35f, 1.0f}, kCrate, {0, 20, 0}));
    mesh.Cylinder(0.06f, 3.4f, 6, P({-3.2f, 1.7f, 1.2f}, kIron));
    mesh.Box({1.2f, 0.7f, 0.04f}, P({-2.58f, 3.0f, 1.2f}, kLineYellow));
    return Register("Hub/Survivor Camp", mesh);
}

MeshId ShopPadMesh() {
    MeshBuilder mesh;
    const float r = HubTuning::kShopPadRadius;
    mesh.Cylinder(r + 0.25f, 0.03f, 32, P({0, 0.085f, 0}, kWhite));
    // Four stacked discs, each narrower and higher than the one before (tops at 0.10, 0.11, 0.1175
    // and 0.125), read as rings. This one and the last have tint share 1 and a white base, so the
    // material's colour comes through unaltered; the others stay white.
    mesh.Cylinder(r, 0.04f, 32, MeshPart::At({0, 0.09f, 0}).Color(kWhite, 1.0f));
    mesh.Cylinder(r * 0.55f, 0.045f, 32, P({0, 0.095f, 0}, kWhite));
    mesh.Cylinder(r * 0.45f, 0.05f, 32, MeshPart::At({0, 0.1f, 0}).Color(kWhite, 1.0f));
    return Register("Hub/Shop Pad", mesh);
}

MeshId LampPostMesh() {
    MeshBuilder mesh;
    mesh.Cylinder(0.25f, 0.3f, 10, P({0, 0.15f, 0}, kIron));
    mesh.Cylinder(0.09f, 4.2f, 8, P({0, 2.25f, 0}, kIron));
    // The arm reaches out along +x only, so the model's yaw decides which side the light hangs on.
    mesh.Box({0.9f, 0.08f, 0.08f}, P({0.4f, 4.3f, 0}, kIron));
    mesh.Cone(0.3f, 0.3f, 10, P({0.8f, 4.2f, 0}, kIron, {180, 0, 0}));
    mesh.Sphere(0.2f, 10, 6, P({0.8f, 3.98f, 0}, kLampGlow));
    return Register("Hub/Lamp Post", mesh);
}

MeshId PlanterMesh() {
    MeshBuilder mesh;
    mesh.Box({1.8f, 0.6f, 1.8f}, P({0, 0.3f, 0}, kBrick));
    // The soil's top is 0.025 above the brick box, which is solid and would otherwise hide it.
    mesh.Box({1.6f, 0.05f, 1.6f}, P({0, 0.6f, 0}, kDarkWood));
    mesh.Sphere(0.55f, 10, 6, P({-0.35f, 0.95f, -0.3f}, kLeaf));
    mesh.Sphere(0.5f, 10, 6, P({0.4f, 0.9f, 0.25f}, kLeaf));
    mesh.Sphere(0.4f, 10, 6, P({-0.3f, 0.85f, 0.45f}, kLeaf));
    for (const glm::vec3& at : {glm::vec3(0.1f, 1.35f, -0.1f), glm::vec3(-0.6f, 1.2f, 0.3f), glm::vec3(0.6f, 1.25f, 0.4f)})
        mesh.Sphere(0.12f, 8, 4, P(at, kBlossom));
    return Register("Hub/Planter", mesh);
}

}  // namespace

// Every field is filled here; one added to the struct without a line in this function would stay
// kNoMesh.
HubMeshes HubMeshes::Register() {
    HubMeshes meshes;
    meshes.plaza = PlazaMesh();
    meshes.bank = BankMesh();
    meshes.bankPad = BankPadMesh();
    meshes.fenceSegment = FenceMesh();
    meshes.gatePost = GatePostMesh();
    meshes.gateLeaf = GateLeafMesh();
    meshes.gateSign = GateSignMesh();
    meshes.tilePad = TilePadMesh();
    meshes.rubble = RubbleMesh();
    meshes.watchTower = WatchTowerMesh();
    meshes.survivorCamp = SurvivorCampMesh();
    meshes.shopPad = ShopPadMesh();
    meshes.lampPost = LampPostMesh();
    meshes.planter = PlanterMesh();
    return meshes;
}

MaterialPtr HubMeshes::OwnColours() { return Material::Make(ShaderKind::Lit, "Hub"); }

// The colour lives in the material and not in the mesh, so a single pad mesh can serve shops of
// different colours.
MaterialPtr HubMeshes::Tinted(const glm::vec4& color, const char* name) {
    MaterialPtr material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    return material;
}

}  // namespace korvex
