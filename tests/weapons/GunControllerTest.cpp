/*
 * Checks the gun's repeating cycle: wait a third of the cycle time, aim for half of it, fire, and
 * begin the next cycle when the bullet lands. With no fuel or no target, the gun skips the aim and
 * shot and polls again after each wait. The tests follow this through the gun's counters for
 * shots, cycles and kills, and through the number of active and pooled bullets. Several interrupt
 * a cycle partway, by destroying the zombie or the gun or by switching the gun off and on, to show
 * that exactly one cycle goes on and that bullets return to the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "content/weapons/WeaponTuning.h"
#include "platform/Log.h"
#include "platform/Tweens.h"
#include "weapons/WeaponSceneFixture.h"

namespace korvex::test {
namespace {

constexpr double kFrameSlack = 2.5 / 60.0;  // waits and tweens end on frame boundaries

class GunControllerTest : public WeaponScene {
protected:
    static constexpr glm::vec3 kAhead{0.0f, 0.0f, 6.0f};
    /// A zombie that survives many shots: level 3, 240 health, 50 per shot.
    ZombieController* ToughZombieInRange(const glm::vec3& at = kAhead) {
        ZombieController* zombie = Zombie(3, at);
        InRange(zombie);
        return zombie;
    }
};

TEST_F(GunControllerTest, ACycleOfPointNineSecondsWaitsAThirdAimsAHalfThenFliesAndTheNextWaitStartsOnLanding) {
    // The times below follow from 0.9 s, a wait of 0.3 and an aim of 0.45, so a retuned table
    // fails here first with a clear cause.
    ASSERT_FLOAT_EQ(WeaponTuning::kGunCycleSecondsByFireRate[0], 0.9f);
    ZombieController* zombie = ToughZombieInRange();
    GunController* gun = Gun();
    GameObject& turret = gun->gun->gameObject();

    // The checks at 0.28 s and 0.33 s bracket the end of the 0.3 s wait; the aim shows up as a
    // tween on the turret.
    Seconds(0.28);
    EXPECT_EQ(Tweens::Count(&turret), 0) << "still in the 0.3 s wait";
    Seconds(0.05);
    EXPECT_EQ(Tweens::Count(&turret), 1) << "aiming after 0.3 s";
    EXPECT_EQ(gun->shotsFired, 0);

    const double firstShot = RunUntil([&] { return gun->shotsFired == 1; });
    // RunUntil's result is not counted from its own call: 0.33 s have already passed, yet the shot
    // is expected at 0.75. Later intervals are therefore differences between two results.
    EXPECT_NEAR(firstShot, 0.3 + 0.45, kFrameSlack);
    EXPECT_EQ(gun->cyclesStarted, 1) << "no new cycle while the bullet flies";
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 240.0f);

    const double landed = RunUntil([&] { return gun->cyclesStarted == 2; });
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 190.0f) << "the hit lands with the bullet";
    EXPECT_LT(landed - firstShot, 6.5 / 150.0 + kFrameSlack) << "150 m/s over about 6 m";

    const double secondShot = RunUntil([&] { return gun->shotsFired == 2; });
    EXPECT_NEAR(secondShot - landed, 0.75, kFrameSlack) << "the next cycle is timed from the landing";
}

TEST_F(GunControllerTest, OutOfFuelItHoldsFireAndKeepsPollingEveryThirdOfACycle) {
    ToughZombieInRange();
    Cells().outOfFuel.SetValue(true);
    GunController* gun = Gun();
    Seconds(3.0);
    EXPECT_EQ(gun->shotsFired, 0);
    // Polling once per 0.3 s gives about 10 cycles in 3 s; the tolerance absorbs waits that round
    // up to whole frames.
    EXPECT_NEAR(gun->cyclesStarted, 3.0 / 0.3, 1.5);
    Cells().outOfFuel.SetValue(false);
    // Long enough for the rest of a wait and the 0.45 s aim, but too short for a second shot,
    // which needs the flight and another 0.75 s.
    Seconds(1.2);
    EXPECT_EQ(gun->shotsFired, 1) << "fires again once refuelled";
}

TEST_F(GunControllerTest, WithNothingInRangeItSwingsBackToRestAndKeepsPolling) {
    GunController* gun = Gun();
    gun->gun->SetLocalRotation(Transform::Euler({0.0f, 120.0f, 0.0f}));
    // The 0.3 s wait, then 0.2 s for the swing back and 0.1 s to spare.
    Seconds(0.3 + 0.2 + 0.1);
    // Measures the single angle between the turret and its rest pose, whatever the axis, so the
    // rest pose need not be zero.
    const float off = glm::degrees(glm::angle(gun->gun->LocalRotation() * glm::inverse(gun->pivotRestPos->LocalRotation())));
    EXPECT_LT(off, 1.0f);
    Seconds(2.4);
    EXPECT_NEAR(gun->cyclesStarted, 3.0 / 0.3, 1.5);
    EXPECT_EQ(gun->shotsFired, 0);
}

TEST_F(GunControllerTest, AZombieDyingDuringTheAimGetsNoBulletAndANewCycleStarts) {
    ZombieController* zombie = ToughZombieInRange();
    GunController* gun = Gun();
    Seconds(0.5);  // mid-aim
    Destroy(&zombie->gameObject());
    Seconds(0.4);
    EXPECT_EQ(gun->shotsFired, 0);
    EXPECT_EQ(ActiveNamed("Bullet"), 0);
    // At 0.9 s the shot due at 0.75 s has been skipped and the cycle begun then is still in its
    // wait, so the count is exactly 2.
    EXPECT_EQ(gun->cyclesStarted, 2);
}

TEST_F(GunControllerTest, AZombieDyingDuringTheFlightTakesNoHitAndTheBulletGoesBackToThePool) {
    // At 150 m/s, 8 m take about 0.053 s, just over three frames, so the zombie can be destroyed
    // while the bullet is still flying.
    ZombieController* zombie = ToughZombieInRange({0.0f, 0.0f, 8.0f});
    GunController* gun = Gun();
    ASSERT_GT(RunUntil([&] { return gun->shotsFired == 1; }), 0.0);
    ASSERT_EQ(ActiveNamed("Bullet"), 1);
    Destroy(&zombie->gameObject());
    Seconds(0.2);
    EXPECT_EQ(ActiveNamed("Bullet"), 0);
    EXPECT_EQ(Engine::Get().Pool().IdleCount(WeaponTemplates::kBullet), 1);
    EXPECT_EQ(ActiveNamed("Shot Hit"), 0) << "no hit effect for a zombie that is gone";
    EXPECT_EQ(gun->cyclesStarted, 2);
}

TEST_F(GunControllerTest, ABulletThatKillsCountsAsAGunKill) {
    ZombieController* zombie = Zombie(0, kAhead);  // 30 health
    InRange(zombie);
    Ref<GameObject> body(&zombie->gameObject());
    GunController* gun = Gun();
    // The shot leaves at 0.75 s and lands about 0.04 s later. One hit of 50 is enough against 30
    // health.
    Seconds(1.0);
    EXPECT_FALSE(body);
    EXPECT_EQ(gun->kills, 1);
    EXPECT_EQ(manager->KillCount(), 1);
    EXPECT_EQ(ActiveNamed("Shot Hit"), 1);
}

TEST_F(GunControllerTest, SwitchedOffAndOnWhileABulletFliesItRunsOneCycleNotTwo) {
    manager->fireDamageValueMultiplierValue = 1.0f;  // 2 per shot: the zombie outlives the test
    ToughZombieInRange({0.0f, 0.0f, 8.0f});
    GunController* gun = Gun();
    ASSERT_GT(RunUntil([&] { return gun->shotsFired == 1; }), 0.0);
    gun->gameObject().SetActive(false);
    gun->gameObject().SetActive(true);  // a cycle starts here; the landing bullet must not start another
    Seconds(0.2);
    gunRange->zombies.clear();  // from now on the gun only polls, once per 0.3 s per running cycle
    // Counting starts only after the range is emptied. One running cycle then polls about 10 times
    // in 3 s, while two would reach about 20.
    const int before = gun->cyclesStarted;
    Seconds(3.0);
    EXPECT_NEAR(gun->cyclesStarted - before, 3.0 / 0.3, 1.5);
}

TEST_F(GunControllerTest, ACycleTimeOfZeroStartsOneCyclePerFrameWithoutRecursing) {
    // At 2 damage per shot, 240 health lasts 120 shots, so the target cannot die within the 60
    // frames below.
    manager->fireDamageValueMultiplierValue = 1.0f;
    GunController* gun = Gun();
    gun->timeToShootPerLevel = {0.0f};
    Frames(10);
    EXPECT_LE(gun->cyclesStarted, 12) << "an empty range polls once a frame";
    ToughZombieInRange();
    Frames(60);
    EXPECT_GT(gun->shotsFired, 10);
    // With no wait or aim left, the flight alone spaces the shots: a new cycle begins only on
    // landing, so two bullets are never in the air together.
    EXPECT_LE(ActiveNamed("Bullet"), 1);
}

TEST_F(GunControllerTest, LevelsPastTheAuthoredListsUseTheLastEntryAndLogOnce) {
    manager->fireDamageValueMultiplierValue = 1.0f;
    Cells().fireRateLevel.SetValue(99);
    Cells().fireDamageLevel.SetValue(42);
    ToughZombieInRange();
    GunController* gun = Gun();
    Frames(1);
    ASSERT_FALSE(gun->gunVisuals.empty());
    // Stops one short of the end, since the last visual is the one that must be shown. Writing i +
    // 1 also avoids the wraparound of size() - 1 on an empty list.
    for (size_t i = 0; i + 1 < gun->gunVisuals.size(); ++i) EXPECT_FALSE(gun->gunVisuals[i]->ActiveInHierarchy());
    EXPECT_TRUE(gun->gunVisuals.back()->ActiveInHierarchy());
    ASSERT_NE(gun->spawnPos, nullptr);
    Seconds(3.0);
    // The last fire rate (0.36 s) gives about 3 / (0.36 * 5 / 6 + flight) shots.
    EXPECT_GE(gun->shotsFired, 7);
    // Several cycles have run by now, so the count of 1 shows that the warning is not repeated
    // each time the fire rate is looked up.
    EXPECT_EQ(Log::Count("timeToShootPerLevel"), 1);
    EXPECT_EQ(Log::Count("gunVisuals"), 1);
}

TEST_F(GunControllerTest, ADamageUpgradeShowsItsVisualAndMovesTheMuzzle) {
    GunController* gun = Gun();
    Frames(1);
    Transform* before = gun->spawnPos;
    Cells().fireDamageLevel.SetValue(4);
    // No frame runs after the cell is set, so the visual must switch as part of the change itself.
    EXPECT_TRUE(gun->gunVisuals[4]->ActiveInHierarchy());
    EXPECT_FALSE(gun->gunVisuals[0]->ActiveInHierarchy());
    EXPECT_NE(gun->spawnPos, before);
    // The muzzle is a child of the visible gun model, so bullets start from the barrel that is
    // shown.
    EXPECT_EQ(gun->spawnPos->Parent(), &gun->gunVisuals[4]->transform);
    Cells().gunScale.SetValue(1.5f);
    EXPECT_EQ(gun->transform().LocalScale(), glm::vec3(1.5f));
}

TEST_F(GunControllerTest, ABulletInFlightWhenTheGunIsDestroyedReturnsWithoutItsHit) {
    ZombieController* zombie = ToughZombieInRange({0.0f, 0.0f, 8.0f});
    GunController* gun = Gun();
    ASSERT_GT(RunUntil([&] { return gun->shotsFired == 1; }), 0.0);
    Destroy(&gun->gameObject());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 240.0f);
    // The bullet outlives its gun: 0.3 s is well past the 0.053 s flight, and it must be back in
    // the pool although its owner is gone.
    EXPECT_EQ(Engine::Get().Pool().IdleCount(WeaponTemplates::kBullet), 1);
}

}  // namespace
}  // namespace korvex::test
