/*
 * Plays a whole boss fight in a built scene: limbs are sawn through with timed hits, and the
 * boss's phase, health cell, death and destroyed event are read back. Each boss test sets its
 * world, saw or unlock cells first, then builds the boss and runs frames before touching a limb.
 * Limb destruction and boss recovery share one clock, so the waits between limbs are part of what
 * is tested. The last test checks the clamped per-world lookup without a scene.
 */
#include <gtest/gtest.h>

#include "BossSceneFixture.h"
#include "levels/PerWorldList.h"
#include "platform/Log.h"

namespace korvex::test {

namespace {

class BossTest : public BossScene {};

TEST_F(BossTest, HealthReadsOneThenAThirdOfTheLimbsPerLimbAndTheBossDiesOnTheLast) {
    BuildBoss();
    Frames(2);
    boss->StartChasingPlayerAfterIntro();
    EXPECT_FLOAT_EQ(health.Value(), 1.0f);
    // The expected value is 0.3 divided by the number of limbs lost: 0.3 / 1, 0.3 / 2, 0.3 / 3.
    const float expected[kLimbs] = {0.3f, 0.15f, 0.1f};
    for (int i = 0; i < kLimbs; ++i) {
        SawOff(i);
        EXPECT_EQ(boss->attackPhase, i + 1);
        EXPECT_FLOAT_EQ(health.Value(), expected[i]) << "after limb " << i + 1;
        EXPECT_TRUE(limbs[static_cast<size_t>(i)]->Destroyed());
        EXPECT_EQ(boss->Dead(), i == kLimbs - 1);
        // The boss refuses to lose a limb while it recovers from the previous one, so the next cut
        // must wait.
        Seconds(kPastRecovery);
    }
    EXPECT_EQ(bossDestroyedRaised, 1);
    Seconds(4.0);  // the death burst: at most six splats, each after up to half a second
    EXPECT_EQ(GameObject::Find("Boss"), nullptr);
}

TEST_F(BossTest, ALimbInWorldThreeHasSixTimesItsHealthAndTheSixthHitOf110DestroysIt) {
    world.SetValue(2);
    sawQuality.SetValue(3);
    sawDamagePerLevel.SetValue(20.0f);
    BuildBoss(100.0f);
    Frames(2);
    BossLimb& limb = *limbs[0];
    EXPECT_FLOAT_EQ(limb.limbHealth, 600.0f);
    limb.StartHittingBossLimb();
    // Four and a half periods end at 0.9 s, midway between the fifth and sixth hits, so rounding
    // of frame times cannot change the count. Five hits of 110 take 550 of 600 and leave 50.
    Seconds(4.5 * kHitPeriod);  // hits at 0, 0.2, 0.4, 0.6, 0.8 s
    EXPECT_FLOAT_EQ(limb.limbHealth, 50.0f);
    EXPECT_FALSE(limb.Destroyed());
    Seconds(kHitPeriod);
    EXPECT_TRUE(limb.Destroyed());
    EXPECT_EQ(boss->attackPhase, 1);
    EXPECT_EQ(limb.limbToShrink->transform.LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(Log::Contains("Hit Limb"));
}

TEST_F(BossTest, ASecondTouchOfALimbChangesNothingAndOneTouchIsEnough) {
    BuildBoss(200.0f);
    Frames(2);
    limbs[0]->StartHittingBossLimb();
    Frames(1);
    limbs[0]->StartHittingBossLimb();
    Seconds(1.6);  // 400 of health at 50 a hit: gone at the eighth hit, 1.4 s in
    EXPECT_TRUE(limbs[0]->Destroyed());
    EXPECT_EQ(boss->attackPhase, 1);
}

TEST_F(BossTest, ADestroyedLimbIsCountedOnceAndTakesNoMoreHits) {
    BuildBoss();
    Frames(2);
    SawOff(0);
    ASSERT_EQ(boss->attackPhase, 1);
    // The health is kept after destruction, so a hit loop that went on running would show as a
    // lower value later.
    const float left = limbs[0]->limbHealth;
    Seconds(3.0 * kPastRecovery);
    EXPECT_EQ(boss->attackPhase, 1);
    EXPECT_FALSE(boss->Dead());
    EXPECT_FLOAT_EQ(limbs[0]->limbHealth, left);
    EXPECT_FALSE(limbs[0]->hittingLimbCR.IsRunning());
    EXPECT_FALSE(limbs[0]->hitMarker->Enabled());
}

TEST_F(BossTest, ALimbDestroyedDuringTheRecoveryIsNotCountedThenButFallsAtTheNextHitAfterIt) {
    BuildBoss();
    Frames(2);
    SawOff(0);
    ASSERT_TRUE(boss->losingArm);
    SawOff(1);  // its health is gone while the boss recovers: refused, not kept for later
    EXPECT_EQ(boss->attackPhase, 1);
    EXPECT_FALSE(limbs[1]->Destroyed());
    // The hit loop outlives the refusal, and its next hit after the recovery is what brings the
    // limb down.
    EXPECT_TRUE(limbs[1]->hittingLimbCR.IsRunning());
    Seconds(kPastRecovery);
    EXPECT_TRUE(limbs[1]->Destroyed());
    EXPECT_EQ(boss->attackPhase, 2);
    Seconds(3.0 * kPastRecovery);
    EXPECT_EQ(boss->attackPhase, 2);
}

TEST_F(BossTest, KillingTheBossOfAnOlderWorldDoesNotRaiseTheUnlock) {
    // The same kill that raises the event once in the first test must raise nothing with this
    // unlock value.
    unlocked.SetValue(1);
    BuildBoss();
    Frames(2);
    for (int i = 0; i < kLimbs; ++i) {
        SawOff(i);
        Seconds(kPastRecovery);
    }
    EXPECT_EQ(bossDestroyedRaised, 0);
}

TEST_F(BossTest, WorldIndexTenAfterTheLastBossReadsTheLastEntryOfEachPerWorldList) {
    world.SetValue(10);
    BuildBoss();
    Seconds(0.2);  // the start sequence dresses the body
    EXPECT_EQ(boss->LimbFlashColor(), boss->limbColorFlashByLevel.back());
    EXPECT_EQ(boss->ZombieLevel(), boss->zombieLevels.back());
    EXPECT_EQ(limbs[0]->flashRedColor, boss->limbColorFlashByLevel.back());
    EXPECT_EQ(body->SharedMaterials()[0]->Name(), "World 9");
    EXPECT_TRUE(Log::Contains("world 10 is outside the 10 authored entries; using entry 9"));
}

TEST(PerWorldEntryTest, ClampsBothWaysAndGivesNothingForAnEmptyList) {
    const std::vector<int> list = {4, 5, 6};
    struct Case {
        int world;
        int expected;
    };
    // With three entries, worlds 3 and 11 clamp to index 2 and read 6, while -1 clamps to index 0
    // and reads 4.
    for (const Case& c : {Case{0, 4}, Case{2, 6}, Case{3, 6}, Case{11, 6}, Case{-1, 4}})
        EXPECT_EQ(*PerWorldEntry(list, c.world, "test"), c.expected) << "world " << c.world;
    // The lookup returns a pointer, so an empty list is answered with null and callers must check
    // before dereferencing.
    EXPECT_EQ(PerWorldEntry(std::vector<int>{}, 0, "test"), nullptr);
}

}  // namespace

}  // namespace korvex::test
