/*
 * Fires the vehicle's rocket launcher in a small zombie scene and checks its timing, its flying
 * rockets and the explosions they leave. The launcher tests fill the gun range by hand, switch a
 * launcher on and step game time with RunUntil or Seconds, reading shotsFired, cyclesStarted and
 * the tracker's bomb list. The explosion tests do without a launcher: they spawn a blast through
 * effects or take one from the shared pool. A second fixture adds daily missions, so that the
 * kills a blast reports can be told from kills made by other weapons in the same frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/weapons/WeaponTuning.h"
#include "platform/Log.h"
#include "platform/clock/LocalClock.h"
#include "platform/physics/Collider.h"
#include "platform/store/KeyValueStore.h"
#include "economy/SaveKeys.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "weapons/ExplosionController.h"
#include "weapons/SetSizeBasedOnBoomRadiusLevel.h"
#include "weapons/WeaponSceneFixture.h"

namespace korvex::test {
namespace {

// About 0.042 s. RunUntil looks at its condition only after a whole frame, so a measured moment
// can come late, and the difference of two moments carries both errors.
constexpr double kFrameSlack = 2.5 / 60.0;

class RocketLauncherTest : public WeaponScene {
protected:
    /// A zombie in range whose collider is on, as it is near the vehicle.
    ZombieController* ZombieAt(const glm::vec3& at, int level = 0) {
        ZombieController* zombie = Zombie(level, at);
        // The blast works on the colliders that enter its trigger, so with this one off the zombie
        // would never be noticed.
        zombie->coll->SetEnabled(true);
        return zombie;
    }
    // The newest explosion is the last in the list. An empty list gives null, so callers first
    // make sure that a bomb has been recorded.
    static GameObject* LiveExplosion(const std::vector<Ref<GameObject>>& bombs) {
        return bombs.empty() ? nullptr : bombs.back().Get();
    }
};

TEST_F(RocketLauncherTest, WithTwoSecondsItWaitsOneFiresAtOnceAndWaitsAgainFromTheLanding) {
    ZombieController* zombie = Zombie(3, {0.0f, 0.0f, 6.0f});
    InRange(zombie);
    RocketLauncherController* launcher = Launcher(2.0f);

    // This is a point in game time, not a duration, so comparing it with 1.0 relies on the
    // launcher having been switched on at about time zero. A timeout gives -1 and fails the
    // comparison as well.
    const double launch = RunUntil([&] { return launcher->shotsFired == 1; });
    EXPECT_NEAR(launch, 1.0, kFrameSlack);
    EXPECT_EQ(ActiveNamed("Rocket"), 1);
    zombie->transform().SetPosition({6.0f, 0.0f, 6.0f});  // out of the blast, still in range
    const double landing = RunUntil([&] { return !tracker->bombs.empty(); });
    EXPECT_NEAR(landing - launch, 0.5, kFrameSlack);
    EXPECT_EQ(ActiveNamed("Rocket"), 0);
    // The next wait counts from the landing: shots at about 1.0 and 2.5 s with the landing at 1.5
    // s. A wait counted from the launch would bring the second shot at 2.0 s.
    const double second = RunUntil([&] { return launcher->shotsFired == 2; });
    EXPECT_NEAR(second - landing, 1.0, kFrameSlack);
}

TEST_F(RocketLauncherTest, TheRocketLandsWhereTheZombieStoodAndFiresEvenOutOfFuel) {
    Cells().outOfFuel.SetValue(true);
    ZombieController* zombie = Zombie(3, {3.0f, 0.0f, 5.0f});
    InRange(zombie);
    Launcher(2.0f);
    // RunUntil answers -1 on timeout, so asserting a positive time ends the test here instead of
    // letting it go on without a rocket.
    ASSERT_GT(RunUntil([&] { return ActiveNamed("Rocket") == 1; }), 0.0);
    zombie->transform().SetPosition({-4.0f, 0.0f, 5.0f});  // walks away after the launch
    ASSERT_GT(RunUntil([&] { return !tracker->bombs.empty(); }), 0.0);
    const glm::vec3 blast = LiveExplosion(tracker->bombs)->transform.Position();
    // Only x tells the two places apart: 3 is where the zombie stood at the launch and -4 where it
    // is now, while z is 5 in both.
    EXPECT_NEAR(blast.x, 3.0f, 1e-3f);
    EXPECT_NEAR(blast.z, 5.0f, 1e-3f);
}

TEST_F(RocketLauncherTest, SwitchedOffAndOnWhileARocketFliesItKeepsOneCycle) {
    InRange(Zombie(3, {0.0f, 0.0f, 6.0f}));
    RocketLauncherController* launcher = Launcher(2.0f);
    ASSERT_GT(RunUntil([&] { return launcher->shotsFired == 1; }), 0.0);
    launcher->gameObject().SetActive(false);
    launcher->gameObject().SetActive(true);  // a cycle starts here; the landing rocket must not start another
    // Longer than the half-second flight, so the rocket has landed before the counting starts.
    Seconds(0.6);
    gunRange->zombies.clear();  // from now on the launcher only polls, once per second per running cycle
    const int before = launcher->cyclesStarted;
    Seconds(4.0);
    // One cycle polling each second starts about 4 times in 4 s, with one either way for where the
    // window falls. Had the landing started a second cycle, the count would be about 8.
    EXPECT_NEAR(launcher->cyclesStarted - before, 4, 1);
}

TEST_F(RocketLauncherTest, ARocketInFlightStillExplodesWhenTheLauncherIsSwitchedOffButStartsNothing) {
    InRange(Zombie(3, {0.0f, 0.0f, 6.0f}));
    RocketLauncherController* launcher = Launcher(2.0f);
    ASSERT_GT(RunUntil([&] { return launcher->shotsFired == 1; }), 0.0);
    launcher->gameObject().SetActive(false);
    Seconds(0.6);
    EXPECT_EQ(tracker->bombs.size(), 1u);
    // Time enough for another wait of one second and another shot, so the unchanged counters show
    // that the landing restarted nothing.
    Seconds(3.0);
    EXPECT_EQ(launcher->shotsFired, 1);
    EXPECT_EQ(launcher->cyclesStarted, 1);
}

TEST_F(RocketLauncherTest, ARocketInFlightWhenTheLauncherIsDestroyedGoesBackWithoutExploding) {
    InRange(Zombie(3, {0.0f, 0.0f, 6.0f}));
    RocketLauncherController* launcher = Launcher(2.0f);
    ASSERT_GT(RunUntil([&] { return launcher->shotsFired == 1; }), 0.0);
    Destroy(&launcher->gameObject());
    // Twice the flight time: a rocket still under way would have exploded by now.
    Seconds(1.0);
    EXPECT_TRUE(tracker->bombs.empty());
    // The rocket must outlive its launcher and return to the pool, or the pooled object would be
    // lost with every launcher destroyed in mid-flight.
    EXPECT_EQ(Engine::Get().Pool().IdleCount(WeaponTemplates::kRocket), 1);
}

TEST_F(RocketLauncherTest, TheExplosionKillsWhatItTouchesInItsFirstThreeTenthsOnly) {
    ZombieController* inside = ZombieAt({1.0f, 0.0f, 0.0f}, 3);  // 240 health: dies anyway
    // Starts far out of reach and is moved into the blast later, when the killing time is over.
    ZombieController* late = ZombieAt({30.0f, 0.0f, 0.0f});
    ZombieController* outside = ZombieAt({6.0f, 0.0f, 0.0f});
    // A Ref turns false once its object is destroyed, so the checks below can ask about a dead
    // zombie without touching a dangling pointer.
    Ref<GameObject> insideBody(&inside->gameObject());
    Ref<GameObject> lateBody(&late->gameObject());
    Ref<GameObject> outsideBody(&outside->gameObject());
    effects->SpawnRocketExplosion(glm::vec3(0.0f));
    Seconds(0.1);
    EXPECT_FALSE(insideBody);
    EXPECT_TRUE(outsideBody);
    // Together with the 0.1 s above this makes 0.35 s, just past the 0.3 s in which the blast
    // kills.
    Seconds(0.25);
    late->transform().SetPosition({0.5f, 0.0f, 0.0f});
    Seconds(0.5);
    EXPECT_TRUE(lateBody) << "entering after 0.3 s, it survives";
    // One kill in all: the zombie at x = 1. The one at x = 6 was never touched and the late one
    // came after the killing time.
    EXPECT_EQ(manager->KillCount(), 1);
}

TEST_F(RocketLauncherTest, AnExplosionIsABombForItsThreeSecondsAndReusedExplosionsKillAgain) {
    effects->SpawnRocketExplosion(glm::vec3(0.0f));
    ASSERT_EQ(tracker->bombs.size(), 1u);
    // Just past the three seconds, when the explosion leaves the bomb list and goes back to the
    // pool.
    Seconds(3.05);
    EXPECT_TRUE(tracker->bombs.empty());
    ZombieController* zombie = ZombieAt({0.5f, 0.0f, 0.0f});
    Ref<GameObject> body(&zombie->gameObject());
    effects->SpawnRocketExplosion(glm::vec3(0.0f));
    // No idle object remains, so this blast reuses the returned one. The kill below then proves
    // that its killing time starts afresh on each spawn.
    EXPECT_EQ(Engine::Get().Pool().IdleCount(WeaponTemplates::kRocketExplosion), 0) << "the same object again";
    Seconds(0.1);
    EXPECT_FALSE(body);
}

TEST_F(RocketLauncherTest, AtBlastLevelTwoWithSizesOneOneAndAHalfTwoPointTwoTheExplosionIsScaledByTwoPointTwo) {
    Cells().boomRadiusLevel.SetValue(2);
    // Taking an explosion, editing its sizes and returning it prepares the very object that the
    // next spawn receives; the assertion on probe below confirms that. The sizes have to be in
    // place before the spawn, which applies the scale.
    GameObject* probe = Engine::Get().Pool().Take(WeaponTemplates::kRocketExplosion, glm::vec3(0.0f));
    // The level is used as an index from zero, so level 2 picks the third entry, 2.2.
    probe->GetComponent<SetSizeBasedOnBoomRadiusLevel>()->sizesPerLevel = {1.0f, 1.5f, 2.2f};
    Engine::Get().Pool().Return(probe);
    effects->SpawnRocketExplosion(glm::vec3(0.0f));
    GameObject* explosion = LiveExplosion(tracker->bombs);
    ASSERT_EQ(explosion, probe);
    EXPECT_EQ(explosion->transform.LocalScale(), glm::vec3(2.2f));

    // The blast reaches as far as its scale says: 2.2 x the base radius.
    ZombieController* far = ZombieAt({WeaponTuning::kBlastRadius * 2.0f, 0.0f, 0.0f});
    // The zombie's centre is at twice the base radius: outside a blast of scale 1, inside one of
    // scale 2.2.
    Ref<GameObject> farBody(&far->gameObject());
    Seconds(0.1);
    EXPECT_FALSE(farBody);

    // Level 7 lies beyond the three entries. SetSize runs twice to show that the size stays at the
    // last entry and that the complaint is logged once, not per call.
    Cells().boomRadiusLevel.SetValue(7);
    auto* sizing = explosion->GetComponent<SetSizeBasedOnBoomRadiusLevel>();
    sizing->SetSize();
    sizing->SetSize();
    EXPECT_EQ(explosion->transform.LocalScale(), glm::vec3(2.2f)) << "past the list: the last size";
    EXPECT_EQ(Log::Count("sizesPerLevel"), 1);
}

// Saws, a bullet and an explosion landing in one frame: one kill, and the explosion reports only its own.
class ExplosionReportTest : public RocketLauncherTest {
protected:
    void SetUp() override {
        RocketLauncherTest::SetUp();
        // A store in memory, opened before the controller exists, lets the missions start without
        // earlier progress.
        KeyValueStore::OpenInstanceInMemory();
        // With the clock standing still, the day cannot change under the daily missions during a
        // test.
        LocalClock::Get().Freeze(LocalDateTime::At(2027, 3, 7, 10, 0, 0));
        Cells().currentLevel.SetValue(1);  // no mission counts in the first level
        // Components made inside the scope wake when it closes, so the mission types, rows and
        // cells assigned below are in place before the controller first uses them.
        BuildScope build;
        daily = GameObject::Create("Daily Events")->AddComponent<DailyEventsController>();
        // All the types on offer count rocket kills, so slot 0 holds such a mission whichever one
        // is drawn for it.
        for (int i = 0; i < 3; ++i)
            daily->allDailyEventTypes.push_back(
                std::make_shared<DailyEvent>("Rockets", DailyEventType::KillXZombiesWithRL, 100, 10));
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
            GameObject* row = GameObject::Create("Row " + std::to_string(i), &daily->transform());
            auto* slot = row->AddComponent<DailyEventSlot>();
            slot->objectiveText = GameObject::Create("Objective", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmount = GameObject::Create("Reward", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmountGO = &slot->rewardAmount->gameObject();
            slot->checkMark = GameObject::Create("Check Mark", &row->transform);
            daily->slots.push_back(slot);
        }
        daily->cashInBank = &Cells().cashInBank;
        daily->currentLevel = &Cells().currentLevel;
    }
    void TearDown() override {
        // The scene goes first, while the frozen clock and its store still stand; then the real
        // clock and a fresh store are put back for the next test.
        RocketLauncherTest::TearDown();
        LocalClock::Get().UseSystemTime();
        KeyValueStore::OpenInstanceInMemory();
    }
    // The runtime amount counts down, so progress is the goal minus what is left: a goal of 100
    // with 99 left gives 1. Without a mission the answer is -1, which cannot pass for "no kills
    // yet".
    int RocketKillsReported() const {
        DailyEvent* mission = daily->MissionAt(0);
        return mission ? mission->amountToComplete - mission->amountToCompleteRuntime : -1;
    }
    DailyEventsController* daily = nullptr;
};

TEST_F(ExplosionReportTest, AZombieAlreadyKilledThisFrameIsNeitherKilledNorReportedAgain) {
    ZombieController* sawn = ZombieAt({0.5f, 0.0f, 0.0f});
    ZombieController* standing = ZombieAt({-0.5f, 0.0f, 0.0f});
    // The blast is taken straight from the pool and its contacts are delivered by hand. No frame
    // runs in between, so all the hits below fall into one frame.
    GameObject* explosion = Engine::Get().Pool().Take(WeaponTemplates::kRocketExplosion, glm::vec3(0.0f));
    auto* blast = explosion->GetComponent<ExplosionController>();
    ASSERT_TRUE(blast->Killing());
    ASSERT_EQ(RocketKillsReported(), 0);

    // The order matters: this zombie has to be dead before the bullet and the blast reach it,
    // while its object and collider still exist.
    sawn->KillZombie();   // the saw's last hit
    sawn->ShootZombie();  // a bullet landing on the corpse
    blast->OnTriggerEnter(*sawn->coll);
    blast->OnTriggerEnter(*standing->coll);

    // The saw's kill and the blast's kill make two. The bullet on the corpse adds none, and the
    // blast claims only the zombie that was still standing.
    EXPECT_EQ(manager->KillCount(), 2);
    EXPECT_EQ(blast->kills, 1);
    EXPECT_EQ(RocketKillsReported(), 1);
}

}  // namespace
}  // namespace korvex::test
