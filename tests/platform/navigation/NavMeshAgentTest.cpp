/*
 * GameObjects with NavMeshAgent and NavMeshObstacle components run through whole engine frames
 * against the NavigationService, which owns the surface and its crowd. An agent joins the crowd
 * when it is switched on and leaves it when switched off, and each frame its transform takes over
 * the crowd position. A transform moved from outside goes the other way and warps the agent.
 * Changes to obstacles and tuning fields take effect when the next frame runs, so tests step after
 * each change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavTestLevels.h"
#include "platform/navigation/NavigationService.h"

namespace korvex::test {
namespace {

class NavMeshAgentTest : public EngineFixture {
protected:
    NavigationService& Nav() { return NavigationService::Get(); }

    NavMeshAgent* MakeAgent(const glm::vec3& at, const char* name = "zombie") {
        GameObject* object = GameObject::Create(name);
        // Comes before AddComponent, because the agent joins the crowd where its object stands at
        // that moment.
        object->transform.SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
    /// Runs frames until `done` or `seconds` pass; the frame count, or -1.
    template <class Done>
    int FramesUntil(float seconds, Done done) {
        const int limit = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            // The frame count starts at 1, so callers can tell success from the -1 of a timeout by
            // testing for more than 0.
            if (done()) return i + 1;
        }
        return -1;
    }
};

TEST_F(NavMeshAgentTest, AnAgentCarriesItsObjectAroundTheWallFacingWhereItGoes) {
    Nav().BuildSurface(WalledGround());
    NavMeshAgent* agent = MakeAgent(kWestStart);
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(kEastGoal));
    bool facedMotion = true;
    const int frames = FramesUntil(40.0f, [&] {
        const Transform& t = agent->transform();
        // Checked in each frame: the object must not lag behind its agent in the crowd.
        EXPECT_LT(glm::distance(t.Position(), Nav().Crowd()->Position(agent->CrowdId())), 1e-4f);
        // Two seconds at 120 deg/s allow 240 degrees, enough for any first turn. The speed limit
        // below skips slow moments, where the direction means little and normalising could divide
        // by zero. A dot product above 0.7 is within about 45 degrees.
        const glm::vec3 v = agent->Velocity();
        // Once turned (120 deg/s), a walking agent looks roughly along its motion.
        if (Time::TimeSinceStart() > 2.0 && glm::length(v) > 2.0f)
            facedMotion = facedMotion && glm::dot(t.Forward(), glm::normalize(v)) > 0.7f;
        return agent->Reached();
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(facedMotion);
    EXPECT_LT(glm::distance(agent->transform().Position(), kEastGoal), 0.15f);
}

TEST_F(NavMeshAgentTest, SwitchingTheObjectOffTakesTheAgentOutOfTheCrowdAndOnPutsItBack) {
    Nav().BuildSurface(OpenGround());
    NavMeshAgent* agent = MakeAgent({5, 0, 5});
    EXPECT_EQ(Nav().Crowd()->AgentCount(), 1);
    agent->gameObject().SetActive(false);
    EXPECT_EQ(Nav().Crowd()->AgentCount(), 0);
    EXPECT_FALSE(agent->IsOnNavMesh());
    // Outside the crowd there is nothing to steer, so the request is refused and not kept for
    // later.
    EXPECT_FALSE(agent->SetDestination(kEastGoal));
    // Moved while switched off, so the agent must rejoin at the new place and not where it left.
    agent->transform().SetPosition({-5, 0, -5});
    agent->gameObject().SetActive(true);
    EXPECT_EQ(Nav().Crowd()->AgentCount(), 1);
    EXPECT_LT(glm::distance(Nav().Crowd()->Position(agent->CrowdId()), glm::vec3(-5, 0, -5)), 0.05f);

    // Switching off the component alone takes the agent out as well, with the object still active.
    agent->SetEnabled(false);
    EXPECT_EQ(Nav().Crowd()->AgentCount(), 0);
    Destroy(&agent->gameObject());
    // The count is read only after a frame has run, which gives the destruction time to take
    // place.
    Frames(1);
    EXPECT_EQ(Nav().AgentCount(), 0u);
}

TEST_F(NavMeshAgentTest, MovingTheTransformByHandWarpsTheAgentThere) {
    Nav().BuildSurface(OpenGround());
    NavMeshAgent* agent = MakeAgent(kWestStart);
    agent->SetDestination(kEastGoal);
    Frames(30);
    // The agent has to notice this before it writes the crowd position back, or the move would be
    // undone in the same frame.
    agent->transform().SetPosition({20, 0, 30});
    Frames(1);
    EXPECT_LT(glm::distance(agent->transform().Position(), glm::vec3(20, 0, 30)), 0.1f);
    EXPECT_FALSE(agent->HasPath()) << "a warp drops the path";
}

TEST_F(NavMeshAgentTest, TuningFieldsApplyFromTheNextFrame) {
    Nav().BuildSurface(OpenGround());
    NavMeshAgent* fast = MakeAgent({-20, 0, -10}, "fast");
    NavMeshAgent* halted = MakeAgent({-20, 0, 10}, "halted");
    fast->speed = 8.0f;
    // High enough for full speed within the first frame, so the expected distance is simply 2 * 8
    // = 16 m, from x = -20 to -4.
    fast->acceleration = 10000.0f;
    fast->SetDestination({40, 0, -10});
    halted->SetDestination({40, 0, 10});
    // Set before any frame runs, so the agent gets its path but never starts to walk.
    halted->isStopped = true;
    Seconds(2.0);
    EXPECT_NEAR(fast->transform().Position().x, -20.0f + 2.0f * 8.0f, 0.5f);
    EXPECT_NEAR(halted->transform().Position().x, -20.0f, 0.01f);
    EXPECT_TRUE(halted->HasPath());
    halted->isStopped = false;
    Seconds(1.0);
    EXPECT_GT(halted->transform().Position().x, -18.0f);
}

TEST_F(NavMeshAgentTest, WarpWhileSwitchedOffPlacesTheObjectWhereItWillJoin) {
    Nav().BuildSurface(OpenGround());
    NavMeshAgent* agent = MakeAgent({5, 0, 5});
    agent->gameObject().SetActive(false);
    EXPECT_TRUE(agent->Warp({-30, 0, 12}));
    // This failed warp comes after the good one on purpose: the object must keep the place at
    // (-30, 0, 12), where it joins below.
    EXPECT_FALSE(agent->Warp({300, 0, 0}));
    agent->gameObject().SetActive(true);
    EXPECT_LT(glm::distance(Nav().Crowd()->Position(agent->CrowdId()), glm::vec3(-30, 0, 12)), 0.05f);
}

TEST_F(NavMeshAgentTest, AgentsSwitchedOnBeforeTheLevelIsBuiltJoinItsCrowd) {
    NavMeshAgent* agent = MakeAgent({5, 0, 5});
    EXPECT_FALSE(agent->IsOnNavMesh());
    Frames(1);
    Nav().BuildSurface(OpenGround());
    // No frame runs after the build, so building the surface must itself bring in the agents
    // already waiting.
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination(kEastGoal));
}

TEST_F(NavMeshAgentTest, ACarvingObstacleLengthensPathsWhileOnAndFollowsItsObject) {
    NavSurface& surface = Nav().BuildSurface(OpenGround());
    const float open = surface.FindPath(kWestStart, kEastGoal).Length();
    GameObject* crate = GameObject::Create("crate");
    crate->transform.SetPosition({0, 1, 0});
    auto* obstacle = crate->AddComponent<NavMeshObstacle>();
    // Reaches 3 m to each side of the straight line. A path that passes 3 m beside the middle of a
    // 20 m line is at least 2 * sqrt(100 + 9) = 20.9 m long, which clears the 0.5 m margin.
    obstacle->size = {2, 2, 6};
    Frames(1);
    EXPECT_GT(surface.FindPath(kWestStart, kEastGoal).Length(), open + 0.5f);

    // The crate now covers z from 17 to 23, clear of the line, and its old hole in the mesh must
    // close again.
    crate->transform.SetPosition({0, 1, 20});
    Frames(1);
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), open, 0.01f);
    crate->transform.SetPosition({0, 1, 0});
    Frames(1);
    // Makes sure the way is blocked again, or the check after switching off would prove nothing.
    ASSERT_GT(surface.FindPath(kWestStart, kEastGoal).Length(), open + 0.5f);
    crate->SetActive(false);
    Frames(1);
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), open, 0.01f);
}

TEST_F(NavMeshAgentTest, AnObstacleTurnsWithItsObject) {
    NavSurface& surface = Nav().BuildSurface(OpenGround());
    GameObject* plank = GameObject::Create("plank");
    plank->transform.SetPosition({0, 1, 3});
    auto* obstacle = plank->AddComponent<NavMeshObstacle>();
    obstacle->size = {0.6f, 2, 8};  // lengthwise it reaches across the line
    Frames(1);
    EXPECT_GT(surface.FindPath(kWestStart, kEastGoal).Length(), 20.15f);
    // Unturned, the plank covers z from -1 to 7 and blocks the line. After a quarter turn its 0.6
    // m side lies along z, from 2.7 to 3.3, and the line is free.
    plank->transform.SetEulerAngles({0, 90, 0});
    Frames(1);
    EXPECT_NEAR(surface.FindPath(kWestStart, kEastGoal).Length(), 20.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, AnUncarvedObstacleLeavesTheMeshAlone) {
    NavSurface& surface = Nav().BuildSurface(OpenGround());
    GameObject* crate = GameObject::Create("crate");
    crate->transform.SetPosition({0, 1, 0});
    auto* obstacle = crate->AddComponent<NavMeshObstacle>();
    obstacle->size = {2, 2, 6};
    obstacle->carve = false;
    Frames(1);
    // With carve off the obstacle is not even registered with the surface; turning it on registers
    // it in the next frame.
    EXPECT_EQ(surface.ObstacleCount(), 0u);
    obstacle->carve = true;
    Frames(1);
    EXPECT_EQ(surface.ObstacleCount(), 1u);
}

TEST_F(NavMeshAgentTest, EngineResetEmptiesTheServiceAndTheNextLevelStillSteps) {
    Nav().BuildSurface(OpenGround());
    MakeAgent({5, 0, 5});
    Engine::Reset();
    // The old surface and agents are gone, so pointers and references to them must not be used
    // past the reset.
    EXPECT_EQ(Nav().Surface(), nullptr);
    EXPECT_EQ(Nav().AgentCount(), 0u);

    Nav().BuildSurface(OpenGround());
    NavMeshAgent* agent = MakeAgent(kWestStart);
    agent->SetDestination(kEastGoal);
    Frames(60);
    EXPECT_GT(agent->transform().Position().x, kWestStart.x + 1.0f);
}

TEST_F(NavMeshAgentTest, RebuildingTheSurfaceAfterAWallGoesShortensTheWalk) {
    NavSurface& surface = Nav().BuildSurface(WalledGround());
    NavMeshAgent* agent = MakeAgent(kWestStart);
    agent->SetDestination(kEastGoal);
    // A few frames let the path be found first; in the crowd the remaining distance is infinite
    // while a path is pending.
    Frames(6);
    const float around = agent->RemainingDistance();
    // Edits the geometry that the surface keeps; the mesh changes only with the rebuild below.
    surface.Geometry().boxes.clear();
    ASSERT_TRUE(Nav().RebuildSurface());
    ASSERT_TRUE(agent->SetDestination(kEastGoal));
    Frames(6);
    // The way around is about 46 m and the straight one 20 m, so the walk shrinks by about 26 m.
    EXPECT_LT(agent->RemainingDistance(), around - 20.0f);
}

}  // namespace
}  // namespace korvex::test
