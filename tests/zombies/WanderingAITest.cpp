/*
 * Checks how a wandering character picks its destinations around a home point or around itself.
 * Wanderer() builds the character and runs one frame, in which the component takes its home and
 * draws its period. The tests then let time pass or call ResetWander() directly and compare the
 * agent's destination with the point it should lie near.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class WanderingAITest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        BuildGround();
    }
    /// A character with an agent and a wander component, switched on at `position` (its home).
    WanderingAI* Wanderer(const glm::vec3& position) {
        GameObject* object = GameObject::Create("Survivor");
        object->transform.SetPosition(position);
        object->AddComponent<NavMeshAgent>();
        auto* wander = object->AddComponent<WanderingAI>();
        // The first frame must run before a test reads originalPos or wanderTimer, since both are
        // set then.
        Frames(1);
        return wander;
    }
};

TEST_F(WanderingAITest, TheWanderPeriodIsDrawnBetweenTheManagersBoundsAndHomeIsWhereItFirstRan) {
    WanderingAI* wander = Wanderer({3.0f, 0.0f, -2.0f});
    EXPECT_GE(wander->wanderTimer, manager->minTimeToWander);
    EXPECT_LE(wander->wanderTimer, manager->maxTimeToWander);
    EXPECT_LT(glm::distance(wander->originalPos, glm::vec3(3.0f, 0.0f, -2.0f)), 0.01f);
    // The timer may start anywhere within the period, so the first move can come sooner than a
    // full period.
    EXPECT_GE(wander->timer, 0.0f);
    EXPECT_LE(wander->timer, wander->wanderTimer);
}

TEST_F(WanderingAITest, AtTheEndOfEachPeriodTheAgentHeadsForAPointNearHome) {
    const glm::vec3 home{5.0f, 0.0f, 5.0f};
    WanderingAI* wander = Wanderer(home);
    for (int round = 0; round < 5; ++round) {
        const glm::vec3 before = wander->agent->Destination();
        // The longest possible period plus a margin, so at least one period ends in each round
        // whatever length was drawn.
        Seconds(manager->maxTimeToWander + 0.1);
        const glm::vec3 target = wander->agent->Destination();
        EXPECT_NE(target, before);
        EXPECT_LE(glm::distance(target, home), manager->wanderRadius * 2.0f + 0.1f);
    }
}

TEST_F(WanderingAITest, WanderingAroundTheCurrentPositionFollowsTheCharacterAwayFromHome) {
    WanderingAI* wander = Wanderer({0.0f, 0.0f, 0.0f});
    // With true the new point lies around the character's present position, with false around
    // home. The two places are about 42 m apart, so the destination shows which one was used.
    wander->navigateAroundOriginalPosition = true;
    wander->agent->Warp({30.0f, 0.0f, 30.0f});
    wander->ResetWander();
    EXPECT_LT(glm::distance(wander->agent->Destination(), glm::vec3(30.0f, 0.0f, 30.0f)), manager->wanderRadius * 2.0f);
    wander->navigateAroundOriginalPosition = false;
    wander->ResetWander();
    EXPECT_LT(glm::distance(wander->agent->Destination(), glm::vec3(0.0f)), manager->wanderRadius * 2.0f);
}

TEST_F(WanderingAITest, AFailedSampleKeepsTheCurrentDestination) {
    WanderingAI* wander = Wanderer({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(wander->agent->SetDestination({10.0f, 0.0f, 10.0f}));
    // Read back from the agent, because the stored destination need not equal the requested point
    // exactly.
    const glm::vec3 destination = wander->agent->Destination();
    wander->originalPos = {400.0f, 0.0f, 400.0f};  // no mesh within the wander radius
    wander->ResetWander();
    EXPECT_EQ(wander->agent->Destination(), destination);
}

}  // namespace
}  // namespace korvex::test
