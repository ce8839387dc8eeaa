/*
 * Builds each world's level through the level spawner and checks what comes out: sections, crowd,
 * navigation, vehicle routes, boss spot and paints. EveryWorld's SetUp stores a world number,
 * builds the level systems, runs one frame and keeps the spawned level with its navigation
 * surface, and the parameterised tests then only read them. LaterWorld reuses that fixture for the
 * rows after the first. The plain tests check the theme and paint tables on their own and build no
 * level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "content/hub/HubContent.h"
#include "content/hub/HubTuning.h"
#include "content/levels/FirstWorldLevel.h"
#include "content/levels/LevelSystemsContent.h"
#include "content/levels/ThemedWorldLevel.h"
#include "content/levels/ThemedWorldSections.h"
#include "content/levels/WorldNames.h"
#include "content/levels/WorldThemes.h"
#include "content/vehicles/VehiclePaints.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/zombies/ZombieTemplates.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/LevelSpawner.h"
#include "levels/VehicleRoutes.h"
#include "levels/WorldVehiclePaints.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"

namespace korvex::test {
namespace {

/// What each world must hold: its template, sections and the size of its crowd.
struct WorldCase {
    // Counts from zero, while the spawned level's name counts from one: world 4 expects "Level 5".
    int world;
    // A floor and not an exact count, so a crowd may grow without a change to this table.
    int minimumZombies;
    // Also a floor. It is never below 4 here, and the last-row test needs at least two sections to
    // index from the end of the list.
    int minimumSections;
};

/// Metres from the ground the vehicle can drive on within which it saws a zombie and takes its cash:
/// its own route radius and the saws' reach past its side.
constexpr float kVehicleReach = 2.5f;

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; without it
// a failure would show the struct's raw bytes.
void PrintTo(const WorldCase& c, std::ostream* out) { *out << "world " << c.world; }

// World 0 has to stay the first row, because LaterWorld leaves it out by position and not by its
// number.
const WorldCase kWorlds[] = {{0, 500, 4}, {1, 900, 4}, {2, 1000, 4}, {3, 1000, 4}, {4, 1000, 6},
                             {5, 1000, 6}, {6, 1000, 6}, {7, 1000, 6}, {8, 1000, 8}, {9, 4500, 8}};

/// The game scene's level machinery and the level spawner with world N stored as the current one,
/// every template a world instantiates registered.
class EveryWorld : public LevelFixture, public ::testing::WithParamInterface<WorldCase> {
protected:
    // Templates and stored progress go in before the systems are built, so they are there for
    // whatever the spawner looks up. The level is asked for only once a frame has run. A failed
    // ASSERT here makes GoogleTest skip the test body, which is why the tests use `level` and
    // `surface` without checking them again.
    void SetUp() override {
        LevelFixture::SetUp();
        RegisterZombieTemplates();
        RegisterHubTemplate();
        InstallFirstWorldLevel();
        InstallThemedWorldLevels();
        Store().SetInt("Current Level", GetParam().world);
        Store().SetInt("Levels Unlocked", GetParam().world);
        {
            // Destroyed at the closing brace, so the build is over before the first frame runs.
            BuildScope build;
            BuildLevelSystems(Cells());
            spawner = BuildLevelSpawner(Cells());
        }
        Frames(1);
        ASSERT_NE(spawner->spawnedLevel, nullptr);
        level = spawner->spawnedLevel;
        surface = NavigationService::Get().Surface();
        ASSERT_NE(surface, nullptr);
    }
    // Hands back a copy of the list in its own order, which the last-row test depends on.
    std::vector<LevelSection*> Sections() const { return LevelSections::instance->levelSections; }

    /// The level's solids: every static, non-trigger box but the ground's slab.
    std::vector<const BoxCollider*> Solids() const {
        std::vector<const BoxCollider*> solids;
        // A box counts as static when no rigidbody is attached to it. The ground's slab has to be
        // left out: it lies under the points being measured, and since DistanceToNearestSolid
        // ignores height it would make every clearance 0.
        for (const BoxCollider* box : level->GetComponentsInChildren<BoxCollider>(true))
            if (!box->IsTrigger() && !box->AttachedRigidbody() && box->gameObject().Tag() != "Ground")
                solids.push_back(box);
        return solids;
    }
    /// Horizontal distance from `point` to the nearest solid, at waist height.
    float DistanceToNearestSolid(const glm::vec3& point) const {
        const glm::vec3 waist = point + glm::vec3(0.0f, 0.5f, 0.0f);
        // Also the result when there are no solids at all, which satisfies any minimum clearance.
        float nearest = 1e9f;
        for (const BoxCollider* solid : Solids()) {
            // Levelling the closest point drops the height difference: a box 3 m to the side and 2
            // m higher counts as 3 m away, not 3.6 m, and one straight overhead counts as 0.
            glm::vec3 closest = solid->ClosestPoint(waist);
            closest.y = waist.y;
            nearest = std::min(nearest, glm::distance(closest, waist));
        }
        return nearest;
    }

    // These three are filled in by SetUp and never deleted here.
    LevelSpawner* spawner = nullptr;
    GameObject* level = nullptr;
    const NavSurface* surface = nullptr;
};

// The other tests find the crowd through each section's character container, so this one pins the
// container down as a direct child of its section. Display names go into a set, whose insert
// reports false for a name that is already in it.
TEST_P(EveryWorld, LoadsItsOwnTemplateWithTheHubSectionsAndTheirContainers) {
    EXPECT_EQ(level->Name(), "Level " + std::to_string(GetParam().world + 1));
    EXPECT_EQ(Cells().currentLevel.Value(), GetParam().world);
    EXPECT_NE(level->transform.FindDeep(HubTemplates::kStartPosName), nullptr) << "the hub is in";
    ASSERT_GE(Sections().size(), static_cast<size_t>(GetParam().minimumSections));
    std::set<std::string> names;
    for (LevelSection* section : Sections()) {
        ASSERT_NE(section->characterContainer, nullptr) << section->gameObject().Name();
        EXPECT_EQ(section->characterContainer->Name(), "Character Container");
        EXPECT_EQ(section->characterContainer->transform.Parent(), &section->transform());
        EXPECT_TRUE(names.insert(section->DisplayName()).second) << "two sections named " << section->DisplayName();
    }
}

// Compares two independent counts: the total the game keeps in its cell and the controllers found
// under the containers. A zombie that is in the total but placed outside a container makes
// `contained` too small.
TEST_P(EveryWorld, HoldsItsCrowdAllInTheSectionsContainers) {
    const int total = Cells().totalAmountOfZombiesInLevel.Value();
    EXPECT_GE(total, GetParam().minimumZombies);
    int contained = 0;
    for (LevelSection* section : Sections())
        contained += static_cast<int>(section->characterContainer->GetComponentsInChildren<ZombieController>(true).size());
    EXPECT_EQ(contained, total);
}

// A zombie stuck in a prop or off the surface can never be sawn, and a world that keeps one can
// never be cleared.
TEST_P(EveryWorld, EveryZombieStandsOnTheSurfaceClearOfThePropsAndCanBeReachedFromTheStart) {
    constexpr float kNearSurface = 0.6f;    // metres: the surface keeps an agent radius off the props
    constexpr float kPropClearance = 0.3f;  // metres between a zombie's waist and any solid
    const Transform* start = level->transform.FindDeep(HubTemplates::kStartPosName);
    ASSERT_NE(start, nullptr);
    // Bounds are taken once because every zombie is compared with every solid; 4500 zombies and
    // 100 boxes already make 450,000 comparisons. The axis-aligned bounds of a turned box are
    // larger than the box itself, so for such props the check is stricter.
    std::vector<Aabb> solids;
    for (const BoxCollider* solid : Solids()) solids.push_back(solid->Bounds());
    ASSERT_GT(solids.size(), 100u) << "the props are in";
    // Failures are counted and compared once after the loops, so a bad level gives a few totals
    // instead of a message for each zombie.
    int checked = 0, offSurface = 0, inProps = 0, unreachable = 0;
    for (LevelSection* section : Sections()) {
        for (ZombieController* zombie : section->characterContainer->GetComponentsInChildren<ZombieController>(true)) {
            ++checked;
            const glm::vec3 feet = zombie->transform().Position();
            // No surface point in the search range and one 0.6 m or more from the feet both count
            // as off the surface.
            const std::optional<glm::vec3> onSurface = surface->SamplePosition(feet, 2.0f);
            if (!onSurface || glm::distance(*onSurface, feet) >= kNearSurface) ++offSurface;
            const glm::vec3 waist = feet + glm::vec3(0.0f, 0.5f, 0.0f);
            for (const Aabb& box : solids) {
                // Clamping the waist into the box gives the box's nearest point, or the waist
                // itself when it is inside, at distance 0. Height counts here: a kerb 0.1 m high
                // under the feet is 0.4 m from the waist and passes. A zombie close to two boxes
                // adds two to the count.
                const glm::vec3 closest = glm::clamp(waist, box.min, box.max);
                if (glm::distance(closest, waist) <= kPropClearance) ++inProps;
            }
            // Any status but Complete counts as unreachable, so a path that stops short does too.
            if (surface->FindPath(start->Position(), feet).status != NavPathStatus::Complete) ++unreachable;
        }
    }
    EXPECT_EQ(checked, Cells().totalAmountOfZombiesInLevel.Value());
    EXPECT_EQ(offSurface, 0);
    EXPECT_EQ(inProps, 0);
    EXPECT_EQ(unreachable, 0);
}

TEST_P(EveryWorld, TheBossComesToAFlatOpenSpotReachableFromTheStart) {
    constexpr float kFreeRadius = 30.0f;
    const Transform* boss = level->transform.FindDeep("Boss Pos");
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->Position().y, 0.0f);
    // Height is ignored, so something hanging over the spot would count as 0 m away.
    EXPECT_GE(DistanceToNearestSolid(boss->Position()), kFreeRadius);
    const Transform* start = level->transform.FindDeep(HubTemplates::kStartPosName);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(surface->FindPath(start->Position(), boss->Position()).status, NavPathStatus::Complete);
}

// A crowd the vehicle cannot drive up to can only be shot from afar, and its cash then lands out of reach.
TEST_P(EveryWorld, EverySectionsCrowdCanBeReachedByTheVehicleFromTheHub) {
    const Transform* start = level->transform.FindDeep(HubTemplates::kStartPosName);
    const VehicleRoutes* routes = level->GetComponent<VehicleRoutes>();
    // Evaluated from left to right, so Surface() is called only once `routes` is known to exist.
    ASSERT_TRUE(start && routes && routes->Surface());
    EXPECT_EQ(VehicleRoutes::instance, routes);
    // kVehicleReach is built on the vehicle's route radius. Routes planned for another radius
    // would end nearer to or farther from the props than that constant allows for.
    EXPECT_EQ(routes->settings.agentRadius, VehicleTuning::kNavigationRadius);
    // Each section gets two checks: one route, to its container's first child or to the section
    // itself when the container is empty, must leave through the gate, and then a route to every
    // zombie must end close enough to it.
    for (LevelSection* section : Sections()) {
        // The way out of the hub is its gate: a route crosses the hub's front through it.
        const std::vector<glm::vec3> firstRoute =
            routes->Route(start->Position(), section->characterContainer->transform.Children().empty()
                                                 ? section->transform().Position()
                                                 : section->characterContainer->transform.Children()[0]->Position())
                .corners;
        for (size_t i = 1; i < firstRoute.size(); ++i) {
            const glm::vec3 a = firstRoute[i - 1], b = firstRoute[i];
            // Looks for the leg that crosses the hub's front line, z = kHalfSize: it starts
            // between the side lines and before the front, and ends on or past it. Other legs are
            // passed over.
            if (std::abs(a.x) >= HubTuning::kHalfSize || a.z >= HubTuning::kHalfSize || b.z < HubTuning::kHalfSize) continue;
            // Interpolates x at the front line. If kHalfSize were 20, a leg from x 0, z 10 to x 6,
            // z 40 would cross at 0 + 6 * 10 / 30 = 2. The divisor cannot be 0, because a.z lies
            // below the line and b.z does not.
            const float x = a.x + (b.x - a.x) * (HubTuning::kHalfSize - a.z) / (b.z - a.z);
            EXPECT_LT(std::abs(x), HubTuning::kGateHalfWidth) << section->DisplayName() << ": the route leaves the hub through its fence at x " << x;
            // Only the first crossing is judged; the route may do as it likes once it is out.
            break;
        }
        int unreachable = 0;
        float farthest = 0.0f;
        for (ZombieController* zombie : section->characterContainer->GetComponentsInChildren<ZombieController>(true)) {
            const glm::vec3 feet = zombie->transform().Position();
            const NavPath path = routes->Route(start->Position(), feet);
            // Where the route ends decides, measured on the ground plane: one that stops 2 m from
            // the zombie passes, one that stops 3 m away fails, and no route at all counts as 1e9
            // m.
            const float gap = path.Found() ? glm::distance(glm::vec2(path.corners.back().x, path.corners.back().z),
                                                           glm::vec2(feet.x, feet.z))
                                           : 1e9f;
            farthest = std::max(farthest, gap);
            if (gap > kVehicleReach) ++unreachable;
        }
        EXPECT_EQ(unreachable, 0) << section->DisplayName() << ": a zombie lies " << farthest
                                  << " m from where the vehicle can drive";
    }
}

// A violet car on a violet night is lost: every paint the world gives the vehicle stands out from its
// ground, roads and props under its light, and no two speed levels look alike.
TEST_P(EveryWorld, PaintsTheVehicleAtEverySpeedLevelToStandOutFromItsGroundRoadsAndProps) {
    const WorldVehiclePaints* paints = level->GetComponentInChildren<WorldVehiclePaints>(true);
    ASSERT_NE(paints, nullptr) << "the level repaints the vehicle for its own light";
    // Both lists are indexed by speed level, so a different length ends the test before the loop.
    ASSERT_EQ(paints->paints.size(), VehicleTuning::kSpeedLevelPaint.size());
    const WorldTheme& theme = WorldThemeFor(GetParam().world);
    for (size_t speedLevel = 0; speedLevel < paints->paints.size(); ++speedLevel) {
        EXPECT_GE(VehiclePaints::ContrastIn(paints->paints[speedLevel], theme), VehicleTuning::kMinPaintContrast)
            << "speed level " << speedLevel;
        // Looks back at earlier levels only, so each pair is compared once.
        for (size_t other = 0; other < speedLevel; ++other)
            EXPECT_NE(paints->paints[speedLevel], paints->paints[other]) << "speed levels " << other << " and " << speedLevel;
    }
}

// Runs each EveryWorld test once for every row of the table; a TEST_P without an instantiation
// does not run.
INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorld, ::testing::ValuesIn(kWorlds));

TEST(VehiclePaints, TheNightWorldsVioletIsWhatTheCheckCatches) {
    // The measure itself: the speed-level violet on Neon Strip's violet night is too close to tell.
    const glm::vec4 violet = VehicleTuning::kSpeedLevelPaint[4];
    // The two fours are unrelated indices, the paint of speed level 4 and the theme of world 4.
    // The standard paint has to fall below the minimum there, and the world's own list has to hold
    // a different one in its place.
    EXPECT_LT(VehiclePaints::ContrastIn(violet, WorldThemeFor(4)), VehicleTuning::kMinPaintContrast);
    EXPECT_NE(VehiclePaints::ForWorld(4)[4], violet);
    EXPECT_EQ(VehiclePaints::ForWorld(-3), VehiclePaints::ForWorld(0)) << "a world index before the list clamps";
}

/// The later worlds only: stands, special zombies and the variant of the last row.
class LaterWorld : public EveryWorld {};

TEST_P(LaterWorld, HasSurvivorStandSpotsOnOpenGroundInItsSections) {
    constexpr float kStandClearance = 3.0f;
    int spots = 0;
    for (LevelSection* section : Sections()) {
        // Only direct children of a section with exactly this name are counted; a spot nested
        // deeper would be missed.
        for (Transform* child : section->transform().Children()) {
            if (child->gameObject().Name() != "Survivor Stand Spot") continue;
            ++spots;
            const glm::vec3 at = child->Position();
            EXPECT_TRUE(surface->IsOnMesh(at)) << section->gameObject().Name();
            EXPECT_GE(DistanceToNearestSolid(at), kStandClearance) << section->gameObject().Name();
            EXPECT_TRUE(child->gameObject().GetComponents<Component>().empty()) << "an empty object";
        }
    }
    // Three across the whole level, not in each section.
    EXPECT_GE(spots, 3);
}

TEST_P(LaterWorld, SpawnAreasNameTheFatZombieAndTheChargerAndDressTheWorldsCrowd) {
    const WorldTheme& theme = WorldThemeFor(GetParam().world);
    const std::vector<SpawnZombies*> areas = level->GetComponentsInChildren<SpawnZombies>(true);
    ASSERT_FALSE(areas.empty());
    for (SpawnZombies* area : areas) {
        EXPECT_EQ(area->bigZombie, "Zombies/Fat Zombie");
        EXPECT_EQ(area->chargerZombie, "Zombies/Charger");
        // The wardrobe's name has to begin at index 8, right after "Zombies/". A missing name
        // gives npos and fails, and so does one that first appears later in the path.
        EXPECT_EQ(area->zombie.find(ZombieWardrobeName(theme.wardrobe)), std::string("Zombies/").size())
            << area->zombie;
    }
}

TEST_P(LaterWorld, TheLastRowSpawnsOnlyTheWorldsToughestZombie) {
    const WorldTheme& theme = WorldThemeFor(GetParam().world);
    const std::string toughest = ZombieTemplatePath(theme.wardrobe, theme.highestZombieLevel);
    const std::vector<LevelSection*> sections = Sections();
    int checked = 0;
    // A row is two sections, so the last row is the last two entries: with six sections, i takes 4
    // and 5. The unsigned subtraction would wrap around with fewer than two.
    for (size_t i = sections.size() - 2; i < sections.size(); ++i)
        for (SpawnZombies* area : sections[i]->gameObject().GetComponentsInChildren<SpawnZombies>(true)) {
            EXPECT_EQ(area->zombie, toughest);
            ++checked;
        }
    // Without this the test would pass when the last row had no spawn areas.
    EXPECT_GT(checked, 0);
}

// The player finds their vehicle at a glance: no paint of the world's props is near any of its paints.
TEST_P(LaterWorld, ThePlayersPaintAtEverySpeedLevelStandsClearOfEveryPropPaint) {
    constexpr float kClearMargin = 0.25f;  // linear RGB distance
    int checked = 0;
    const std::vector<glm::vec4> worldPaints = VehiclePaints::ForWorld(GetParam().world);
    for (MeshRenderer* renderer : level->GetComponentsInChildren<MeshRenderer>(true)) {
        // Leaves out renderers that are BakedMeshAnimators, and those without a material, which
        // have no colour to compare.
        if (dynamic_cast<BakedMeshAnimator*>(renderer) || !renderer->SharedMaterial()) continue;
        if (renderer->SharedMaterial()->Kind() == ShaderKind::Water) continue;
        const glm::vec3 paint = renderer->SharedMaterial()->Color();
        ++checked;
        // This `level` is a speed-level index and hides the fixture's level object inside the
        // loop. Alpha plays no part in the distance: reds of 0.5 and 0.3 with equal green and blue
        // are 0.2 apart and fail.
        for (size_t level = 0; level < worldPaints.size(); ++level)
            ASSERT_GE(glm::distance(paint, glm::vec3(worldPaints[level])), kClearMargin)
                << renderer->gameObject().Name() << " is painted near speed level " << level << "'s paint";
    }
    EXPECT_GT(checked, 100);
}

// Starting one past the beginning drops world 0 and leaves nine rows. LaterWorld inherits the
// fixture but not EveryWorld's tests, so those are not run a second time.
INSTANTIATE_TEST_SUITE_P(Worlds, LaterWorld, ::testing::ValuesIn(std::begin(kWorlds) + 1, std::end(kWorlds)));

TEST(WorldThemes, EachWorldHasItsOwnSkyGroundCrowdAndSectionsAndLaterOnesAreTougher) {
    const auto& themes = WorldThemes();
    ASSERT_EQ(themes.size(), kWorldNames.size());
    constexpr float kApart = 0.12f;  // linear RGB distance that tells two colours apart at a glance
    // Shared by all worlds, so a section name may appear only once in the whole game.
    std::set<std::string> sectionNames;
    for (size_t a = 0; a < themes.size(); ++a) {
        for (size_t b = a + 1; b < themes.size(); ++b) {
            const float sky = glm::distance(glm::vec3(themes[a].skyTint), glm::vec3(themes[b].skyTint));
            const float ground = glm::distance(glm::vec3(themes[a].ground), glm::vec3(themes[b].ground));
            // One clear difference is enough: skies 0.05 apart pass if the grounds are 0.2 apart.
            EXPECT_GT(std::max(sky, ground), kApart) << kWorldNames[a] << " looks like " << kWorldNames[b];
            // As b is always above a, this leaves world 0 out of the wardrobe comparison
            // altogether.
            if (a > 0) {
                EXPECT_NE(themes[a].wardrobe, themes[b].wardrobe) << kWorldNames[a] << " / " << kWorldNames[b];
            }
        }
        for (int s = 0; s < themes[a].rows * 2; ++s) {
            const char* name = themes[a].sectionNames[static_cast<size_t>(s)];
            // Has to stop the test, since building a std::string from a null pointer is undefined.
            ASSERT_NE(name, nullptr) << kWorldNames[a] << " section " << s;
            EXPECT_TRUE(sectionNames.insert(name).second) << name << " is used twice";
        }
        // The comparison begins with world 2 against world 1; world 0 sets no bar. Equal values
        // pass. Rows times density stands for the crowd, so density may drop as rows are added: 3
        // rows at 100 beat 2 rows at 140.
        if (a > 1) {
            EXPECT_GE(themes[a].highestZombieLevel, themes[a - 1].highestZombieLevel) << kWorldNames[a];
            EXPECT_GE(themes[a].lowestZombieLevel, themes[a - 1].lowestZombieLevel) << kWorldNames[a];
            EXPECT_GE(themes[a].rows * themes[a].density, themes[a - 1].rows * themes[a - 1].density) << kWorldNames[a];
        }
    }
}

// Compares addresses, so WorldThemeFor has to return a reference into the list itself; an equal
// copy would fail.
TEST(WorldThemes, AWorldPastEitherEndReadsTheNearestWorld) {
    EXPECT_EQ(&WorldThemeFor(10), &WorldThemes().back());
    EXPECT_EQ(&WorldThemeFor(-1), &WorldThemes().front());
    EXPECT_EQ(&WorldThemeFor(4), &WorldThemes()[4]);
}

}  // namespace
}  // namespace korvex::test
