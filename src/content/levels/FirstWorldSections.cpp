/*
 * Builds the level's sections and places the props that make each one look like its part of the
 * world. BuildSection creates the section object, its character container, its props group and one
 * spawner per area; the Decorate function for that section then fills the props group it handed
 * back. The spawners and the section's culling share the one container, so what is spawned belongs
 * to the section that culls it. Layout is fixed: positions, turns and colors come from constants
 * and loop indices, so each build gives the same result.
 */
#include <string>

#include "content/GameCells.h"
#include "content/levels/FirstWorldParts.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPalette.h"
#include "content/levels/NavigationUpkeepContent.h"
#include "content/vehicles/FuelContent.h"
#include "content/zombies/ZombieTemplates.h"
#include "levels/LevelSection.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "zombies/SpawnZombies.h"

namespace korvex {

namespace {

using namespace LevelPalette;
using LevelTuning::SpawnAreaLayout;

constexpr float kSpawnBoxHeight = 3.0f;

// The paint lookups wrap around their tables, so callers can pass an offset such as i + 3 without
// knowing how many paints there are. The reference points into the palette table and stays valid
// after the call.
const glm::vec4& CarPaint(int i) { return kCarPaints[static_cast<size_t>(i) % std::size(kCarPaints)]; }
const glm::vec4& WallPaint(int i) { return kWallPaints[static_cast<size_t>(i) % std::size(kWallPaints)]; }
const glm::vec4& BuildingPaint(int i) {
    return kBuildingPaints[static_cast<size_t>(i) % std::size(kBuildingPaints)];
}
// Palette colors used here have no alpha, while props and patches take four components.
glm::vec4 Opaque(const glm::vec3& rgb) { return glm::vec4(rgb, 1.0f); }

// Makes one spawner with a box that marks out its area. The wardrobe comes from the section and
// the zombie level from the area, so areas of one section can differ in level but not in dress.
void SpawnArea(GameCells& cells, Transform& section, GameObject& container, int index,
               const SpawnAreaLayout& layout, ZombieWardrobe wardrobe) {
    GameObject* area = GameObject::Create("Spawn Area " + std::to_string(index), &section);
    area->transform.SetPosition(layout.center);
    auto* box = area->AddComponent<BoxCollider>();
    // The layout's size is two-dimensional: its y is the depth along Z, not a height.
    box->SetSize({layout.size.x, kSpawnBoxHeight, layout.size.y});
    box->SetTrigger(true);
    box->SetEnabled(false);  // only its bounds are read
    auto* spawner = area->AddComponent<SpawnZombies>();
    spawner->zombie = ZombieTemplatePath(wardrobe, layout.zombieLevel);
    spawner->boxColl = box;
    spawner->populationDensity = layout.density;
    // Shared by all areas of the section, and the same object the section's culling works on.
    spawner->zombieContainer = &container;
    // These are addresses, not copies, so the cells must outlive the spawner. Spawners in all
    // sections point at the same cells, which makes the zombie total one value for the whole
    // level.
    spawner->spawnDoubleZombie = &cells.spawnDoubleZombie;
    spawner->spawnFatZombie = &cells.spawnFatZombie;
    spawner->spawnChargerZombie = &cells.spawnChargerZombie;
    spawner->halfBlackHalfWhite = &cells.halfBlackHalfWhite;
    spawner->currentLevel = &cells.currentLevel;
    spawner->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
}

// The section's border as four thin triggers: a zombie that wanders in across it, or a bill that
// lands on it, joins the section's container, so it is culled with the section it now stands in.
}  // namespace

// `props` is an output: whatever the caller had in it is replaced. An empty `areas` gives a
// section with no spawners.
GameObject* BuildSection(GameCells& cells, Transform& level, const char* name, const char* displayName,
                         const glm::vec3& center, std::span<const SpawnAreaLayout> areas, ZombieWardrobe wardrobe,
                         Transform*& props) {
    GameObject* section = GameObject::Create(name, &level);
    // Placed before it has children, so that moving it cannot carry them along.
    section->transform.SetPosition(center);
    GameObject* container = GameObject::Create("Character Container", &section->transform);
    props = &GameObject::Create("Props", &section->transform)->transform;
    AddSectionNavSurface(section->transform);
    auto* culling = section->AddComponent<LevelSection>();
    culling->characterContainer = container;
    culling->xDistanceToProcess = LevelTuning::kSectionActiveHalfX;
    // The field is named for y but takes the half size along Z, the ground's other axis.
    culling->yDistanceToProcess = LevelTuning::kSectionActiveHalfZ;
    culling->displayName = displayName;
    int index = 1;
    // Numbering starts at 1, so the first child is "Spawn Area 1".
    for (const SpawnAreaLayout& layout : areas) SpawnArea(cells, section->transform, *container, index++, layout, wardrobe);
    return section;
}

// Positions here and in the other Decorate functions are written in level coordinates, not as
// offsets from the section's center.
void DecorateFarm(LevelBuilder& builder, Transform& props) {
    builder.Patch(props, "Field", {-96.0f, 0.0f, 82.0f}, {34.0f, 20.0f}, Opaque(kFieldGreen), 0.01f);
    builder.Patch(props, "Paddock", {-54.0f, 0.0f, 72.0f}, {28.0f, 28.0f}, Opaque(kDirt), 0.01f);
    builder.Patch(props, "Meadow", {-96.0f, 0.0f, 112.0f}, {26.0f, 26.0f}, Opaque(kFieldGreen * 0.9f), 0.01f);
    builder.Prop(PropKind::Barn, props, {-96.0f, 0.0f, 56.0f}, 180.0f);
    builder.Prop(PropKind::Silo, props, {-82.0f, 0.0f, 50.0f});
    // Paddock fence around the first crowd, open toward the main road, with a gate-wide gap in its
    // south side facing the hub: the first drive out of the hub meets that side first.
    const glm::vec4 wood = Opaque(kWood);
    // The fence follows the edge of the Paddock patch, x -68 to -40 and z 58 to 86. The south side
    // leaves x -58 to -50 open, an 8 unit gap centered on the patch. The west side stops at z 74,
    // leaving 12 units open, and the east side has no fence. Move the patch and these lines
    // together.
    builder.FenceLine(props, {-68.0f, 0.0f, 58.0f}, {-58.0f, 0.0f, 58.0f}, wood);
    builder.FenceLine(props, {-50.0f, 0.0f, 58.0f}, {-40.0f, 0.0f, 58.0f}, wood);
    builder.FenceLine(props, {-68.0f, 0.0f, 86.0f}, {-44.0f, 0.0f, 86.0f}, wood);
    builder.FenceLine(props, {-68.0f, 0.0f, 58.0f}, {-68.0f, 0.0f, 74.0f}, wood);
    // Rows of three: bale 6 has column 0 and row 2, so it stands alone at x -80, z 100.8. Odd
    // bales are turned a quarter.
    for (int i = 0; i < 7; ++i)
        builder.Prop(PropKind::HayBale, props, {-80.0f + 2.2f * (i % 3), 0.0f, 96.0f + 2.4f * (i / 3)},
                     90.0f * (i % 2));
    for (int i = 0; i < 6; ++i)
        builder.Prop(PropKind::HayBale, props, {-112.0f, 0.0f, 66.0f + 3.0f * i}, 0.0f);
    // An orchard line either side of the north crowd.
    for (int i = 0; i < 6; ++i) {
        // Trees 0 and 3 get the autumn color. Binding the temporary to a const reference keeps it
        // alive for the whole loop body, so both rows can use it.
        const glm::vec4& crown = i % 3 == 0 ? Opaque(kLeafAutumn) : Opaque(kLeaf);
        builder.Prop(PropKind::Oak, props, {-54.0f + 6.0f * i, 0.0f, 136.0f}, 30.0f * i, crown,
                     0.9f + 0.05f * (i % 3));
        // This row stands 24 units south of the other and 2 units east, so the trees do not line
        // up exactly.
        builder.Prop(PropKind::Oak, props, {-52.0f + 6.0f * i, 0.0f, 112.0f}, 50.0f * i, crown, 0.85f);
    }
    for (int i = 0; i < 5; ++i)
        builder.Prop(PropKind::Pine, props, {-118.0f, 0.0f, 96.0f + 9.0f * i}, 20.0f * i);
    builder.Prop(PropKind::WreckedVan, props, {-28.0f, 0.0f, 100.0f}, 70.0f, CarPaint(4));
    builder.Prop(PropKind::WreckedCar, props, {-86.0f, 0.0f, 132.0f}, 160.0f, CarPaint(0));
    builder.Prop(PropKind::Rock, props, {-24.0f, 0.0f, 60.0f}, 20.0f, Opaque(kRock));
    builder.Prop(PropKind::Rock, props, {-116.0f, 0.0f, 134.0f}, 75.0f, Opaque(kRock), 1.3f);
    // Runs west from x -30 to -95, with z switching between 44 and 47.
    for (int i = 0; i < 6; ++i)
        builder.Prop(PropKind::Bush, props, {-30.0f - 13.0f * i, 0.0f, 44.0f + 3.0f * (i % 2)});
}

void DecorateSuburb(LevelBuilder& builder, Transform& props) {
    builder.Patch(props, "Pavement", {66.0f, 0.0f, 86.0f}, {112.0f, 20.0f}, Opaque(kPavement), 0.01f);
    // Maple Street: houses facing the street from both sides, picket fences before them.
    const glm::vec4 picket = Opaque(kWoodPale);
    // Each fence leaves a 2 unit opening in front of its house: the house at x 36 has panels from
    // 31 to 35 and from 37 to 41. Houses are 14 apart, so the next fence starts at 45. The half
    // turn makes this north row face the street.
    for (int i = 0; i < 5; ++i) {
        const float x = 36.0f + 14.0f * i;
        builder.Prop(PropKind::House, props, {x, 0.0f, 106.0f}, 180.0f, WallPaint(i));
        builder.FenceLine(props, {x - 5.0f, 0.0f, 100.0f}, {x - 1.0f, 0.0f, 100.0f}, picket);
        builder.FenceLine(props, {x + 1.0f, 0.0f, 100.0f}, {x + 5.0f, 0.0f, 100.0f}, picket);
        builder.Prop(PropKind::Oak, props, {x + 7.0f, 0.0f, 110.0f}, 40.0f * i,
                     Opaque(i % 2 ? kLeafAutumn : kLeaf));
    }
    // The south row starts 6 units further west and has one house fewer, ending at x 72, which
    // leaves room for the backyard patch from x 82. Paints are shifted by two, so the first house
    // takes the third wall paint.
    for (int i = 0; i < 4; ++i) {
        const float x = 30.0f + 14.0f * i;
        builder.Prop(PropKind::House, props, {x, 0.0f, 66.0f}, 0.0f, WallPaint(i + 2));
        builder.FenceLine(props, {x - 5.0f, 0.0f, 72.0f}, {x - 1.0f, 0.0f, 72.0f}, picket);
        builder.FenceLine(props, {x + 1.0f, 0.0f, 72.0f}, {x + 5.0f, 0.0f, 72.0f}, picket);
    }
    // Cars abandoned at the kerbs and one across the street's end.
    const float kerbs[] = {76.0f, 96.0f};
    // The kerbs are the two long edges of the Pavement patch, z 76 and 96. Cars switch sides: car
    // 0 is at x 34 on the south kerb turned 84 degrees, car 1 at x 50 on the north kerb turned 98.
    for (int i = 0; i < 6; ++i)
        builder.Prop(PropKind::WreckedCar, props, {34.0f + 16.0f * i, 0.0f, kerbs[i % 2]},
                     90.0f + (i % 2 ? 8.0f : -6.0f), CarPaint(i));
    builder.Prop(PropKind::WreckedVan, props, {116.0f, 0.0f, 88.0f}, 10.0f, CarPaint(1));
    // z 97.5 lies between the pavement's edge at 96 and the picket fences at 100.
    for (int i = 0; i < 4; ++i)
        builder.Prop(PropKind::LampPost, props, {28.0f + 26.0f * i, 0.0f, 97.5f}, 90.0f);
    for (int i = 0; i < 3; ++i)
        builder.Prop(PropKind::TrafficCone, props, {82.0f + 1.4f * i, 0.0f, 82.0f + 0.8f * i});
    // Backyards.
    builder.Patch(props, "Backyard", {96.0f, 0.0f, 56.0f}, {28.0f, 26.0f}, Opaque(kDirt * 1.1f), 0.012f);
    for (int i = 0; i < 4; ++i)
        builder.Prop(PropKind::Pine, props, {112.0f, 0.0f, 42.0f + 8.0f * i}, 15.0f * i);
    builder.FenceLine(props, {84.0f, 0.0f, 40.0f}, {110.0f, 0.0f, 40.0f}, Opaque(kWood));
    builder.Prop(PropKind::Barrel, props, {80.0f, 0.0f, 50.0f}, 0.0f, Opaque(kBarrelBlue));
    builder.Prop(PropKind::Barrel, props, {80.8f, 0.0f, 51.1f}, 0.0f, Opaque(kBarrelRed));
    for (int i = 0; i < 5; ++i)
        builder.Prop(PropKind::Bush, props, {24.0f + 5.0f * i, 0.0f, 134.0f - 2.0f * (i % 2)});
}

// Takes the cells, unlike the other Decorate functions, because the fuel depot needs them.
void DecorateGasStation(LevelBuilder& builder, GameCells& cells, Transform& props) {
    builder.Patch(props, "Forecourt", {-56.0f, 0.0f, 212.0f}, {40.0f, 36.0f}, Opaque(kPavement), 0.01f);
    builder.Patch(props, "Parking Lot", {-98.0f, 0.0f, 240.0f}, {30.0f, 32.0f}, Opaque(kAsphalt * 1.3f),
                  0.012f);
    builder.Prop(PropKind::Canopy, props, {-56.0f, 0.0f, 221.0f});
    // The pumps stand 4 units either side of the canopy's center.
    builder.Prop(PropKind::FuelPump, props, {-60.0f, 0.0f, 221.0f});
    builder.Prop(PropKind::FuelPump, props, {-52.0f, 0.0f, 221.0f});
    // The pumps still work: the depot refuels the vehicle under the canopy.
    GameObject* depot = GameObject::Create("Fuel Depot", &props);
    // Same point as the canopy; if the canopy moves, the depot and both pumps must move with it.
    depot->transform.SetPosition({-56.0f, 0.0f, 221.0f});
    AddFuelDepot(*depot, cells);
    builder.Prop(PropKind::Building, props, {-84.0f, 0.0f, 200.0f}, 90.0f, BuildingPaint(0));
    for (int i = 0; i < 8; ++i) {
        // Two rows of four. As a row has an even count, colors line up between rows: barrels 0 and
        // 4 are both red. The reference keeps the temporary color alive until the end of the
        // iteration.
        const glm::vec4& paint = Opaque(i % 2 ? kBarrelBlue : kBarrelRed);
        builder.Prop(PropKind::Barrel, props, {-76.0f + 0.95f * (i % 4), 0.0f, 184.0f + 1.0f * (i / 4)}, 0.0f,
                     paint);
    }
    // The parking lot's wrecks stand around its edge.
    for (int i = 0; i < 5; ++i) {
        // The Parking Lot patch spans x -113 to -83, so both lines of wrecks stand 1 unit outside
        // it. The turn grows with the index, by 4 degrees here and 5 the other way opposite, so
        // the cars are not quite parallel.
        builder.Prop(PropKind::WreckedCar, props, {-114.0f, 0.0f, 226.0f + 6.5f * i}, 4.0f * i,
                     CarPaint(i + 2));
        builder.Prop(PropKind::WreckedCar, props, {-82.0f, 0.0f, 228.0f + 6.0f * i}, 180.0f - 5.0f * i,
                     CarPaint(i + 3));
    }
    builder.Prop(PropKind::WreckedVan, props, {-40.0f, 0.0f, 232.0f}, 35.0f, CarPaint(2));
    // Closely spaced along Z, from 176 to 186.2, and turned to form one line.
    for (int i = 0; i < 4; ++i)
        builder.Prop(PropKind::Barricade, props, {-30.0f, 0.0f, 176.0f + 3.4f * i}, 90.0f);
    for (int i = 0; i < 6; ++i) builder.Prop(PropKind::TrafficCone, props, {-70.0f + 2.0f * i, 0.0f, 212.0f});
    for (int i = 0; i < 6; ++i)
        builder.Prop(PropKind::Pine, props, {-118.0f + 9.0f * i, 0.0f, 270.0f}, 25.0f * i);
    for (int i = 0; i < 3; ++i)
        builder.Prop(PropKind::LampPost, props, {-20.0f, 0.0f, 190.0f + 20.0f * i}, 180.0f);
    builder.Prop(PropKind::Rock, props, {-118.0f, 0.0f, 170.0f}, 40.0f, Opaque(kRock), 1.4f);
}

void DecorateDowntown(LevelBuilder& builder, Transform& props) {
    // Covers x 46 to 86 and z 196 to 236; the police line, lamps and trees below are placed by
    // these edges.
    builder.Patch(props, "Plaza", {66.0f, 0.0f, 216.0f}, {40.0f, 40.0f}, Opaque(kPavement * 1.05f), 0.01f);
    builder.Prop(PropKind::Building, props, {30.0f, 0.0f, 190.0f}, 90.0f, BuildingPaint(1));
    builder.Prop(PropKind::TallBuilding, props, {30.0f, 0.0f, 236.0f}, 90.0f, BuildingPaint(2));
    builder.Prop(PropKind::Building, props, {66.0f, 0.0f, 184.0f}, 180.0f, BuildingPaint(3));
    builder.Prop(PropKind::TallBuilding, props, {66.0f, 0.0f, 247.0f}, 0.0f, BuildingPaint(0));
    builder.Prop(PropKind::Building, props, {92.0f, 0.0f, 180.0f}, 270.0f, BuildingPaint(2));
    builder.Prop(PropKind::TallBuilding, props, {92.0f, 0.0f, 242.0f}, 270.0f, BuildingPaint(1));
    builder.Prop(PropKind::Building, props, {119.0f, 0.0f, 240.0f}, 270.0f, BuildingPaint(3));
    // The alley: dumpsters along both walls.
    for (int i = 0; i < 4; ++i) {
        // The two lines face opposite ways, 14.5 units apart, and the second is shifted 4 units
        // along Z, so dumpsters are staggered: 188 against 192, 197 against 201.
        builder.Prop(PropKind::Dumpster, props, {99.0f, 0.0f, 188.0f + 9.0f * i}, 90.0f);
        builder.Prop(PropKind::Dumpster, props, {113.5f, 0.0f, 192.0f + 9.0f * i}, 270.0f);
    }
    // A police line of barricades and wrecks blocking the plaza's west side.
    for (int i = 0; i < 3; ++i)
        builder.Prop(PropKind::Barricade, props, {46.0f, 0.0f, 200.0f + 5.0f * i}, 90.0f + 8.0f * i);
    // Stands on the same x as the barricades, the plaza's west edge. The last barricade is at z
    // 210, so about 16 units lie between the two centers.
    builder.Prop(PropKind::WreckedCar, props, {46.0f, 0.0f, 226.0f}, 15.0f, CarPaint(1));
    builder.Prop(PropKind::WreckedVan, props, {84.0f, 0.0f, 230.0f}, 100.0f, CarPaint(4));
    builder.Prop(PropKind::WreckedCar, props, {20.0f, 0.0f, 210.0f}, 80.0f, CarPaint(5));
    // Lamps and oaks each stand 2 units inside the plaza, along its south and north edges.
    for (int i = 0; i < 4; ++i) {
        builder.Prop(PropKind::LampPost, props, {50.0f + 10.0f * i, 0.0f, 198.0f}, 90.0f);
        builder.Prop(PropKind::Oak, props, {52.0f + 10.0f * i, 0.0f, 234.0f}, 30.0f * i, Opaque(kLeaf), 0.8f);
    }
    for (int i = 0; i < 5; ++i) builder.Prop(PropKind::TrafficCone, props, {24.0f + 1.5f * i, 0.0f, 166.0f});
    for (int i = 0; i < 4; ++i)
        builder.Prop(PropKind::Barrel, props, {20.0f + 1.0f * i, 0.0f, 252.0f}, 0.0f, Opaque(kBarrelRed));
}

}  // namespace korvex
