/*
 * Checks the list of zombies touching the vehicle's front and the two results drawn from it, a
 * speed modifier and a tough-zombie flag. The tests feed zombies in by calling the trigger
 * handlers directly, then either call Evaluate or let the timed tick do it. Entries must also
 * disappear without an exit event, when a zombie dies, its collider is switched off or the front
 * is reset. The gun range keeps a similar list with its own timing, so several tests compare the
 * two.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"
#include "platform/physics/SphereCollider.h"
#include "zombies/ZombieLookup.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class FrontContactTest : public ZombieScene {
protected:
    // Hands the zombie's own collider straight to the handler, so no real overlap or physics step
    // is needed.
    void Touch(ZombieController* zombie) { front->OnTriggerEnter(*zombie->coll); }
    void Leave(ZombieController* zombie) { front->OnTriggerExit(*zombie->coll); }
};

struct FrontCase {
    std::vector<int> levels;
    int sawLevel;
    int amountPerSawLevel;
    float toughThreshold;
    float expectedModifier;
    bool expectedTough;
};

class FrontEvaluationTest : public FrontContactTest, public ::testing::WithParamInterface<FrontCase> {};

// The modifier is the saw level times its amount, minus 5 per level of the strongest zombie, and
// never above 0. The flag is raised when the unclamped value plus 1 is strictly below the
// threshold, which is why 6.0 and 6.5 give different answers for a value of 6. In {0, 3, 1} the
// strongest is neither first nor last, so the order of contact cannot decide the result.
TEST_P(FrontEvaluationTest, TheStrongestTouchingZombieSetsTheSlowdownAndTheToughFlag) {
    const FrontCase& c = GetParam();
    sawQuality.SetValue(c.sawLevel);
    front->amountForSawQualityToAffectSpeed = c.amountPerSawLevel;
    front->speedToHitToughZombie = c.toughThreshold;
    for (int level : c.levels) Touch(Zombie(level));
    front->Evaluate();
    EXPECT_FLOAT_EQ(front->speedModifier, c.expectedModifier);
    EXPECT_EQ(toughFlag.Value(), c.expectedTough);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontEvaluationTest,
    ::testing::Values(
        // 4 x 2 - 5 x 3 = -7; tough because -6 < 0.
        FrontCase{{0, 3, 1}, 2, 4, 0.0f, -7.0f, true},
        // 4 x 5 - 15 = 5, clamped to 0; the flag judges the unclamped 5 + 1 = 6.
        FrontCase{{0, 3, 1}, 5, 4, 6.0f, 0.0f, false},
        FrontCase{{0, 3, 1}, 5, 4, 6.5f, 0.0f, true},
        // Level-0 zombies never raise the flag, however high the threshold.
        FrontCase{{0, 0}, 0, 4, 100.0f, 0.0f, false},
        // An empty front.
        FrontCase{{}, 3, 4, 100.0f, 0.0f, false}));

TEST_F(FrontContactTest, AZombieEnteringTwiceIsListedOnce) {
    ZombieController* zombie = Zombie(1);
    Touch(zombie);
    Touch(zombie);
    EXPECT_EQ(front->zombies.size(), 1u);
    // One exit is enough after two entries, so contacts are not counted per zombie.
    Leave(zombie);
    EXPECT_TRUE(front->zombies.empty());
}

TEST_F(FrontContactTest, TheSlowdownChangesOnlyAtTheTenthOfASecondTick) {
    front->amountForSawQualityToAffectSpeed = 4;
    Frames(1);
    Touch(Zombie(2));
    // The touch alone changes the list but not the modifier. The 0.12 s that follow are just
    // longer than one tick, and a level 2 zombie then costs 5 x 2 = 10.
    EXPECT_FLOAT_EQ(front->speedModifier, 0.0f);
    Seconds(0.12);
    EXPECT_FLOAT_EQ(front->speedModifier, -10.0f);
}

TEST_F(FrontContactTest, AKilledZombieLeavesTheFrontAtOnceAndTheGunRangeWithinAFifthOfASecond) {
    ZombieController* zombie = Zombie(0);
    Touch(zombie);
    gunRange->OnTriggerEnter(*zombie->coll);
    Frames(1);
    zombie->KillZombie();
    // No frame runs after the kill, so the front must have been told directly.
    EXPECT_TRUE(front->zombies.empty());
    EXPECT_EQ(gunRange->zombies.size(), 1u) << "the gun range drops the dead by pruning, not at the kill";
    // Slightly more than the 0.2 s pruning interval, leaving a frame for the prune to fall in.
    Seconds(0.22);
    EXPECT_TRUE(gunRange->zombies.empty());
}

TEST_F(FrontContactTest, ADeadOrComponentlessZombieIsNeverListed) {
    ZombieController* dead = Zombie(3);
    dead->dead = true;
    // The name is a valid level number, so the object can only be turned away for lacking the
    // zombie component.
    GameObject* impostor = GameObject::Create("2");
    impostor->SetTag("Zombie");
    auto* impostorCollider = impostor->AddComponent<SphereCollider>();
    Touch(dead);
    front->OnTriggerEnter(*impostorCollider);
    gunRange->OnTriggerEnter(*impostorCollider);
    EXPECT_TRUE(front->zombies.empty());
    EXPECT_TRUE(gunRange->zombies.empty());
    // One line comes from the front and one from the gun range; the dead zombie adds none.
    EXPECT_EQ(Log::Count("tagged Zombie but has no zombie component"), 2);
}

TEST_F(FrontContactTest, AListedObjectWhoseNameIsNotANumberCountsAsLevelZero) {
    front->amountForSawQualityToAffectSpeed = 4;
    front->speedToHitToughZombie = 100.0f;
    ZombieController* zombie = Zombie(3);
    zombie->gameObject().SetName("Zombie(Clone)");
    Touch(zombie);
    // The line is already logged on entry, before Evaluate runs.
    EXPECT_EQ(Log::Count("counts it as level 0"), 1);
    front->Evaluate();
    EXPECT_FLOAT_EQ(front->speedModifier, 0.0f);
    // The threshold of 100 would mark any higher level as tough, so the lowered flag confirms
    // level 0 was used and not the 3 the zombie was created with.
    EXPECT_FALSE(toughFlag.Value());
}

TEST_F(FrontContactTest, ADisabledFrontIgnoresEntriesAndExits) {
    ZombieController* listed = Zombie(1);
    Touch(listed);
    // The test calls the handlers itself, so the handlers have to check the enabled state on their
    // own.
    front->SetEnabled(false);
    Touch(Zombie(2));
    Leave(listed);
    EXPECT_EQ(front->zombies.size(), 1u);
}

TEST_F(FrontContactTest, ResetClearsTheListTheSlowdownAndTheFlag) {
    front->speedToHitToughZombie = 100.0f;
    Touch(Zombie(3));
    front->Evaluate();
    // The flag must be up first, otherwise finding it down after Reset would prove nothing.
    ASSERT_TRUE(toughFlag.Value());
    front->Reset();
    EXPECT_TRUE(front->zombies.empty());
    EXPECT_FLOAT_EQ(front->speedModifier, 0.0f);
    EXPECT_FALSE(toughFlag.Value());
}

TEST_F(FrontContactTest, TheFrontLeavesItsParentAndClearsTheFlagWhenCreated) {
    toughFlag.SetValue(true);
    GameObject* volume = nullptr;
    {
        BuildScope build;
        GameObject* vehicle = GameObject::Create("Car");
        volume = GameObject::Create("Front Volume", &vehicle->transform);
        volume->transform.SetLocalPosition({0.0f, 0.5f, 2.0f});
        vehicle->transform.SetPosition({10.0f, 0.0f, 0.0f});
        // The flag pointer is filled in only after AddComponent returns, so the clearing has to
        // happen later than the add. The checks wait until the build scope has closed.
        volume->AddComponent<DetectZombiesTouchingFront>()->hittingToughZombie = &toughFlag;
    }
    EXPECT_EQ(volume->transform.Parent(), nullptr);
    // Leaving the parent keeps the world position: the car's {10, 0, 0} plus the local {0, 0.5,
    // 2}.
    EXPECT_EQ(volume->transform.Position(), glm::vec3(10.0f, 0.5f, 2.0f));
    EXPECT_FALSE(toughFlag.Value());
}

TEST_F(FrontContactTest, SwitchingAZombiesColliderOffDropsItFromBothListsAndLowersTheSlowdown) {
    front->amountForSawQualityToAffectSpeed = 4;
    MoveVehicle({0.0f, 0.0f, 0.0f});
    ZombieController* zombie = Zombie(2, {3.0f, 0.0f, 0.0f});
    Seconds(0.5);
    ASSERT_TRUE(zombie->collEnabled);
    Touch(zombie);
    gunRange->OnTriggerEnter(*zombie->coll);
    Seconds(0.2);
    ASSERT_FLOAT_EQ(front->speedModifier, -10.0f);
    // The zombie goes from 3 m to 37 m away, which switches its collider off. No exit is sent by
    // the test, so both lists must drop it because of the switch, and the modifier follows at the
    // next tick.
    MoveVehicle({40.0f, 0.0f, 0.0f});
    Seconds(0.5);
    EXPECT_FALSE(zombie->collEnabled);
    EXPECT_FALSE(zombie->coll->Enabled());
    EXPECT_TRUE(front->zombies.empty());
    EXPECT_TRUE(gunRange->zombies.empty());
    EXPECT_FLOAT_EQ(front->speedModifier, 0.0f);
}

TEST_F(FrontContactTest, ReactivatingTheGunRangeEmptiesItsListUntilZombiesEnterAgain) {
    ZombieController* zombie = Zombie(0);
    gunRange->OnTriggerEnter(*zombie->coll);
    gunRange->gameObject().SetActive(false);
    gunRange->gameObject().SetActive(true);
    EXPECT_TRUE(gunRange->zombies.empty());
    gunRange->OnTriggerEnter(*zombie->coll);
    gunRange->OnTriggerEnter(*zombie->coll);
    // As with the front, a repeated entry must not list the zombie twice.
    EXPECT_EQ(gunRange->zombies.size(), 1u);
}

}  // namespace
}  // namespace korvex::test
