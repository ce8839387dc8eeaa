/*
 * Builds navigation surfaces from small made-up levels and checks paths, point samples and on-mesh
 * answers against hand-computed positions. Path length is the main probe: the direct way between
 * the two shared points is 20 m, so a longer path means something was cut out of the mesh. Edits
 * to the source geometry are followed by a rebuild, and obstacle changes by a flush or by repeated
 * updates, before the mesh is queried again. The last test compares whole meshes byte for byte
 * across thread counts.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavTestLevels.h"

namespace korvex::test {
namespace {

constexpr float kStraight = 20.0f;  // kWestStart to kEastGoal

// Tests 101 points per segment, so the spacing is a hundredth of its length: 0.2 m on a 20 m
// segment, well below the wall's 1 m thickness. Height is ignored. A path with fewer than two
// corners has no segment and gives false, so callers must check the status first.
bool CrossesWallFootprint(const NavPath& path) {
    // Sample each segment; a path through the wall would have a point inside its footprint.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (int s = 0; s <= 100; ++s) {
            const glm::vec3 p =
                glm::mix(path.corners[i - 1], path.corners[i], static_cast<float>(s) / 100.0f);
            // These are the half extents of `CrossWall` in x and z, and must change with it.
            if (std::abs(p.x) < 0.5f && std::abs(p.z) < 20.0f) return true;
        }
    return false;
}

class NavSurfaceTest : public ::testing::Test {
protected:
    // The log outlives a single test, and one test here expects an exact message count, so each
    // starts from an empty log.
    void SetUp() override { Log::Clear(); }
};

// The wall spans z = -20 to 20, so a path has to bend round one end. The length bound works out as
// 2 x 22.36 = 44.7 m, against 20 m straight through.
TEST_F(NavSurfaceTest, APathAroundAWallGoesPastItsEndAndNotThroughIt) {
    NavSurface surface;
    ASSERT_TRUE(surface.Build(WalledGround()));
    const NavPath path = surface.FindPath(kWestStart, kEastGoal);
    // Stops the test here on failure, because `front()` and `back()` below need a path with
    // corners.
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_FALSE(CrossesWallFootprint(path));
    // Around the wall's end: at least twice the hypotenuse to z = 20.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(10.0f * 10.0f + 20.0f * 20.0f));
    EXPECT_NEAR(path.corners.front().x, kWestStart.x, 0.3f);
    EXPECT_NEAR(path.corners.back().x, kEastGoal.x, 0.3f);
}

TEST_F(NavSurfaceTest, RemovingTheWallAndRebuildingGivesTheStraightPath) {
    NavSurface surface;
    surface.Build(WalledGround());
    const float around = surface.FindPath(kWestStart, kEastGoal).Length();
    // Edits the surface's own source geometry. The ground stays, so `Rebuild` still has something
    // to build from.
    surface.Geometry().boxes.clear();
    ASSERT_TRUE(surface.Rebuild());
    const NavPath path = surface.FindPath(kWestStart, kEastGoal);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_LT(path.Length(), around);
    EXPECT_NEAR(path.Length(), kStraight, 0.1f);
}

// Makes two edits, wall gone and shed added, but rebuilds only a strip that covers the wall and
// the crate. The missing wall then shows that the strip was redone, and the still absent shed
// shows that the rest was left alone.
TEST_F(NavSurfaceTest, AnAreaRebuildRedoesOnlyTheTilesItCoversAndKeepsTheirObstacles) {
    NavSurface surface;
    surface.Build(WalledGround());
    const NavObstacleId crate = surface.AddObstacle(NavObstacle::Box({0, 1, 30}, {3, 1, 1}));
    surface.FlushObstacles();
    const glm::vec3 farCorner{40, 0, -40};
    surface.Geometry().boxes.clear();
    NavBox shed;
    shed.center = farCorner + glm::vec3(0, 1.5f, 0);
    shed.halfExtents = {3, 1.5f, 3};
    surface.Geometry().AddBox(shed);

    // x = -2 to 2 and z = -25 to 35 takes in the wall (z up to 20 either way) and the crate (z =
    // 29 to 31), while the shed stands at x = 40, z = -40.
    ASSERT_TRUE(surface.RebuildArea({-2, 0, -25}, {2, 0, 35}));
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), kStraight, 0.1f)
        << "the wall's tiles are redone";
    EXPECT_TRUE(surface.IsOnMesh(farCorner)) << "the shed's tiles are outside the area";
    // Runs straight at the crate. Passing its corners with the 0.5 m agent radius added costs 6.67
    // + 7 + 6.67 = 20.34 m, so the 0.3 m margin leaves little room.
    const NavPath alongCrate = surface.FindPath({-10, 0, 30}, {10, 0, 30});
    EXPECT_GT(alongCrate.Length(), kStraight + 0.3f) << "the crate is still cut out of the redone tiles";

    // The full rebuild picks up the shed that the area rebuild passed over.
    surface.Rebuild();
    EXPECT_FALSE(surface.IsOnMesh(farCorner));
    surface.RemoveObstacle(crate);
}

struct SampleCase {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    std::optional<glm::vec3> expected;  // nothing: the sample fails
};

class NavSampleTest : public ::testing::TestWithParam<SampleCase> {};

// Reach is measured to the mesh, not to the ground's edge. From x = 55 the mesh edge at 49.5 is
// 5.5 m away, so 6 m finds it and 5 m does not. From x = -0.2 inside the wall, the west side at
// -1.0 is 0.8 m away and the east side at 1.0 is 1.2 m, so the west side wins. Height counts as
// well: a point 3 m up is out of reach at 2.5 m.
TEST_P(NavSampleTest, SamplingFindsTheNearestMeshPointWithinTheDistance) {
    NavSurface surface;
    surface.Build(WalledGround());
    const SampleCase& c = GetParam();
    const std::optional<glm::vec3> sample = surface.SamplePosition(c.point, c.maxDistance);
    // Both must agree before either is dereferenced; the early return below then covers the cases
    // where both are empty.
    ASSERT_EQ(sample.has_value(), c.expected.has_value());
    if (!sample) return;
    // The mesh edge is voxelised: a cell (0.25 m) of slack sideways; flat ground reads true.
    EXPECT_NEAR(sample->x, c.expected->x, 0.3f);
    EXPECT_NEAR(sample->y, c.expected->y, 0.02f);
    EXPECT_NEAR(sample->z, c.expected->z, 0.3f);
}

// The mesh ends one agent radius (0.5 m) inside the ground's edge and outside the wall's faces.
INSTANTIATE_TEST_SUITE_P(
    NavSurface, NavSampleTest,
    ::testing::Values(SampleCase{"above_open_ground", {5, 3, 5}, 4.0f, glm::vec3{5, 0, 5}},
                      SampleCase{"too_high_above_ground", {5, 3, 5}, 2.5f, std::nullopt},
                      SampleCase{"inside_the_wall", {-0.2f, 0, 5}, 3.0f, glm::vec3{-1.0f, 0, 5}},
                      SampleCase{"beyond_the_edge_in_reach", {55, 0, 0}, 6.0f, glm::vec3{49.5f, 0, 0}},
                      SampleCase{"beyond_the_edge_out_of_reach", {55, 0, 0}, 5.0f, std::nullopt},
                      SampleCase{
                          "far_outside_with_a_huge_reach", {5000, 0, 0}, 1e6f, glm::vec3{49.5f, 0, 0}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// The mask has one bit per area number, so area 3 is selected by 1 << 3 = 8. The mud is an island
// from x = 60 to 70, apart from the main ground that ends at x = 50.
TEST_F(NavSurfaceTest, AnAreaMaskLeavesOtherAreasOut) {
    constexpr uint8_t kMud = 3;
    NavGeometry geometry = OpenGround();
    geometry.AddGround(60.0f, -5.0f, 70.0f, 5.0f, 0.0f, kMud);
    NavSurface surface;
    surface.Build(geometry);
    const glm::vec3 onMud{65, 0, 0};
    EXPECT_TRUE(surface.SamplePosition(onMud, 1.0f, 1u << kMud).has_value());
    EXPECT_TRUE(surface.SamplePosition(onMud, 1.0f, NavAreas::kAllAreas).has_value());
    // The reach must span the gap: from x = 65 to the main mesh edge at 49.5 is 15.5 m, within the
    // 20 m allowed.
    const std::optional<glm::vec3> walkable = surface.SamplePosition(onMud, 20.0f, NavAreas::kWalkableMask);
    ASSERT_TRUE(walkable.has_value());
    EXPECT_LT(walkable->x, 50.0f) << "the nearest walkable-area point is on the main ground";
}

TEST_F(NavSurfaceTest, OnMeshHoldsOnTheGroundOnlyAndNotInsideWallsOrHighAboveOrOffTheEdge) {
    NavSurface surface;
    surface.Build(WalledGround());
    EXPECT_TRUE(surface.IsOnMesh({5, 0, 5}));
    EXPECT_TRUE(surface.IsOnMesh({5, 0.5f, 5}));
    EXPECT_FALSE(surface.IsOnMesh({0, 0, 5}));
    EXPECT_FALSE(surface.IsOnMesh({5, 5, 5}));
    // Still above the ground, which ends at x = 50, but in the 0.5 m border that the mesh leaves
    // free for the agent's radius.
    EXPECT_FALSE(surface.IsOnMesh({49.9f, 0, 0}));
}

// The turned box has its corners 3 x 1.414 = 4.24 m from its centre along x and z. The point 3 m
// along x is therefore inside, while 3.5 m along both axes adds up to 7, well past the 4.24 m at
// which the diamond's sides run.
TEST_F(NavSurfaceTest, ABoxIsSolidThroughoutAndATurnedOneCoversOnlyItsTurnedFootprint) {
    NavGeometry geometry = OpenGround();
    NavBox shed;  // large enough that a hollow shell would leave floor inside
    shed.center = {-30, 1.5f, -30};
    shed.halfExtents = {3, 1.5f, 3};
    geometry.AddBox(shed);
    NavBox turned = shed;
    turned.center = {30, 1.5f, 30};
    turned.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    geometry.AddBox(turned);
    NavSurface surface;
    surface.Build(geometry);
    EXPECT_FALSE(surface.IsOnMesh({-30, 0, -30}));
    EXPECT_FALSE(surface.IsOnMesh({-28, 0, -31}));
    EXPECT_FALSE(surface.IsOnMesh({30, 0, 30}));
    EXPECT_FALSE(surface.IsOnMesh({33, 0, 30})) << "a corner of the diamond";
    EXPECT_TRUE(surface.IsOnMesh({33.5f, 0, 33.5f})) << "inside the bounding square, outside the diamond";
}

TEST_F(NavSurfaceTest, AnObstacleOnTheStraightLineLengthensThePathAndRemovingItRestoresIt) {
    NavSurface surface;
    surface.Build(OpenGround());
    const NavPath open = surface.FindPath(kWestStart, kEastGoal);
    const NavObstacleId crate = surface.AddObstacle(NavObstacle::Box({0, 1, 0}, {1, 1, 3}));
    // Obstacle changes are queued, so the path is asked for only after the flush; the same holds
    // after the removal below.
    surface.FlushObstacles();
    const NavPath blocked = surface.FindPath(kWestStart, kEastGoal);
    ASSERT_EQ(blocked.status, NavPathStatus::Complete);
    // The crate reaches z = 3 on either side of the line. Rounding it with the agent radius takes
    // about 21.4 m, so half a metre of margin is ample.
    EXPECT_GT(blocked.Length(), open.Length() + 0.5f);

    EXPECT_TRUE(surface.RemoveObstacle(crate));
    surface.FlushObstacles();
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), open.Length(), 0.01f);
    EXPECT_FALSE(surface.RemoveObstacle(crate)) << "an id is gone once removed";
}

struct ObstacleCase {
    const char* name;
    NavObstacle obstacle;
    bool blocksTheLine;
};

class NavObstacleShapeTest : public ::testing::TestWithParam<ObstacleCase> {};

// The margin has to stay under the shortest detour in the table. The crosswise box ends at z = -1,
// so the way round it at z = -1.5 is 9.32 + 1.6 + 9.32 = 20.24 m, just 0.09 m over the limit of
// 20.15.
TEST_P(NavObstacleShapeTest, OnlyAnObstacleAcrossTheLineLengthensThePath) {
    NavSurface surface;
    surface.Build(OpenGround());
    surface.AddObstacle(GetParam().obstacle);
    surface.FlushObstacles();
    const float length = surface.FindPath(kWestStart, kEastGoal).Length();
    if (GetParam().blocksTheLine)
        EXPECT_GT(length, kStraight + 0.15f);
    else
        EXPECT_NEAR(length, kStraight, 0.05f);
}

// Half of pi, in radians. The turn swaps the box's half extents in x and z, so it spans z = 2.7 to
// 3.3 instead of -1 to 7 and leaves the line free.
constexpr float kQuarterTurn = 1.5707963f;
// A 0.6 x 8 m box standing north of the line: lengthwise it reaches across, turned it lies beside.
INSTANTIATE_TEST_SUITE_P(
    NavSurface, NavObstacleShapeTest,
    ::testing::Values(
        ObstacleCase{"box_across", NavObstacle::Box({0, 1, 3}, {0.3f, 1, 4}), true},
        ObstacleCase{"box_turned_beside", NavObstacle::Box({0, 1, 3}, {0.3f, 1, 4}, kQuarterTurn), false},
        ObstacleCase{"cylinder_on_the_line", NavObstacle::Cylinder({0, 0, 0}, 1.0f, 2.0f), true},
        ObstacleCase{"cylinder_clear_of_it", NavObstacle::Cylinder({0, 0, 3}, 1.0f, 2.0f), false}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.name); });

TEST_F(NavSurfaceTest, ObstaclesSurviveARebuildAndMovingOneOffTheLineClearsIt) {
    NavSurface surface;
    surface.Build(OpenGround());
    const NavObstacleId crate = surface.AddObstacle(NavObstacle::Box({0, 1, 0}, {1, 1, 3}));
    surface.FlushObstacles();
    // No flush follows: the rebuild itself has to put the obstacle back into the new tiles.
    ASSERT_TRUE(surface.Rebuild());
    EXPECT_GT(surface.FindPath(kWestStart, kEastGoal).Length(), kStraight + 0.5f);

    // The id stays valid across the rebuild. At its new place the crate covers z = 7 to 13, clear
    // of the line at z = 0.
    surface.MoveObstacle(crate, NavObstacle::Box({0, 1, 10}, {1, 1, 3}));
    surface.FlushObstacles();
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), kStraight, 0.05f);
}

TEST_F(NavSurfaceTest, ObstacleChangesAreSpreadOverUpdatesAndAllLand) {
    NavSurface surface;
    surface.Build(OpenGround());
    // These stand in a row at z = 20, from x = -40 to 38, and only create work. The box on the
    // line is added last, and the final length check needs it to have landed.
    for (int i = 0; i < 40; ++i)
        surface.AddObstacle(NavObstacle::Cylinder({-40.0f + 2.0f * static_cast<float>(i), 0, 20}, 0.5f, 2));
    surface.AddObstacle(NavObstacle::Box({0, 1, 0}, {1, 1, 3}));
    surface.Update();
    EXPECT_TRUE(surface.ObstaclesPending()) << "one update rebuilds only a few tiles";
    int updates = 1;
    // The cap turns a queue that never drains into a failed check instead of a hang.
    while (surface.ObstaclesPending() && updates < 1000) {
        surface.Update();
        ++updates;
    }
    EXPECT_FALSE(surface.ObstaclesPending());
    EXPECT_GT(surface.FindPath(kWestStart, kEastGoal).Length(), kStraight + 0.5f);
}

TEST_F(NavSurfaceTest, GeometryWithoutGroundLeavesAnEmptySurfaceThatAnswersEveryQuerySafely) {
    NavSurface surface;
    NavGeometry onlyBoxes;
    onlyBoxes.AddBox(CrossWall());
    EXPECT_FALSE(surface.Build(onlyBoxes));
    // Exactly one message: the failed build must report the cause once, not once per box or tile.
    EXPECT_EQ(Log::Count("no ground"), 1);
    EXPECT_FALSE(surface.HasData());
    EXPECT_FALSE(surface.SamplePosition({0, 0, 0}, 10.0f).has_value());
    EXPECT_EQ(surface.FindPath(kWestStart, kEastGoal).status, NavPathStatus::Invalid);
    EXPECT_FALSE(surface.IsOnMesh({0, 0, 0}));
    // Nothing is asserted after these calls; they only have to return on a surface without a mesh.
    surface.AddObstacle(NavObstacle::Box({0, 1, 0}, {1, 1, 1}));
    surface.Update();
}

// Clearing drops the mesh but keeps the source geometry, which is why `Rebuild` succeeds without
// another `Build`.
TEST_F(NavSurfaceTest, ClearingRemovesTheDataUntilTheNextRebuild) {
    NavSurface surface;
    surface.Build(OpenGround());
    surface.Clear();
    EXPECT_FALSE(surface.HasData());
    EXPECT_FALSE(surface.SamplePosition({5, 0, 5}, 2.0f).has_value());
    ASSERT_TRUE(surface.Rebuild());
    EXPECT_TRUE(surface.SamplePosition({5, 0, 5}, 2.0f).has_value());
}

TEST_F(NavSurfaceTest, AGoalOnAnIslandGivesAPartialPathToTheNearestReachablePoint) {
    NavGeometry geometry = OpenGround();
    geometry.AddGround(60.0f, -5.0f, 70.0f, 5.0f);
    NavSurface surface;
    surface.Build(geometry);
    const NavPath path = surface.FindPath(kWestStart, {65, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Partial);
    // The gap from x = 50 to 60 cannot be crossed, so the path stops at the mesh edge nearest the
    // goal, half a metre inside the ground.
    EXPECT_NEAR(path.corners.back().x, 49.5f, 0.3f);
}

// Tiles are voxelised on worker threads: the mesh must not depend on how many or in what order
// they finished. A level with steps, ramps and walls over many tiles, built serially and in parallel.
TEST_F(NavSurfaceTest, AParallelBuildGivesTheSameMeshByteForByteAsASerialOne) {
    NavGeometry level = WalledGround();
    for (int i = 0; i < 6; ++i) {
        const float x = -40.0f + 13.0f * static_cast<float>(i);
        level.AddGround(x, 20.0f, x + 6.0f, 30.0f, 0.3f * static_cast<float>(i));
        NavBox crate;
        crate.center = {x + 3.0f, 0.5f, -30.0f};
        crate.halfExtents = {1.0f + 0.2f * static_cast<float>(i), 0.5f, 1.5f};
        level.AddBox(crate);
    }
    level.AddTriangle({-50.0f, 0.0f, -50.0f}, {-20.0f, 4.0f, -50.0f}, {-50.0f, 0.0f, -20.0f});
    // Each surface is returned by owning pointer, as the raw mesh references taken from it below
    // are valid only while it lives.
    const auto build = [&](int threads) {
        NavBuildSettings settings;
        settings.buildThreads = threads;
        auto surface = std::make_unique<NavSurface>(settings);
        EXPECT_TRUE(surface->Build(level));
        return surface;
    };
    const std::unique_ptr<NavSurface> serial = build(1);
    const dtNavMesh& one = *serial->DetourMesh();
    int tilesWithData = 0;
    for (int threads : {2, 5, 16}) {
        const std::unique_ptr<NavSurface> parallel = build(threads);
        const dtNavMesh& other = *parallel->DetourMesh();
        // Slots are compared by index, so both meshes need the same number of them. Comparing by
        // slot also catches tiles that were added in a different order.
        ASSERT_EQ(one.getMaxTiles(), other.getMaxTiles());
        for (int i = 0; i < one.getMaxTiles(); ++i) {
            const dtMeshTile* a = one.getTile(i);
            const dtMeshTile* b = other.getTile(i);
            // Equal sizes must be established first, or the byte comparison could read past the
            // shorter tile.
            ASSERT_EQ(a->dataSize, b->dataSize) << "tile slot " << i << " with " << threads << " threads";
            if (a->dataSize == 0) continue;
            ++tilesWithData;
            EXPECT_EQ(std::memcmp(a->data, b->data, static_cast<size_t>(a->dataSize)), 0)
                << "tile slot " << i << " with " << threads << " threads";
        }
    }
    // The counter runs over all three parallel builds, so this asks for more than 40 filled tiles
    // in each mesh, and keeps the loop from passing on empty slots.
    EXPECT_GT(tilesWithData, 3 * 40) << "the level should cover many tiles";
}

}  // namespace
}  // namespace korvex::test
