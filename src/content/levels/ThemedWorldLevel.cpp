/*
 * Builds the levels of the worlds after the first as object trees, from a colour theme and a
 * layout that depends on the number of rows. InstallThemedWorldLevels only registers a recipe per
 * world; the tree is made when a recipe runs and calls BuildThemedWorldLevel. That function passes
 * one LevelBuilder through its building steps, and the builder gathers navigation geometry on the
 * way. The geometry is read near the end, to fill the bake component created at the start and then
 * the vehicle's routes, so steps that add solids must come before that.
 */
#include "content/levels/ThemedWorldLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameCells.h"
#include "content/hub/HubContent.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelEnvironmentContent.h"
#include "content/levels/NavigationUpkeepContent.h"
#include "content/levels/ThemedWorldSections.h"
#include "content/levels/ThemedWorldTuning.h"
#include "content/levels/WorldThemes.h"
#include "levels/AutomaticallyChangeMaterials.h"
#include "levels/LevelSpawner.h"
#include "levels/NavMeshBakeOnAwake.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"

namespace korvex {

namespace {

namespace T = ThemedWorldTuning;

constexpr int kFirstThemedWorld = 1;
constexpr int kLastThemedWorld = 9;
constexpr float kGroundThickness = 1.0f;
constexpr float kBorderWallHeight = 3.0f;
constexpr float kBorderWallThickness = 1.0f;

// Replaces the colour's alpha with 1, whatever the theme holds there.
glm::vec4 Opaque(const glm::vec4& color) { return glm::vec4(glm::vec3(color), 1.0f); }

void BuildGround(LevelBuilder& builder, Transform& level, const WorldTheme& theme, const ThemedWorldLayout& layout) {
    // The margin counts twice, once for each side, so the visible ground runs past the border all
    // round.
    const float width = T::kMaxX - T::kMinX + 2.0f * T::kOuterMargin;
    const float depth = layout.maxZ - T::kMinZ + 2.0f * T::kOuterMargin;
    const glm::vec3 center{(T::kMinX + T::kMaxX) * 0.5f, 0.0f, (T::kMinZ + layout.maxZ) * 0.5f};
    GameObject* ground = builder.Patch(level, "Ground", center, {width, depth}, Opaque(theme.ground), 0.0f);
    ground->SetTag("Ground");
    // The collider is a slab under the visible plane: its top is the ground.
    auto* slab = ground->AddComponent<BoxCollider>();
    slab->SetSize({1.0f, kGroundThickness, 1.0f});
    // Lowered by half the thickness: a slab 1 thick spans local y from -1 to 0.
    slab->SetCenter({0.0f, -kGroundThickness * 0.5f, 0.0f});
    // Just the area inside the border is walkable; the outer margin is there to be seen.
    builder.WalkableGround(T::kMinX, T::kMinZ, T::kMaxX, layout.maxZ);
}

/// The main road, the cross roads between rows and the boss plaza, in the world's track colour.
void BuildTracks(LevelBuilder& builder, Transform& level, const WorldTheme& theme, const ThemedWorldLayout& layout) {
    Transform& tracks = GameObject::Create("Tracks", &level)->transform;
    const glm::vec4 track = Opaque(theme.track);
    const float roadLength = layout.bossPosition.z - T::kMainRoadStartZ;
    // The final argument differs for each kind of patch (ground 0, main road 0.02, cross roads
    // 0.025, plaza 0.03), so patches that overlap do not share a value.
    builder.Patch(tracks, "Main Road", {0.0f, 0.0f, T::kMainRoadStartZ + roadLength * 0.5f},
                  {T::kRoadWidth, roadLength}, track, 0.02f);
    // One cross road fewer than rows, each half a step past its row's centre: three rows give two,
    // a single row gives none.
    for (int row = 0; row + 1 < layout.rows; ++row)
        builder.Patch(tracks, "Cross Road", {0.0f, 0.0f, layout.RowZ(row) + T::kRowStep * 0.5f},
                      {T::kMaxX - T::kMinX - 8.0f, T::kRoadWidth}, track, 0.025f);
    const float plaza = 2.0f * T::kBossPlazaRadius;
    builder.Patch(tracks, "Boss Plaza", layout.bossPosition, {plaza, plaza}, track * 0.85f, 0.03f);
}

void BuildBorder(LevelBuilder& builder, Transform& level, const WorldTheme& theme, const ThemedWorldLayout& layout) {
    Transform& border = GameObject::Create("Border", &level)->transform;
    const glm::vec4 paint = Opaque(theme.smallPaint);
    const glm::vec3 sw{T::kMinX, 0.0f, T::kMinZ}, se{T::kMaxX, 0.0f, T::kMinZ};
    const glm::vec3 nw{T::kMinX, 0.0f, layout.maxZ}, ne{T::kMaxX, 0.0f, layout.maxZ};
    // The panels are looked at; four long walls behind them hold the vehicle and the crowd in.
    builder.FenceLine(border, sw, se, paint, false);
    // The corners are taken in turn, so each line starts where the one before it ended and the
    // fence closes at the south-west.
    builder.FenceLine(border, se, ne, paint, false);
    builder.FenceLine(border, ne, nw, paint, false);
    builder.FenceLine(border, nw, sw, paint, false);
    const float width = T::kMaxX - T::kMinX, depth = layout.maxZ - T::kMinZ;
    const float midX = (T::kMinX + T::kMaxX) * 0.5f, midZ = (T::kMinZ + layout.maxZ) * 0.5f;
    const float y = kBorderWallHeight * 0.5f, t = kBorderWallThickness;
    // Each wall is centred half a thickness outside the edge, which puts its inner face on the
    // border. The south and north walls are longer by one thickness at both ends to close the
    // corners.
    builder.Wall(border, "South Wall", {midX, y, T::kMinZ - t * 0.5f}, {width + 2 * t, kBorderWallHeight, t});
    builder.Wall(border, "North Wall", {midX, y, layout.maxZ + t * 0.5f}, {width + 2 * t, kBorderWallHeight, t});
    builder.Wall(border, "West Wall", {T::kMinX - t * 0.5f, y, midZ}, {t, kBorderWallHeight, depth});
    builder.Wall(border, "East Wall", {T::kMaxX + t * 0.5f, y, midZ}, {t, kBorderWallHeight, depth});
}

/// The view beyond the border on a golden-angle spiral, the same every run; the west side only,
/// the water fills the east. One material paints it all.
void BuildScenery(LevelBuilder& builder, Transform& level, const WorldTheme& theme, const ThemedWorldLayout& layout) {
    GameObject* scenery = GameObject::Create("Scenery", &level);
    constexpr float kGoldenAngle = 2.39996323f;
    const glm::vec2 center{(T::kMinX + T::kMaxX) * 0.5f, (T::kMinZ + layout.maxZ) * 0.5f};
    const glm::vec2 half{(T::kMaxX - T::kMinX) * 0.5f + 10.0f, (layout.maxZ - T::kMinZ) * 0.5f + 10.0f};
    for (int i = 0; i < T::kOuterScenery; ++i) {
        const float angle = i * kGoldenAngle;
        // Keeps the fraction of i * 0.618 to vary the distance without random numbers: i = 1 gives
        // 1.278, i = 2 gives 1.106.
        const float reach = 1.0f + 0.45f * std::fmod(i * 0.618f, 1.0f);  // 1..1.45 times the half-size
        glm::vec2 at = center + glm::vec2(std::cos(angle) * half.x, std::sin(angle) * half.y) * reach;
        // Mirrored across x = 0, the line of the main road, rather than dropped, so these props
        // thicken the west side.
        if (at.x > T::kMaxX) at.x = -at.x;  // the water fills the east
        // The spiral follows an ellipse, which cuts inside the corners of the rectangle: at 45
        // degrees and reach 1 a point is only about 0.71 of each half-size out. Such points are
        // skipped, so fewer than kOuterScenery props may appear.
        const bool inside = at.x > T::kMinX - 8.0f && at.x < T::kMaxX + 8.0f && at.y > T::kMinZ - 8.0f &&
                            at.y < layout.maxZ + 8.0f;
        if (inside) continue;
        // Kind, turn and size all come from i, not from the number placed, so a skipped point does
        // not shift the look of the later ones.
        const PropKind kind = theme.scenery[static_cast<size_t>(i % 2)];
        // Varies the theme's scale between 0.8 and 1.2 times: i = 1 gives 0.948, i = 3 gives
        // 0.844.
        const float scale = theme.sceneryScale * (0.8f + 0.4f * std::fmod(i * 0.37f, 1.0f));
        builder.Prop(kind, scenery->transform, {at.x, 0.0f, at.y}, 37.0f * i, glm::vec4(1.0f), scale);
    }
    // Added after the loop, so the props already stand under the scenery object when
    // ChangeMaterial runs.
    auto* paint = scenery->AddComponent<AutomaticallyChangeMaterials>();
    paint->desiredMaterial = builder.Paint(Opaque(theme.sceneryPaint));
    paint->ChangeMaterial();
}

GameObject* BuildHub(Transform& level) {
    TemplateRegistry& templates = Engine::Get().Templates();
    // A missing hub is logged and gives null; the level is still built, and AddVehicleRoutes
    // accepts a null hub.
    if (!templates.Exists(HubTemplates::kHub)) {
        Log::Write(std::string("Themed world: hub template \"") + HubTemplates::kHub + "\" is not registered; no hub");
        return nullptr;
    }
    return templates.Instantiate(HubTemplates::kHub, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &level);
}

void SetUpNavigation(NavMeshBakeOnAwake& navigation, LevelBuilder& builder) {
    // Takes what the builder has gathered up to this call, so it has to follow the last step that
    // adds geometry.
    navigation.geometry = builder.Geometry();
    navigation.settings.cellSize = T::kNavCellSize;
    navigation.settings.cellHeight = T::kNavCellHeight;
    navigation.settings.agentRadius = T::kNavAgentRadius;
    navigation.settings.tileSizeCells = T::kNavTileCells;
    navigation.maxAgents = T::kNavMaxAgents;
}

}  // namespace

std::string ThemedWorldLevelPath(int worldIndex) {
    return std::string(LevelSpawner::kLevelFolder) + "Level " + std::to_string(worldIndex + 1);
}

void InstallThemedWorldLevels() {
    TemplateRegistry& templates = Engine::Get().Templates();
    for (int world = kFirstThemedWorld; world <= kLastThemedWorld; ++world)
        templates.Register(ThemedWorldLevelPath(world), [world](Transform* parent) {
            // The world number is captured by value, because the recipe runs long after the loop
            // variable is gone.
            return BuildThemedWorldLevel(world, parent);
        });
}

GameObject* BuildThemedWorldLevel(int worldIndex, Transform* parent) {
    // From here on the clamped number is used, also for the root's name: 0 builds world 1 as
    // "Level 2", and 12 builds world 9 as "Level 10".
    const int world = std::clamp(worldIndex, kFirstThemedWorld, kLastThemedWorld);
    if (world != worldIndex)
        Log::Write("Themed world: world " + std::to_string(worldIndex) + " has no themed level; building world " +
                   std::to_string(world));
    GameCells& cells = GameCells::Get();
    const WorldTheme& theme = WorldThemeFor(world);
    const ThemedWorldLayout layout(theme.rows);
    const PropCatalogue props;
    LevelBuilder builder(props);
    GameObject* root = GameObject::Create("Level " + std::to_string(world + 1), parent);
    // First on the root, so the surface is built before anything else of the level wakes.
    auto* navigation = root->AddComponent<NavMeshBakeOnAwake>();
    Transform& level = root->transform;

    BuildGround(builder, level, theme, layout);
    BuildTracks(builder, level, theme, layout);
    BuildBorder(builder, level, theme, layout);
    BuildScenery(builder, level, theme, layout);
    // The hub does not go through the builder, so its pointer is kept for AddVehicleRoutes, which
    // collects its solid boxes itself.
    const GameObject* hub = BuildHub(level);
    // Two sections to a row: three rows give indices 0 to 5.
    for (int section = 0; section < layout.rows * 2; ++section)
        BuildThemedSection(builder, cells, level, theme, layout, section);
    GameObject::Create("Boss Pos", &level)->transform.SetPosition(layout.bossPosition);

    // Half the width plus 4 puts the water's near edge 4 units beyond the east border.
    const float waterX = T::kMaxX + T::kWaterWidth * 0.5f + 4.0f;
    const float waterDepth = layout.maxZ - T::kMinZ + 2.0f * T::kOuterMargin;
    AttachLevelEnvironment(builder, *root, cells, world,
                           WaterArea{{waterX, (T::kMinZ + layout.maxZ) * 0.5f}, {T::kWaterWidth, waterDepth}});
    // Sections and environment are both handed the builder, so the bake component is filled only
    // after them.
    SetUpNavigation(*navigation, builder);
    // Reads the geometry and settings just stored in the bake component; called earlier, it would
    // copy them unfilled.
    AddVehicleRoutes(*root, navigation->geometry, navigation->settings, hub);
    return root;
}

}  // namespace korvex
