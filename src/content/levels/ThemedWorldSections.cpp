/*
 * Computes where a themed world's rows, boss and far border lie, and fills one section at a time
 * with spawn areas, props and markers. BuildThemedSection creates the section object and its
 * containers first, then passes them to SpawnArea and Decorate, which hang their objects under
 * them. Positions are worked out from the section's centre in level coordinates, also for
 * children. Variety comes from the section, corner and slot numbers and not from chance, so a
 * world looks the same each time it is built.
 */
#include "content/levels/ThemedWorldSections.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "content/GameCells.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/WorldThemes.h"
#include "content/vehicles/FuelContent.h"
#include "content/zombies/ZombieTemplates.h"
#include "levels/LevelSection.h"
#include "levels/SetLevelSectionCharacterMat.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "zombies/SpawnZombies.h"

namespace korvex {

namespace {

namespace T = ThemedWorldTuning;

constexpr float kSpawnBoxHeight = 3.0f;
constexpr const char* kStandSpotName = "Survivor Stand Spot";

glm::vec4 Opaque(const glm::vec4& color) { return glm::vec4(glm::vec3(color), 1.0f); }

/// Props laid along a side keep their long axis along it.
bool LiesAlongSide(PropKind kind) {
    // These kinds are turned to follow the side in Decorate; the others get a varying yaw.
    return kind == PropKind::Container || kind == PropKind::WreckedCar || kind == PropKind::Barricade ||
           kind == PropKind::Dumpster;
}

// Dividing the section number by 2 gives its row. With a lowest level of 2, section 3 and area 1
// give 2 + 1 + 1 = 4, before the limit.
int ZombieLevelOf(const WorldTheme& theme, int section, int area) {
    // Further up the road and in every second area the crowd is tougher.
    const int level = theme.lowestZombieLevel + section / 2 + area % 2;
    // The theme's lowest level must not exceed its highest, or std::clamp is undefined.
    return std::clamp(level, theme.lowestZombieLevel, theme.highestZombieLevel);
}

// Sets up one crowd: the trigger box gives the area's extent, and the spawner gets its templates,
// density and container.
void SpawnArea(GameCells& cells, Transform& section, GameObject& container, const WorldTheme& theme, int sectionIndex,
               int area, const glm::vec3& center) {
    GameObject* object = GameObject::Create("Spawn Area " + std::to_string(area + 1), &section);
    object->transform.SetPosition(center);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize({T::kAreaSide, kSpawnBoxHeight, T::kAreaSide});
    box->SetTrigger(true);
    box->SetEnabled(false);  // only its bounds are read
    auto* spawner = object->AddComponent<SpawnZombies>();
    spawner->zombie = ZombieTemplatePath(theme.wardrobe, ZombieLevelOf(theme, sectionIndex, area));
    spawner->bigZombie = kFatZombieTemplate;
    spawner->chargerZombie = kChargerZombieTemplate;
    spawner->boxColl = box;
    // The factors average 1, so a section keeps the theme's density overall: 0.5 becomes 0.65,
    // 0.35, 0.575 and 0.425.
    spawner->populationDensity = theme.density * T::kAreaDensityFactors[area % std::size(T::kAreaDensityFactors)];
    spawner->zombieContainer = &container;
    // The spawner keeps addresses into the cells, not copies, so the cells must outlive the level.
    spawner->spawnDoubleZombie = &cells.spawnDoubleZombie;
    spawner->spawnFatZombie = &cells.spawnFatZombie;
    spawner->spawnChargerZombie = &cells.spawnChargerZombie;
    spawner->halfBlackHalfWhite = &cells.halfBlackHalfWhite;
    spawner->currentLevel = &cells.currentLevel;
    spawner->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
}

/// Corner landmarks, small props along the four sides (their middles open: the lanes' mouths) and
/// a patch of the world's floor under each crowd.
void Decorate(LevelBuilder& builder, Transform& props, const WorldTheme& theme, const glm::vec3& center, int index) {
    int corner = 0;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            const glm::vec3 at = center + glm::vec3(x, 0.0f, z) * T::kLandmarkOffset;
            // Adding the section number shifts the pattern, so neighbouring sections differ. In
            // section 0 the corners turn 0, 90, 180 and 270 degrees and alternate between the two
            // paints; section 1 starts at 90 with the second paint.
            const glm::vec4& paint = theme.landmarkPaints[static_cast<size_t>((corner + index) % 2)];
            GameObject* landmark = builder.Prop(theme.landmark, props, at, 90.0f * ((corner + index) % 4), Opaque(paint));
            if (theme.glowingLandmarks) {
                // Made anew for each landmark, because the paint changes from corner to corner.
                auto glow = Material::Make(ShaderKind::Unlit, "Glow");
                glow->SetColor(Opaque(paint));
                landmark->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(glow));
            }
            ++corner;
        }
    int slot = 0;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;  // the near and far sides run along X
        // Even sides lie on the negative side of the centre, odd ones on the positive: 0 and 1 are
        // near and far, 2 and 3 west and east.
        const float across = (side % 2 == 0 ? -1.0f : 1.0f) * T::kRingOffset;
        for (float along : T::kRingSlots) {
            // The slot number runs on through all four sides, 0 to 15, so the three kinds keep
            // rotating across the corners.
            const PropKind kind = theme.smallProps[static_cast<size_t>((slot + index) % 3)];
            const glm::vec3 at = center + (alongX ? glm::vec3(along, 0.0f, across) : glm::vec3(across, 0.0f, along));
            // Props that lie along a side have their long axis on Z, so the sides along X need the
            // quarter turn.
            const float yaw = LiesAlongSide(kind) ? (alongX ? 90.0f : 0.0f) : 47.0f * slot;
            builder.Prop(kind, props, at, yaw, Opaque(theme.smallPaint), 1.0f);
            ++slot;
        }
    }
    // Stays null in a dry world; the null then selects the name and the plain paint below. When
    // set, the four patches share the one material.
    MaterialPtr flood;
    if (theme.floodedFloors) {
        flood = Material::Make(ShaderKind::Water, "Flood");
        flood->SetColor(MaterialProperty::WaterSurfaceColor, theme.water);
        flood->SetColor(MaterialProperty::WaterDepthColor, theme.waterDepth);
    }
    // Same centres as the spawn areas, with each patch 1 m short of the area's edge on every side.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            GameObject* floor = builder.Patch(props, flood ? "Flood" : "Floor", center + glm::vec3(x, 0.0f, z) * T::kAreaOffset,
                                              {T::kAreaSide - 2.0f, T::kAreaSide - 2.0f}, Opaque(theme.floorPatch), 0.01f);
            if (flood) floor->GetComponent<MeshRenderer>()->SetSharedMaterial(flood);
        }
}

}  // namespace

