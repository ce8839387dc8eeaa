/*
 * Builds the first world as one tree of objects under a single root, and registers that recipe so
 * the level can be instantiated by path. One LevelBuilder passes through the frame (ground, roads,
 * border, scenery) and then the four sections, gathering walkable geometry as it places things.
 * Survivor spots, smashables and the boss position follow once the sections exist. The navigation
 * component is added first but filled last, when the builder has nothing more to gather, and the
 * vehicle routes are then made from the same geometry and settings.
 */
#include "content/levels/FirstWorldLevel.h"

#include <cmath>

#include "content/GameCells.h"
#include "content/hub/HubContent.h"
#include "content/levels/FirstWorldParts.h"
#include "content/levels/GroundDetail.h"
#include "content/levels/LevelEnvironmentContent.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPalette.h"
#include "content/levels/LevelTuning.h"
#include "content/levels/NavigationUpkeepContent.h"
#include "content/levels/SmashableProps.h"
#include "content/survivors/SurvivorContent.h"
#include "levels/LevelSpawner.h"
#include "levels/NavMeshBakeOnAwake.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

namespace {

using namespace LevelPalette;
namespace T = LevelTuning;

constexpr float kGroundThickness = 1.0f;
constexpr float kBorderWallHeight = 3.0f;
// Grows outward from the level bounds, so a thicker wall takes no room from the play area.
constexpr float kBorderWallThickness = 1.0f;
constexpr int kOuterTrees = 90;

void BuildGround(LevelBuilder& builder, Transform& level) {
    // The margin counts twice because it is added on both sides; the visible ground therefore runs
    // past the border fence.
    const float width = T::kMaxX - T::kMinX + 2.0f * T::kOuterMargin;
    const float depth = T::kMaxZ - T::kMinZ + 2.0f * T::kOuterMargin;
    const glm::vec3 center{(T::kMinX + T::kMaxX) * 0.5f, 0.0f, (T::kMinZ + T::kMaxZ) * 0.5f};
    GameObject* ground = builder.Patch(level, "Ground", center, {width, depth}, kGrass, 0.0f);
    ground->SetTag("Ground");
    // The collider is a slab under the visible plane: its top is the ground.
    auto* slab = ground->AddComponent<BoxCollider>();
    // The 1 by 1 footprint is local to the ground object, so it covers the ground through that
    // object's scale. With a thickness of 1 the center sits at -0.5 and the slab spans y -1 to 0.
    slab->SetSize({1.0f, kGroundThickness, 1.0f});
    slab->SetCenter({0.0f, -kGroundThickness * 0.5f, 0.0f});
    // Walkable ground stops at the level bounds, without the outer margin that the visible ground
    // has.
    builder.WalkableGround(T::kMinX, T::kMinZ, T::kMaxX, T::kMaxZ);
}

// Lays segments by their centers, starting half a segment in, for as long as a center lies before
// `toZ`. The end is thus met only to within half a segment: with a length of 10, a run from 0 to
// 24 gets centers 5 and 15 and stops at 20, while a run to 26 also gets 25 and reaches 30. An
// empty range places nothing. The segment length must be above zero or the loop would not end.
void RoadAlongZ(LevelBuilder& builder, Transform& roads, float x, float fromZ, float toZ) {
    for (float z = fromZ + T::kSegmentLength * 0.5f; z < toZ; z += T::kSegmentLength)
        builder.Prop(PropKind::RoadSegment, roads, {x, 0.0f, z});
}

// Same stepping as RoadAlongZ; the 90 degree turn is needed because an unturned segment lies along
// Z.
void RoadAlongX(LevelBuilder& builder, Transform& roads, float z, float fromX, float toX) {
    for (float x = fromX + T::kSegmentLength * 0.5f; x < toX; x += T::kSegmentLength)
        builder.Prop(PropKind::RoadSegment, roads, {x, 0.0f, z}, 90.0f);
}

void BuildRoads(LevelBuilder& builder, Transform& level) {
    Transform& roads = GameObject::Create("Roads", &level)->transform;
    const float crossNear = T::kCrossRoadZ - T::kRoadHalfWidth;
    const float crossFar = T::kCrossRoadZ + T::kRoadHalfWidth;
    // The main road is laid in two runs that leave out the crossing's width, so the intersection
    // piece has that square to itself. The side roads likewise start at the main road's edge, not
    // at its center line.
    RoadAlongZ(builder, roads, 0.0f, T::kMainRoadStartZ, crossNear);
    builder.Prop(PropKind::Intersection, roads, {0.0f, 0.0f, T::kCrossRoadZ});
    RoadAlongZ(builder, roads, 0.0f, crossFar, T::kMainRoadEndZ);
    RoadAlongX(builder, roads, T::kCrossRoadZ, T::kRoadHalfWidth, T::kMaxX);
    RoadAlongX(builder, roads, T::kCrossRoadZ, -T::kMaxX + 4.0f, -T::kRoadHalfWidth);
    // Maple Street and the downtown avenue branch east off the main road.
    RoadAlongX(builder, roads, T::kSuburbCenter.z, T::kRoadHalfWidth, T::kMaxX);
    RoadAlongX(builder, roads, T::kDowntownCenter.z, T::kRoadHalfWidth, T::kMaxX);
    // A dirt track west to the farm and the gas station.
    builder.Patch(roads, "Farm Track", {-30.0f, 0.0f, T::kFarmCenter.z}, {48.0f, 7.0f},
                  glm::vec4(kDirt, 1.0f), 0.02f);
    // Spans x -46 to -6, so its west end runs 10 units onto the gas station's forecourt, which
    // reaches east to x -36.
    builder.Patch(roads, "Station Drive", {-26.0f, 0.0f, 206.0f}, {40.0f, 10.0f},
                  glm::vec4(kAsphalt * 1.2f, 1.0f), 0.02f);
}

void BuildBorder(LevelBuilder& builder, Transform& level) {
    Transform& border = GameObject::Create("Border", &level)->transform;
    const glm::vec4 wood{kWood, 1.0f};
    const glm::vec3 sw{T::kMinX, 0.0f, T::kMinZ}, se{T::kMaxX, 0.0f, T::kMinZ};
    const glm::vec3 nw{T::kMinX, 0.0f, T::kMaxZ}, ne{T::kMaxX, 0.0f, T::kMaxZ};
    // The panels are looked at; four long walls behind them hold the vehicle and the crowd in.
    builder.FenceLine(border, sw, se, wood, false);
    builder.FenceLine(border, se, ne, wood, false);
    builder.FenceLine(border, ne, nw, wood, false);
    builder.FenceLine(border, nw, sw, wood, false);
    const float width = T::kMaxX - T::kMinX, depth = T::kMaxZ - T::kMinZ;
    const float midX = (T::kMinX + T::kMaxX) * 0.5f, midZ = (T::kMinZ + T::kMaxZ) * 0.5f;
    const float y = kBorderWallHeight * 0.5f, t = kBorderWallThickness;
    // Each wall is centered half a thickness outside the bounds, which puts its inner face exactly
    // on them. The south and north walls are two thicknesses longer, so they cover the ends of the
    // west and east walls and leave no open corners.
    builder.Wall(border, "South Wall", {midX, y, T::kMinZ - t * 0.5f}, {width + 2 * t, kBorderWallHeight, t});
    builder.Wall(border, "North Wall", {midX, y, T::kMaxZ + t * 0.5f}, {width + 2 * t, kBorderWallHeight, t});
    builder.Wall(border, "West Wall", {T::kMinX - t * 0.5f, y, midZ}, {t, kBorderWallHeight, depth});
    builder.Wall(border, "East Wall", {T::kMaxX + t * 0.5f, y, midZ}, {t, kBorderWallHeight, depth});
}

// Woods beyond the fence on a golden-angle spiral: spread evenly, the same every run.
void BuildScenery(LevelBuilder& builder, Transform& level) {
    Transform& scenery = GameObject::Create("Scenery", &level)->transform;
    constexpr float kGoldenAngle = 2.39996323f;
    const glm::vec2 center{(T::kMinX + T::kMaxX) * 0.5f, (T::kMinZ + T::kMaxZ) * 0.5f};
    const glm::vec2 half{(T::kMaxX - T::kMinX) * 0.5f + 6.0f, (T::kMaxZ - T::kMinZ) * 0.5f + 6.0f};
    for (int i = 0; i < kOuterTrees; ++i) {
        const float angle = i * kGoldenAngle;
        // The fraction of i * 0.618 varies the distance without a random generator: tree 3 gives
        // 1.854, fraction 0.854, reach about 1.43.
        const float reach = 1.0f + 0.5f * std::fmod(i * 0.618f, 1.0f);  // 1..1.5 times the half-size
        const glm::vec2 at = center + glm::vec2(std::cos(angle) * half.x, std::sin(angle) * half.y) * reach;
        const PropKind kind = i % 3 == 0 ? PropKind::Oak : PropKind::Pine;
        // Turn and size come from the index as well: tree 3 is turned 111 degrees and scaled 1 +
        // 0.4 * 0.11, about 1.04.
        GameObject* tree = builder.Prop(kind, scenery, {at.x, 0.0f, at.y}, 37.0f * i, glm::vec4(kLeaf, 1.0f),
                                        1.0f + 0.4f * std::fmod(i * 0.37f, 1.0f));
        (void)tree;
    }
}

// Returns null after logging when the hub template is not registered, and the rest of the level is
// still built; callers must allow for a level with no hub.
GameObject* BuildHub(Transform& level) {
    TemplateRegistry& templates = Engine::Get().Templates();
    if (!templates.Exists(HubTemplates::kHub)) {
        Log::Write(std::string("First world: hub template \"") + HubTemplates::kHub +
                   "\" is not registered; no hub");
        return nullptr;
    }
    return templates.Instantiate(HubTemplates::kHub, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &level);
}

}  // namespace

