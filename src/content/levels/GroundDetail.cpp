#include "content/levels/GroundDetail.h"

#include <cstdint>
#include <string>

#include "content/levels/LevelPalette.h"
#include "content/levels/LevelTuning.h"
#include "platform/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

namespace {

using namespace LevelPalette;
namespace T = LevelTuning;

// Heights above the ground, metres: markings sit just over the patches they mark (those lie at
// 0.01..0.02), so nothing flickers.
constexpr float kMarkLift = 0.035f;
constexpr float kMarkThickness = 0.02f;
constexpr float kKerbHeight = 0.16f;
constexpr float kKerbWidth = 0.3f;
constexpr float kManholeRadius = 0.45f;

// Scatter of small plants over a section: counts per section and the box they fall in.
constexpr float kSectionHalf = 55.0f;
constexpr int kTuftsPerSection = 160;

// Detail colours: dull ground tones, none near the player's paints.
constexpr glm::vec3 kTuft{0.30f, 0.60f, 0.26f};
constexpr glm::vec3 kTuftDry{0.62f, 0.66f, 0.30f};
constexpr glm::vec3 kCropLeaf{0.28f, 0.56f, 0.22f};
constexpr glm::vec3 kCropHead{0.80f, 0.74f, 0.36f};
constexpr glm::vec3 kFurrow{0.56f, 0.42f, 0.26f};
constexpr glm::vec3 kParkingLine{0.94f, 0.94f, 0.90f};
constexpr glm::vec3 kManhole{0.30f, 0.30f, 0.33f};
constexpr glm::vec3 kOilStain{0.16f, 0.16f, 0.19f};
constexpr glm::vec3 kDriveway{0.52f, 0.52f, 0.52f};
constexpr glm::vec3 kFlowers[] = {{0.96f, 0.92f, 0.96f}, {0.98f, 0.85f, 0.30f}, {0.86f, 0.36f, 0.36f}};

/// Deterministic scatter: the same pseudo-random numbers every run, 0..1.
float Scatter(uint32_t index, uint32_t salt) {
    uint32_t h = index * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

MeshPart Flat(const glm::vec3& at, const glm::vec3& rgb, float yawDegrees = 0.0f) {
    return MeshPart::At(at, {0.0f, yawDegrees, 0.0f}).Color(rgb, 0.0f);
}

/// A flat strip on the ground from `from` to `to` (y ignored), `width` metres across.
void Strip(MeshBuilder& mesh, const glm::vec2& from, const glm::vec2& to, float width, const glm::vec3& rgb,
           float lift = kMarkLift) {
    const glm::vec2 span = to - from;
    const glm::vec2 mid = (from + to) * 0.5f;
    const float yaw = glm::degrees(std::atan2(span.x, span.y));
    mesh.Box({width, kMarkThickness, glm::length(span)}, Flat({mid.x, lift, mid.y}, rgb, yaw));
}

void Disc(MeshBuilder& mesh, const glm::vec2& at, float radius, const glm::vec3& rgb, float lift = kMarkLift) {
    mesh.Cylinder(radius, kMarkThickness, 10, Flat({at.x, lift, at.y}, rgb));
}

void Manhole(MeshBuilder& mesh, const glm::vec2& at) {
    Disc(mesh, at, kManholeRadius, kManhole);
    Disc(mesh, at, kManholeRadius * 0.7f, kManhole * 0.75f, kMarkLift + 0.005f);
}

/// A kerb along a straight edge.
void Kerb(MeshBuilder& mesh, const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 span = to - from;
    const glm::vec2 mid = (from + to) * 0.5f;
    const float yaw = glm::degrees(std::atan2(span.x, span.y));
    mesh.Box({kKerbWidth, kKerbHeight, glm::length(span)}, Flat({mid.x, kKerbHeight * 0.5f, mid.y}, kKerb, yaw));
}

/// Three crossed blades.
void Tuft(MeshBuilder& mesh, const glm::vec2& at, float yawDegrees, const glm::vec3& rgb, float height) {
    for (int blade = 0; blade < 3; ++blade)
        mesh.Box({0.05f, height, 0.32f},
                 MeshPart::At({at.x, height * 0.5f, at.y}, {8.0f * (blade - 1), yawDegrees + 60.0f * blade, 0.0f})
                     .Color(rgb * (0.9f + 0.1f * blade), 0.0f));
}

/// Grass tufts over the section's box around `center`, leaving out the strip within `roadHalf` of
/// the line z = `roadZ` (a street through the section; a negative half keeps everything).
void Tufts(MeshBuilder& mesh, const glm::vec3& center, uint32_t salt, float roadZ, float roadHalf) {
    for (uint32_t i = 0; i < kTuftsPerSection; ++i) {
        const glm::vec2 at{center.x + (Scatter(i, salt) * 2.0f - 1.0f) * kSectionHalf,
                           center.z + (Scatter(i, salt + 1) * 2.0f - 1.0f) * kSectionHalf};
        if (std::abs(at.y - roadZ) < roadHalf) continue;
        if (std::abs(at.x) < T::kRoadHalfWidth + 1.0f) continue;  // the main road
        const float height = 0.28f + 0.22f * Scatter(i, salt + 2);
        Tuft(mesh, at, 360.0f * Scatter(i, salt + 3), Scatter(i, salt + 4) < 0.3f ? kTuftDry : kTuft, height);
    }
}

/// Kerbs both sides of an east-west street at `z` from the main road to the fence.
void StreetKerbs(MeshBuilder& mesh, float z) {
    const float fromX = T::kRoadHalfWidth + 0.5f, toX = T::kMaxX - 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float edge = z + side * (T::kRoadHalfWidth + kKerbWidth * 0.5f);
        Kerb(mesh, {fromX, edge}, {toX, edge});
    }
}

/// Puts `mesh` on a "Ground Detail" object under `props`; the mesh is built once per run as `name`.
template <typename BuildFn>
void Lay(Transform& props, const std::string& name, BuildFn build) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    MeshId id = meshes.Find(name);
    if (id == kNoMesh) {
        MeshBuilder mesh;
        build(mesh);
        id = meshes.Register(name, mesh.Build());
    }
    GameObject* detail = GameObject::Create("Ground Detail", &props);
    detail->transform.SetPosition(glm::vec3(0.0f));  // the mesh is in level coordinates
    auto material = Material::Make(ShaderKind::Lit, "Ground Detail");
    material->SetColor(MaterialProperty::OutlineColor, glm::vec4(0.0f));  // flat marks need no outline
    detail->AddComponent<MeshRenderer>(id, std::move(material));
}

}  // namespace