// Out-of-range row counts are clamped, so there is at least one row. Two rows end at z = 216 + 55
// = 271, which puts the boss at 311 and the border at 351. RowZ needs no other member, so it can
// be used here.
ThemedWorldLayout::ThemedWorldLayout(int rowCount) : rows(std::clamp(rowCount, 1, 8)) {
    const float lastRowFarEdge = RowZ(rows - 1) + T::kSectionHalf;
    bossPosition = {0.0f, 0.0f, lastRowFarEdge + T::kBossPlazaGap};
    maxZ = bossPosition.z + T::kBossPlazaToBorder;
}

// Section 3 is odd and in row 1, so it lies at x = 66, z = 216.
glm::vec3 ThemedWorldLayout::SectionCenter(int index) const {
    const float x = index % 2 == 0 ? -T::kSectionX : T::kSectionX;
    return {x, 0.0f, RowZ(index / 2)};
}

void BuildThemedSection(LevelBuilder& builder, GameCells& cells, Transform& level, const WorldTheme& theme,
                        const ThemedWorldLayout& layout, int index) {
    const glm::vec3 center = layout.SectionCenter(index);
    // The names repeat when a world has more sections than names, and an empty entry falls back to
    // a general one.
    const char* displayName = theme.sectionNames[static_cast<size_t>(index) % theme.sectionNames.size()];
    if (!displayName) displayName = "Outskirts";
    GameObject* section = GameObject::Create("Section " + std::to_string(index + 1) + " " + displayName, &level);
    section->transform.SetPosition(center);
    // Before the spawn areas: it must wake before they spawn.
    if (index / 2 == layout.rows - 1) {
        // Only in the last row: with two rows these are sections 2 and 3.
        section->AddComponent<SetLevelSectionCharacterMat>()->zombieVariation =
            ZombieTemplatePath(theme.wardrobe, theme.highestZombieLevel);
    }
    GameObject* container = GameObject::Create("Character Container", &section->transform);
    Transform& props = GameObject::Create("Props", &section->transform)->transform;
    auto* culling = section->AddComponent<LevelSection>();
    culling->characterContainer = container;
    culling->xDistanceToProcess = T::kSectionActiveHalf;
    culling->yDistanceToProcess = T::kSectionActiveHalf;
    culling->displayName = displayName;
    // Areas count along Z first, so 1 and 3 are the two farther from the hub; these are the ones
    // ZombieLevelOf makes tougher.
    int area = 0;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            SpawnArea(cells, section->transform, *container, theme, index, area, center + glm::vec3(x, 0.0f, z) * T::kAreaOffset);
            ++area;
        }
    Decorate(builder, props, theme, center, index);
    // Stays on the section's middle line, in the 12 m lane between the areas, whose inner edges
    // lie 22 - 16 = 6 m from it.
    GameObject::Create(kStandSpotName, &section->transform)
        ->transform.SetPosition(center + glm::vec3(0.0f, 0.0f, T::kStandSpotOffsetZ));
    if (index == 0) BuildFuelDepot(&props, glm::vec3(0.0f), cells);  // at the lanes' crossing
}

}  // namespace korvex
