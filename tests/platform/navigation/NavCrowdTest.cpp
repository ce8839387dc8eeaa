/*
 * Agents in a NavCrowd walk on a NavSurface without the engine, and their positions, paths and ids
 * are checked. A test builds the surface, creates a crowd bound to it, adds agents and then steps
 * both by hand, surface first. Calls such as SetDestination and Warp accept or refuse at once, but
 * paths and movement need steps. The crowd follows the surface through clearing and rebuilding,
 * and agents keep their ids and places meanwhile.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavTestLevels.h"

namespace korvex::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class NavCrowdTest : public ::testing::Test {
protected:
    // Lets Log::Count see only the lines of the current test.
    void SetUp() override { Log::Clear(); }

    /// Steps surface and crowd together, as the frame does, up to `seconds` or until `done`.
    template <class Done>
    int StepUntil(NavSurface& surface, NavCrowd& crowd, float seconds, Done done) {
        // The cast drops the fraction, so a run may end one step short of the time asked for.
        const int frames = static_cast<int>(seconds / kStep);
        for (int i = 0; i < frames; ++i) {
            // The surface goes first, so the crowd steps on a mesh that is already up to date.
            surface.Update();
            crowd.Update(kStep);
            // Counts from 1, so a positive result means done and -1 means the time ran out.
            if (done()) return i + 1;
        }
        return -1;
    }
    void Step(NavSurface& surface, NavCrowd& crowd, float seconds) {
        // The condition never holds, so the full time is stepped.
        StepUntil(surface, crowd, seconds, [] { return false; });
    }
};

TEST_F(NavCrowdTest, AnAgentWalksAroundTheWallToAPointBehindIt) {
    NavSurface surface;
    surface.Build(WalledGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(agent, kEastGoal));
    bool enteredWall = false;
    const int frames = StepUntil(surface, crowd, 60.0f, [&] {
        const glm::vec3 p = crowd.Position(agent);
        // Remembers a crossing even if it lasts one step. At 3.5 m/s an agent moves about 0.06 m
        // per step, so it cannot walk through this strip, 1 m thick, between two looks.
        enteredWall = enteredWall || (std::abs(p.x) < 0.5f && std::abs(p.z) < 20.0f);
        return crowd.Reached(agent);
    });
    ASSERT_GT(frames, 0) << "not there after 60 s; still " << crowd.RemainingDistance(agent) << " m to go";
    EXPECT_FALSE(enteredWall);
    EXPECT_LT(glm::distance(crowd.Position(agent), kEastGoal), 0.15f);
    // About 46 m around the wall at 3.5 m/s: it did not teleport, and it did not dawdle.
    EXPECT_GT(static_cast<float>(frames) * kStep, 12.0f);
    EXPECT_LT(static_cast<float>(frames) * kStep, 20.0f);
}

TEST_F(NavCrowdTest, ADestinationThatCannotBeSampledIsRefusedAndTheOldOneKept) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(agent, kEastGoal));
    EXPECT_FALSE(crowd.SetDestination(agent, {500, 0, 0}));
    // A point 40 m above walkable ground is refused too: height counts in the search, not just x
    // and z.
    EXPECT_FALSE(crowd.SetDestination(agent, {0, 40, 0}));
    EXPECT_NEAR(crowd.Destination(agent).x, kEastGoal.x, 0.01f);
    EXPECT_GT(StepUntil(surface, crowd, 20.0f, [&] { return crowd.Reached(agent); }), 0);
}

TEST_F(NavCrowdTest, TheCrowdHoldsAThousandAgentsAndRefusesOneMoreWithOneLogLine) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 1000);
    std::vector<NavAgentId> ids;
    for (int i = 0; i < 1000; ++i) {
        // Lays the agents out in rows of 31, 3 m apart. Agent 32 is in column 1 of row 1, at (-42,
        // 0, -42).
        const glm::vec3 at{-45.0f + 3.0f * static_cast<float>(i % 31), 0.0f,
                           -45.0f + 3.0f * static_cast<float>(i / 31)};
        ids.push_back(crowd.AddAgent(at, NavAgentParams{}));
        ASSERT_NE(ids.back(), 0u);
        ASSERT_TRUE(crowd.IsOnMesh(ids.back()));
    }
    EXPECT_EQ(crowd.AgentCount(), 1000);
    for (size_t i = 0; i < ids.size(); ++i)
        crowd.SetDestination(ids[i], {-25.0f + 0.05f * static_cast<float>(i), 0.0f, 30.0f});
    Step(surface, crowd, 0.5f);
    for (NavAgentId id : ids) ASSERT_TRUE(crowd.IsOnMesh(id));

    // Id 0 means that no agent was added, so callers must check for it. The second refusal adds no
    // log line, which keeps repeated attempts from filling the log.
    EXPECT_EQ(crowd.AddAgent({0, 0, 0}, NavAgentParams{}), 0u);
    EXPECT_EQ(crowd.AddAgent({0, 0, 0}, NavAgentParams{}), 0u);
    EXPECT_EQ(Log::Count("agent slots are taken"), 1);
    // Frees one slot. The next agent can take it, but an id kept from the removed agent must not
    // reach the new one.
    crowd.RemoveAgent(ids[10]);
    EXPECT_FALSE(crowd.Contains(ids[10]));
    const NavAgentId again = crowd.AddAgent({0, 0, 0}, NavAgentParams{});
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, ids[10]) << "a reused slot gets a new id";
}

TEST_F(NavCrowdTest, AStoppedAgentBrakesAndWaitsAndResumingFinishesTheSamePath) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    crowd.SetDestination(agent, kEastGoal);
    // At 3.5 m/s the agent covers at most 7 m in this time, so it is still on its way when it is
    // stopped.
    Step(surface, crowd, 2.0f);
    crowd.SetStopped(agent, true);
    Step(surface, crowd, 1.0f);
    // Taken after a second of braking; from here on the agent must not drift.
    const glm::vec3 halted = crowd.Position(agent);
    EXPECT_LT(glm::length(crowd.Velocity(agent)), 0.01f);
    Step(surface, crowd, 2.0f);
    EXPECT_LT(glm::distance(crowd.Position(agent), halted), 0.01f);
    // Stopping keeps the path, so resuming needs no new SetDestination.
    EXPECT_TRUE(crowd.HasPath(agent));

    crowd.SetStopped(agent, false);
    EXPECT_GT(StepUntil(surface, crowd, 20.0f, [&] { return crowd.Reached(agent); }), 0);
}

TEST_F(NavCrowdTest, WarpingMovesAtOnceAndDropsThePathButNotOntoNothing) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    crowd.SetDestination(agent, kEastGoal);
    ASSERT_TRUE(crowd.Warp(agent, {20, 0, 20}));
    // No step has run since the warp, so the new position must be readable at once.
    EXPECT_LT(glm::distance(crowd.Position(agent), glm::vec3(20, 0, 20)), 0.2f);
    EXPECT_FALSE(crowd.HasPath(agent));
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);

    // A refused warp leaves the agent where it was.
    EXPECT_FALSE(crowd.Warp(agent, {300, 0, 0}));
    EXPECT_LT(glm::distance(crowd.Position(agent), glm::vec3(20, 0, 20)), 0.2f);
}

TEST_F(NavCrowdTest, PathStateFollowsTheWalkFromPendingToReached) {
    NavSurface surface;
    surface.Build(WalledGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    EXPECT_FALSE(crowd.HasPath(agent));
    // Without a path the distance is 0, just as after arriving, so 0 alone does not mean that the
    // goal was reached.
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);
    crowd.SetDestination(agent, kEastGoal);
    EXPECT_TRUE(crowd.PathPending(agent));
    // While the path is pending the length is unknown and reads as infinity, so a check for a
    // short distance cannot succeed too early.
    EXPECT_TRUE(std::isinf(crowd.RemainingDistance(agent)));
    Step(surface, crowd, 0.1f);
    EXPECT_FALSE(crowd.PathPending(agent));
    EXPECT_TRUE(crowd.HasPath(agent));
    const float expected = surface.FindPath(crowd.Position(agent), kEastGoal).Length();
    EXPECT_NEAR(crowd.RemainingDistance(agent), expected, 0.5f);
    Step(surface, crowd, 3.0f);
    // Three seconds at 3.5 m/s are 10.5 m; the margin of 8 leaves room for speeding up.
    EXPECT_LT(crowd.RemainingDistance(agent), expected - 8.0f);
    EXPECT_FALSE(crowd.Reached(agent));
}

TEST_F(NavCrowdTest, AFasterAgentCoversMoreGround) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    NavAgentParams slow;
    slow.speed = 1.0f;
    const NavAgentId a = crowd.AddAgent({-20, 0, -10}, slow);
    const NavAgentId b = crowd.AddAgent({-20, 0, 10}, slow);
    crowd.SetDestination(a, {40, 0, -10});
    crowd.SetDestination(b, {40, 0, 10});
    crowd.SetSpeed(b, 4.0f);
    // At this rate 4 m/s is reached in 0.04 s, so the distance is close to speed times time: 3 * 4
    // = 12 m, ending near x = -8. The slow agent ends near -17.
    crowd.SetAcceleration(b, 100.0f);
    Step(surface, crowd, 3.0f);
    EXPECT_NEAR(crowd.Position(a).x, -20.0f + 3.0f * 1.0f, 0.6f);
    EXPECT_NEAR(crowd.Position(b).x, -20.0f + 3.0f * 4.0f, 0.6f);
}

TEST_F(NavCrowdTest, AgentsFollowTheSurfaceThroughARebuildThatGrowsTheLevel) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent(kWestStart, NavAgentParams{});
    crowd.SetDestination(agent, {40, 0, 0});
    Step(surface, crowd, 2.0f);
    const glm::vec3 before = crowd.Position(agent);
    // A new section east of the old edge changes the tile layout, so the mesh is replaced.
    surface.Geometry().AddGround(50.0f, -10.0f, 90.0f, 10.0f);
    ASSERT_TRUE(surface.Rebuild());
    // Read before the next step: the rebuild itself must carry the agents over without moving
    // them.
    EXPECT_LT(glm::distance(crowd.Position(agent), before), 0.01f);
    // x = 80 lies on the new section, so this succeeds only if the agent already stands on the new
    // mesh.
    EXPECT_TRUE(crowd.SetDestination(agent, {80, 0, 0}));
    EXPECT_GT(StepUntil(surface, crowd, 40.0f, [&] { return crowd.Reached(agent); }), 0);
}

TEST_F(NavCrowdTest, AnAgentLosesTheMeshWhenItIsClearedAndStandsOnItAgainAfterTheRebuild) {
    NavSurface surface;
    surface.Build(OpenGround());
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent({5, 0, 5}, NavAgentParams{});
    surface.Clear();
    Step(surface, crowd, 0.1f);
    EXPECT_FALSE(crowd.IsOnMesh(agent));
    EXPECT_FALSE(crowd.SetDestination(agent, kEastGoal));
    // Takes no geometry, because clearing drops the mesh but keeps the level it was built from.
    surface.Rebuild();
    Step(surface, crowd, 0.1f);
    EXPECT_TRUE(crowd.IsOnMesh(agent));
    EXPECT_LT(glm::distance(crowd.Position(agent), glm::vec3(5, 0, 5)), 0.2f);
    EXPECT_TRUE(crowd.SetDestination(agent, kEastGoal));
}

TEST_F(NavCrowdTest, AnAgentAddedBeforeTheSurfaceIsBuiltWaitsAndThenStepsOn) {
    NavSurface surface;
    NavCrowd crowd(surface, 8);
    const NavAgentId agent = crowd.AddAgent({5, 0, 5}, NavAgentParams{});
    // The agent gets its place in the crowd even without a mesh, and the crowd tries again to put
    // it on one as it updates.
    EXPECT_FALSE(crowd.IsOnMesh(agent));
    surface.Build(OpenGround());
    crowd.Update(kStep);
    EXPECT_TRUE(crowd.IsOnMesh(agent));
}

}  // namespace
}  // namespace korvex::test