void LayFarmGroundDetail(Transform& props) {
    Lay(props, "Farm Ground Detail", [](MeshBuilder& mesh) {
        // Crop rows over the field: furrows with a plant every metre and a bit.
        const glm::vec2 field{-96.0f, 82.0f}, half{16.0f, 9.0f};
        for (float z = field.y - half.y + 0.8f; z < field.y + half.y; z += 1.6f) {
            Strip(mesh, {field.x - half.x, z}, {field.x + half.x, z}, 0.5f, kFurrow, 0.02f);
            int plant = 0;
            for (float x = field.x - half.x + 0.6f; x < field.x + half.x; x += 1.2f, ++plant) {
                const float height = 0.35f + 0.15f * Scatter(static_cast<uint32_t>(plant), static_cast<uint32_t>(z * 10));
                mesh.Box({0.45f, height, 0.45f}, Flat({x, height * 0.5f, z}, kCropLeaf, 45.0f * (plant % 2)));
                if (plant % 3 == 0) mesh.Box({0.2f, 0.2f, 0.2f}, Flat({x, height + 0.08f, z}, kCropHead));
            }
        }
        // Wheel ruts down the farm track and dirt patches where the animals stood.
        for (float side : {-1.0f, 1.0f})
            Strip(mesh, {-54.0f, T::kFarmCenter.z + side * 1.4f}, {-6.5f, T::kFarmCenter.z + side * 1.4f}, 0.45f,
                  kFurrow);
        for (uint32_t i = 0; i < 14; ++i)
            Disc(mesh, {-110.0f + 80.0f * Scatter(i, 11), 40.0f + 100.0f * Scatter(i, 12)},
                 1.0f + 1.6f * Scatter(i, 13), kDirt * 0.92f, 0.015f);
        Tufts(mesh, T::kFarmCenter, 100, T::kFarmCenter.z, 4.0f);
    });
}

void LaySuburbGroundDetail(Transform& props) {
    Lay(props, "Suburb Ground Detail", [](MeshBuilder& mesh) {
        const float street = T::kSuburbCenter.z;
        StreetKerbs(mesh, street);
        // Driveways from the houses to the kerb, and a manhole cover every other house.
        for (int i = 0; i < 5; ++i) {
            const float x = 36.0f + 14.0f * i + 3.0f;
            Strip(mesh, {x, street + T::kRoadHalfWidth + 0.3f}, {x, 100.0f}, 2.6f, kDriveway, 0.02f);
            if (i % 2 == 0) Manhole(mesh, {x - 8.0f, street + 2.5f});
        }
        for (int i = 0; i < 4; ++i) {
            const float x = 30.0f + 14.0f * i + 3.0f;
            Strip(mesh, {x, 72.0f}, {x, street - T::kRoadHalfWidth - 0.3f}, 2.6f, kDriveway, 0.02f);
            if (i % 2 == 1) Manhole(mesh, {x + 6.0f, street - 2.5f});
        }
        // Flower beds along the picket fences.
        for (uint32_t i = 0; i < 60; ++i) {
            const float x = 30.0f + 90.0f * Scatter(i, 21);
            const float z = Scatter(i, 22) < 0.5f ? 101.0f : 71.0f;
            mesh.Box(glm::vec3(0.22f), Flat({x, 0.2f, z}, kFlowers[i % std::size(kFlowers)], 30.0f * i));
            Tuft(mesh, {x + 0.2f, z}, 40.0f * i, kTuft, 0.3f);
        }
        Tufts(mesh, T::kSuburbCenter, 200, street, T::kRoadHalfWidth + 4.0f);
    });
}

