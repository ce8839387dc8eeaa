/*
 * Follows a zombie from noticing the vehicle, through its run and attack clip, to being reset.
 * AwakeZombie() switches on the agent and the wandering, which the tests need before they call
 * CheckAttackPlayer() or ResetZombie(). The attack unfolds over time after the call, so the tests
 * advance the clock and then read the clip, the speed and the destination.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "platform/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

/// Attack runs and resets, as the navigation upkeep calls them after a rebuild.
class ZombieAttackTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        BuildGround();
    }
    /// A zombie that has woken near the vehicle: navigation on, home taken.
    ZombieController* AwakeZombie(const glm::vec3& position) {
        ZombieController* zombie = Zombie(0, position);
        zombie->agent->SetEnabled(true);
        zombie->wanderingAI->SetEnabled(true);
        // Gives the wandering component its first frame, in which it takes the position as the
        // home that ResetZombie() returns to.
        Frames(1);
        return zombie;
    }
    static std::string ClipOf(const ZombieController* zombie) { return zombie->bakedAnimator->CurrentClip()->name; }
};

TEST_F(ZombieAttackTest, AZombieNearTheVehicleRunsAtWhereItWasAndThenPlaysItsAttack) {
    const glm::vec3 vehicleAt{8.0f, 0.0f, 0.0f};
    MoveVehicle(vehicleAt);
    ZombieController* zombie = AwakeZombie({0.0f, 0.0f, 0.0f});
    zombie->CheckAttackPlayer();
    // The call only begins the run: the walk clip still plays, and the attack clip follows later.
    EXPECT_EQ(ClipOf(zombie), "Zombie walk");
    Seconds(0.1);
    MoveVehicle({-20.0f, 0.0f, 0.0f});  // the destination is taken once, not refreshed
    EXPECT_FLOAT_EQ(zombie->agent->speed, manager->moveSpeedWhileAttacking);
    // Such a high acceleration brings the agent to its attack speed almost at once; a reset puts
    // it back to 20.
    EXPECT_FLOAT_EQ(zombie->agent->acceleration, 10000.0f);
    EXPECT_FALSE(zombie->wanderingAI->Enabled());
    EXPECT_LT(glm::distance(zombie->agent->Destination(), vehicleAt), 0.5f);
    Seconds(1.0);
    EXPECT_EQ(ClipOf(zombie), "Zombie Attack");
    EXPECT_LT(glm::distance(zombie->agent->Destination(), vehicleAt), 0.5f);
}

TEST_F(ZombieAttackTest, AZombieOutOfReachOrSwitchedOffDoesNotAttack) {
    MoveVehicle({0.0f, 0.0f, 0.0f});
    // One metre past the reach, while the other zombie stands well within it at 2 m and is kept
    // from attacking only by being inactive.
    ZombieController* far = AwakeZombie({0.0f, 0.0f, kAttackReach + 1.0f});
    ZombieController* hidden = AwakeZombie({0.0f, 0.0f, 2.0f});
    hidden->gameObject().SetActive(false);
    far->CheckAttackPlayer();
    hidden->CheckAttackPlayer();
    // Longer than the 1.1 s after which the attacking zombie of the first test plays its attack
    // clip.
    Seconds(1.5);
    EXPECT_EQ(ClipOf(far), "Zombie walk");
    EXPECT_EQ(ClipOf(hidden), "Zombie walk");
    EXPECT_NE(far->agent->speed, manager->moveSpeedWhileAttacking);
}

TEST_F(ZombieAttackTest, ResetSendsTheZombieHomeToWalkAtTheOrdinarySpeed) {
    MoveVehicle({6.0f, 0.0f, 0.0f});
    const glm::vec3 home{0.0f, 0.0f, 3.0f};
    ZombieController* zombie = AwakeZombie(home);
    zombie->CheckAttackPlayer();
    Seconds(1.5);
    ASSERT_EQ(ClipOf(zombie), "Zombie Attack");
    zombie->ResetZombie();
    // No frame has run since the reset, so the zombie is put back at home directly and does not
    // walk there.
    EXPECT_LT(glm::distance(zombie->transform().Position(), home), 0.1f);
    EXPECT_TRUE(zombie->wanderingAI->Enabled());
    EXPECT_EQ(ClipOf(zombie), "Zombie walk");
    EXPECT_FLOAT_EQ(zombie->agent->speed, manager->moveSpeedNotAttacking);
    EXPECT_FLOAT_EQ(zombie->agent->acceleration, 20.0f);
}

TEST_F(ZombieAttackTest, ResetWithoutACrowdAnimatorWritesItsDiagnosticLine) {
    ZombieController* zombie = AwakeZombie({0.0f, 0.0f, 3.0f});
    // Without an animator the reset must still run through and write its line once.
    zombie->bakedAnimator = nullptr;
    zombie->ResetZombie();
    EXPECT_EQ(Log::Count("Snapshot mesh is null0"), 1);
}

TEST_F(ZombieAttackTest, TheTurnTowardTheVehicleIsOnePartialStep) {
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 0.0f});
    // glm::quat takes w first, so this is the identity: the zombie faces +Z with a yaw of 0, the
    // baseline for both checks.
    zombie->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Frames(1);
    // The offset is about 0.07 m long, under the 0.1 m limit.
    zombie->InstantlyTurn({0.05f, 0.0f, 0.05f});
    EXPECT_NEAR(zombie->transform().EulerAngles().y, 0.0f, 1e-3f) << "within 0.1 m: no turn";
    // The target lies 90 degrees to the side, and one call covers a third of that, 30 degrees.
    zombie->InstantlyTurn({10.0f, 0.0f, 0.0f});
    // Factor 1/60 x 20 = 1/3 of the way from +Z to +X.
    EXPECT_NEAR(zombie->transform().EulerAngles().y, 30.0f, 0.5f);
}

}  // namespace
}  // namespace korvex::test