// Uses the spawner's own folder constant, so the registered key follows if that folder changes.
std::string FirstWorldLevelPath() { return std::string(LevelSpawner::kLevelFolder) + T::kFirstWorldName; }

// Stores only the recipe; no object is created until the template is instantiated.
void InstallFirstWorldLevel() {
    Engine::Get().Templates().Register(FirstWorldLevelPath(), &BuildFirstWorldLevel);
}

GameObject* BuildFirstWorldLevel(Transform* parent) {
    GameCells& cells = GameCells::Get();
    // Declared before the builder that is made from it, so it is also destroyed after it.
    const PropCatalogue props;
    LevelBuilder builder(props);
    GameObject* root = GameObject::Create(T::kFirstWorldName, parent);
    // First on the root, so the surface is built before anything else of the level wakes.
    auto* navigation = root->AddComponent<NavMeshBakeOnAwake>();
    Transform& level = root->transform;

    BuildGround(builder, level);
    BuildRoads(builder, level);
    BuildBorder(builder, level);
    BuildScenery(builder, level);
    const GameObject* hub = BuildHub(level);

    // BuildSection sets this pointer through its last parameter, so the section must be built
    // before it is decorated.
    Transform* farm = nullptr;
    BuildSection(cells, level, "Section 1 Farm", "Farm", T::kFarmCenter, T::kFarmAreas,
                 ZombieWardrobe::Farm, farm);
    DecorateFarm(builder, *farm);
    LayFarmGroundDetail(*farm);
    Transform* suburb = nullptr;
    BuildSection(cells, level, "Section 2 Maple Street", "Maple Street", T::kSuburbCenter, T::kSuburbAreas,
                 ZombieWardrobe::Suburb, suburb);
    DecorateSuburb(builder, *suburb);
    LaySuburbGroundDetail(*suburb);
    Transform* station = nullptr;
    BuildSection(cells, level, "Section 3 Gas Station", "Gas Station", T::kGasStationCenter,
                 T::kGasStationAreas, ZombieWardrobe::GasStation, station);
    DecorateGasStation(builder, cells, *station);
    LayGasStationGroundDetail(*station);
    Transform* downtown = nullptr;
    BuildSection(cells, level, "Section 4 Downtown", "Downtown", T::kDowntownCenter, T::kDowntownAreas,
                 ZombieWardrobe::Downtown, downtown);
    DecorateDowntown(builder, *downtown);
    LayDowntownGroundDetail(*downtown);

    // Under the sections, so each stand is culled and lit with the section it stands in.
    Transform* sectionProps[] = {farm, suburb, station, downtown};
    // Spots are dealt to the sections in turn: 0 and 4 go to the farm, 1 and 5 to the suburb. The
    // order of kSurvivorStandSpots therefore decides the owning section, and inserting a spot
    // shifts all those after it.
    for (size_t i = 0; i < std::size(T::kSurvivorStandSpots); ++i)
        GameObject::Create(kSurvivorStandSpotName, sectionProps[i % std::size(sectionProps)])
            ->transform.SetPosition(T::kSurvivorStandSpots[i]);

    Transform& smashables = GameObject::Create("Smashables", &level)->transform;
    const MaterialPtr paint = SmashablePaint();
    // The table's kind is cast unchecked, so its values must stay in step with SmashableKind. The
    // one paint material is handed to every prop.
    for (const T::SmashableLayout& prop : T::kSmashables)
        SmashableProp(smashables, static_cast<SmashableKind>(prop.kind), prop.position, prop.yawDegrees, paint);

    GameObject::Create("Boss Pos", &level)->transform.SetPosition(T::kBossPosition);
    AttachLevelEnvironment(builder, *root, cells, 0, WaterArea{T::kLakeCenter, T::kLakeSize});

    // Read after the last call that takes the builder, so nothing placed above is left out of the
    // surface. These fields must be filled before the component wakes, since it bakes then.
    navigation->geometry = builder.Geometry();
    navigation->settings.cellSize = T::kNavCellSize;
    navigation->settings.cellHeight = T::kNavCellHeight;
    navigation->settings.agentRadius = T::kNavAgentRadius;
    navigation->settings.tileSizeCells = T::kNavTileCells;
    navigation->maxAgents = T::kNavMaxAgents;
    // Needs the geometry and settings assigned just above; `hub` may be null here.
    AddVehicleRoutes(*root, navigation->geometry, navigation->settings, hub);
    return root;
}

}  // namespace korvex