void LayGasStationGroundDetail(Transform& props) {
    Lay(props, "Gas Station Ground Detail", [](MeshBuilder& mesh) {
        // Parking bays in two rows across the lot.
        const glm::vec2 lot{-98.0f, 240.0f};
        for (float row : {-8.0f, 8.0f})
            for (int bay = 0; bay <= 8; ++bay) {
                const float x = lot.x - 12.0f + 3.0f * bay;
                Strip(mesh, {x, lot.y + row - 2.5f}, {x, lot.y + row + 2.5f}, 0.15f, kParkingLine);
            }
        Strip(mesh, {lot.x - 12.0f, lot.y - 10.5f}, {lot.x + 12.0f, lot.y - 10.5f}, 0.15f, kParkingLine);
        Strip(mesh, {lot.x - 12.0f, lot.y + 10.5f}, {lot.x + 12.0f, lot.y + 10.5f}, 0.15f, kParkingLine);
        // Lanes past the pumps, oil stains where cars stood, and a kerb round the forecourt.
        for (float x : {-64.0f, -48.0f}) Strip(mesh, {x, 205.0f}, {x, 232.0f}, 0.2f, kHazardYellow * 0.9f);
        for (uint32_t i = 0; i < 16; ++i)
            Disc(mesh, {-74.0f + 36.0f * Scatter(i, 31), 196.0f + 32.0f * Scatter(i, 32)},
                 0.5f + 0.7f * Scatter(i, 33), kOilStain);
        const float w = -76.0f, e = -36.0f, s = 194.0f, n = 230.0f;
        Kerb(mesh, {w, s}, {w, n});
        Kerb(mesh, {w, n}, {e, n});
        Kerb(mesh, {w, s}, {-40.0f, s});
        Manhole(mesh, {-44.0f, 214.0f});
        Manhole(mesh, {-90.0f, 226.0f});
        Tufts(mesh, T::kGasStationCenter, 300, 206.0f, 5.0f);
    });
}

void LayDowntownGroundDetail(Transform& props) {
    Lay(props, "Downtown Ground Detail", [](MeshBuilder& mesh) {
        const float avenue = T::kDowntownCenter.z;
        StreetKerbs(mesh, avenue);
        // Zebra crossings over the avenue and a manhole cover every block.
        for (float x : {12.0f, 56.0f, 100.0f})
            for (int stripe = 0; stripe < 6; ++stripe) {
                const float z = avenue - T::kRoadHalfWidth + 1.0f + 2.0f * stripe;
                Strip(mesh, {x - 1.6f, z}, {x + 1.6f, z}, 0.9f, kParkingLine);
            }
        for (float x = 20.0f; x < T::kMaxX; x += 24.0f) Manhole(mesh, {x, avenue + 2.8f});
        // Kerbside parking bays and the plaza's paving joints.
        for (float x = 24.0f; x < 120.0f; x += 5.5f)
            Strip(mesh, {x, avenue - T::kRoadHalfWidth}, {x, avenue - T::kRoadHalfWidth + 2.4f}, 0.12f,
                  kParkingLine);
        for (float offset = -18.0f; offset <= 18.0f; offset += 4.0f) {
            Strip(mesh, {66.0f + offset, 198.0f}, {66.0f + offset, 208.0f}, 0.06f, kConcrete * 0.8f, 0.02f);
            Strip(mesh, {48.0f, 226.0f + offset * 0.25f}, {84.0f, 226.0f + offset * 0.25f}, 0.06f,
                  kConcrete * 0.8f, 0.02f);
        }
        // Litter: paper on the pavements.
        for (uint32_t i = 0; i < 40; ++i)
            mesh.Box({0.3f, 0.02f, 0.22f}, Flat({20.0f + 100.0f * Scatter(i, 41), 0.03f,
                                                 176.0f + 80.0f * Scatter(i, 42)},
                                                kParkingLine * 0.9f, 360.0f * Scatter(i, 43)));
        Tufts(mesh, T::kDowntownCenter, 400, avenue, T::kRoadHalfWidth + 6.0f);
    });
}

}  // namespace korvex
