#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "retention/AdTestSupport.h"
#include "content/zombies/BossTuning.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventsController.h"
#include "vehicle/KorvexController.h"
#include "content/GameCells.h"
#include "levels/BossArena.h"
#include "platform/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/UiSystem.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/Collider.h"
#include "weapons/HurtZombie.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"
#include "zombies/BossBodyPose.h"
#include "zombies/BossController.h"
#include "zombies/BossLimb.h"

namespace korvex::test {

namespace {

// Distance over the ground; height is left out, so a boss standing a little above or below its
// mark still counts as there.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class BossInPlay : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave();
        Frames(2);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
    static BossController* Boss() {
        GameObject* found = GameObject::Find("Boss");
        return found ? found->GetComponent<BossController>() : nullptr;
    }
    /// Parks the vehicle `metres` behind the boss (clear of the slam, which lands in front of it).
    static void ParkBehind(const BossController& boss, float metres) {
        KorvexController& vehicle = *KorvexController::instance;
        const glm::vec3 at = boss.transform().Position() - boss.transform().Forward() * metres;
        vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
        vehicle.gameObject().GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
    }
    /// The console's boss a moment before the end of its intro sets it on the vehicle, which is parked
    /// `metres` behind it out in the level.
    BossController* BossAfterItsIntro(float metres) {
        GameCells::Get().spawnBoss.Invoke();
        Seconds(0.5);
        BossController* boss = Boss();
        if (!boss) return nullptr;
        ParkBehind(*boss, metres);
        Seconds(BossTuning::kIntroSeconds + BossController::kIntroChaseDelay - 0.6);
        return boss;
    }
    /// Runs `seconds` of play and counts the slams that began (the arms going up).
    int SlamsBegun(const BossController& boss, double seconds) {
        const BossBodyPose* pose = boss.gameObject().GetComponent<BossBodyPose>();
        int slams = 0;
        bool windingUp = pose->WindingUp();
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
            Frames(1);
            if (pose->WindingUp() && !windingUp) ++slams;
            windingUp = pose->WindingUp();
        }
        return slams;
    }
    void SawOffEveryLimb(BossController& boss) {
        while (boss.attackPhase < boss.lastAttackPhase) {
            boss.DestroyedLimb();
            if (!boss.Dead()) Seconds(BossController::kRecoverySeconds + 0.1);
        }
    }
};

TEST_F(BossInPlay, TheBossWaitsOffUntilCalledThenStandsAtBossPosInItsArenaWithItsBarShownAndSparesTheHub) {
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_EQ(GameObject::Find("Boss Health Bar"), nullptr);
    GameCells& cells = GameCells::Get();
    // Far from full, so the later check for 1.0 shows that the entrance refilled the health.
    cells.bossHealth.SetValue(0.1f);  // what the last world's boss left
    cells.activateBossEvent.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    const glm::vec3 bossPos = GameObject::Find("Boss Pos")->transform.Position();
    EXPECT_LT(Flat(boss->transform().Position(), bossPos), 1.0f);
    EXPECT_NE(GameObject::Find("Boss Health Bar"), nullptr);
    GameObject* arena = GameObject::Find("Boss Arena");
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->GetComponent<BossArena>()->Laid());
    NavSurface* surface = NavigationService::Get().Surface();
    ASSERT_NE(surface, nullptr);
    // A point 20 units from the boss's mark is walkable only if the navigation surface covers the
    // arena around it.
    EXPECT_TRUE(surface->IsOnMesh(bossPos + glm::vec3(20.0f, 0.0f, 0.0f)));
    Seconds(2.0);  // the intro ends: full health, then the chase
    EXPECT_FLOAT_EQ(cells.bossHealth.Value(), 1.0f);
    Seconds(3.0);
    // The vehicle starts parked in the hub: the boss does not set off after it.
    ASSERT_TRUE(cells.inHubArea.Value());
    // Meaningful only with the vehicle in the hub, which is why that is asserted first.
    EXPECT_FALSE(boss->chasingPlayer);
}

TEST_F(BossInPlay, ASawTouchingAHitMarkerStartsThatLimbsHits) {
    GameCells::Get().spawnBoss.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    std::vector<BossLimb*> limbs = boss->gameObject().GetComponentsInChildren<BossLimb>();
    ASSERT_GE(limbs.size(), 3u);
    for (BossLimb* limb : limbs) EXPECT_TRUE(limb->gameObject().CompareTag("HitMarker"));
    GameObject* saw = GameObject::Create("Saw");
    // The contact is made by hand and never ended, so the limb keeps taking hits without the saw
    // being placed near it.
    saw->AddComponent<HurtZombie>()->OnTriggerEnter(*limbs[0]->hitMarker);
    EXPECT_TRUE(limbs[0]->hittingLimb);
    EXPECT_FALSE(limbs[1]->hittingLimb);
    // 200 / 50 makes four hits, which must fit into these two seconds.
    Seconds(2.0);  // 200 of health in the first world at 50 a hit
    EXPECT_TRUE(limbs[0]->Destroyed());
    EXPECT_EQ(boss->attackPhase, 1);
}

// The boss cheers over a player it has killed, its arms over its head, until the player is back in the
// hub; the scene drives every state machine below it at once.
TEST_F(BossInPlay, TheBossCheersOverAKilledPlayerUntilThePlayerIsBackInTheHub) {
    GameCells& cells = GameCells::Get();
    cells.spawnBoss.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    cells.inHubArea.SetValue(false);  // out at the arena, as the slam that kills the player finds it
    cells.diedByBoss.Invoke();
    Seconds(0.3);
    ASSERT_NE(boss->bossAnim, nullptr);
    EXPECT_TRUE(boss->bossAnim->GetBool("Cheer"));
    auto* pose = boss->gameObject().GetComponent<BossBodyPose>();
    EXPECT_GT(pose->leftArm->TransformDirection({0.0f, -1.0f, 0.0f}).y, 0.7f) << "arms over the head";
    cells.inHubArea.SetValue(true);
    Seconds(0.3);
    EXPECT_FALSE(boss->bossAnim->GetBool("Cheer"));
    EXPECT_LT(pose->leftArm->TransformDirection({0.0f, -1.0f, 0.0f}).y, 0.0f) << "arms down again";
}


// After a slam the boss is neither attacking nor chasing, yet it is not passive: it stands where it
// slammed and slams again as soon as the vehicle comes within reach, limbs or no limbs.
TEST_F(BossInPlay, AfterASlamTheBossStandsWhereItSlammedAndSlamsAgainWhenTheVehicleComesBack) {
    BossController* boss = BossAfterItsIntro(BossTuning::kDistanceFromPlayerToAttack - 1.0f);
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(GameCells::Get().inHubArea.Value());
    ASSERT_EQ(SlamsBegun(*boss, 1.0), 1) << "a vehicle within reach is slammed at";
    const glm::vec3 slammedAt = boss->transform().Position();
    ParkBehind(*boss, 25.0f);
    EXPECT_EQ(SlamsBegun(*boss, 5.5), 0) << "nothing to slam at once the vehicle is away";
    EXPECT_FALSE(boss->currentlyAttacking) << "the slam's end resets the attack";
    EXPECT_FALSE(boss->chasingPlayer);
    EXPECT_LT(Flat(boss->transform().Position(), slammedAt), 0.3f) << "it stands where it slammed";

    ParkBehind(*boss, BossTuning::kDistanceFromPlayerToAttack - 1.0f);
    EXPECT_EQ(SlamsBegun(*boss, 1.0), 1) << "a vehicle coming back is slammed at again";
    EXPECT_EQ(boss->attackPhase, 0) << "before any limb fell";
}

// A slam whose animation never reports its end still lets go of the attack after eight seconds.
TEST_F(BossInPlay, ASlamHoldsTheAttackForEightSecondsWhenItsEndIsNeverReported) {
    BossController* boss = BossAfterItsIntro(BossTuning::kDistanceFromPlayerToAttack - 1.0f);
    ASSERT_NE(boss, nullptr);
    boss->gameObject().GetComponent<BossBodyPose>()->SetEnabled(false);
    double attacking = 0.0;
    for (int frame = 0; frame < 60 && !boss->currentlyAttacking; ++frame) Frames(1);
    ASSERT_TRUE(boss->currentlyAttacking);
    ParkBehind(*boss, 25.0f);
    while (boss->currentlyAttacking && attacking < 12.0) {
        Frames(1);
        attacking += kFrame;
    }
    EXPECT_NEAR(attacking, BossController::kAttackSeconds, 0.05);
}

// The vehicle going into the hub sends a chasing boss to a reachable wander point near it; where no
// point can be found the search gives up after 51 tries in a row and later calls do nothing.
TEST_F(BossInPlay, TheVehicleEnteringTheHubSendsTheBossWanderingAndAFailedSearchGivesUp) {
    BossController* boss = BossAfterItsIntro(20.0f);
    ASSERT_NE(boss, nullptr);
    Seconds(0.5);
    ASSERT_TRUE(boss->chasingPlayer);
    KorvexController& vehicle = *KorvexController::instance;
    const glm::vec3 chasedTo = vehicle.transform().Position();
    vehicle.transform().SetPosition({0.0f, vehicle.transform().Position().y, 0.0f});  // back at the hub
    Frames(3);
    ASSERT_TRUE(GameCells::Get().inHubArea.Value());
    EXPECT_FALSE(boss->chasingPlayer);
    EXPECT_FALSE(boss->agent->isStopped) << "it walks to its wander point";
    EXPECT_EQ(boss->triesToGetRandomPos, 0);
    const glm::vec3 wander = boss->agent->Destination();
    EXPECT_LE(Flat(wander, boss->transform().Position()), 2.0f * BossTuning::kWalkRadius);
    EXPECT_GT(Flat(wander, vehicle.transform().Position()), 1.0f) << "it no longer heads for the vehicle";
    EXPECT_GT(Flat(wander, chasedTo), 0.5f) << "a wander point of its own, not the chase's last destination";

    boss->agent->Warp(boss->transform().Position());
    boss->transform().SetPosition({5000.0f, 0.0f, 5000.0f});  // far off any walkable ground
    boss->SetRandomWanderPosition();
    EXPECT_EQ(boss->triesToGetRandomPos, BossController::kMaxWanderTries + 1);
    boss->SetRandomWanderPosition();
    EXPECT_EQ(boss->triesToGetRandomPos, BossController::kMaxWanderTries + 1) << "a search given up stays given up";
}

// Killing a boss counts one unit of a boss-killing mission and reports "Killed Boss Level" with the
// world's index, for an older world's boss too.
TEST_F(BossInPlay, KillingTheBossCountsTheBossMissionAndReportsTheKilledBossLevel) {
    // The first world of an older save: missions count from the second world on.
    KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, 1);
    KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, 2);
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    Frames(2);
    ASSERT_EQ(GameCells::Get().currentLevel.Value(), 1);
    AnalyticsCapture analytics;
    DailyEvent* mission = DailyEventsController::instance ? DailyEventsController::instance->MissionAt(0) : nullptr;
    ASSERT_NE(mission, nullptr);
    mission->dailyEventType = DailyEventType::KillBossXTimes;
    mission->amountToCompleteRuntime = 2;
    mission->dailyEventCompleted = false;
    GameCells::Get().spawnBoss.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    SawOffEveryLimb(*boss);
    ASSERT_TRUE(boss->Dead());
    EXPECT_EQ(mission->amountToCompleteRuntime, 1);
    EXPECT_EQ(analytics.LinesWith({"\"name\":\"Killed Boss Level1\""}).size(), 1u);
}

// The bar goes a few seconds after the boss dies, whether that boss was the newest world's (which
// unlocks the next world) or an older world's.
TEST_F(BossInPlay, TheBossBarHidesAfterTheDeathOfTheNewestWorldsBossAndOfAnOlderWorldsBoss) {
    for (const int unlocked : {0, 1}) {
        SCOPED_TRACE(unlocked);
        KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, 0);
        KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, unlocked);
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(2);
        GameCells::Get().spawnBoss.Invoke();
        Seconds(0.5);
        BossController* boss = Boss();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(GameObject::Find("Boss Health Bar"), nullptr);
        SawOffEveryLimb(*boss);
        ASSERT_TRUE(boss->Dead());
        Seconds(3.5);
        EXPECT_EQ(GameObject::Find("Boss Health Bar"), nullptr);
    }
}

// Under the display: the boss winding up a second slam at the vehicle that came back, every limb on.
TEST_F(BossInPlay, ScreenshotOfTheBossWindingUpASecondSlamBeforeAnyLimbFell) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    Graphics& graphics = Graphics::Get();
    WindowSettings window;
    window.width = 1280;
    window.height = 720;
    window.vsync = false;
    std::string error;
    if (!graphics.OpenWindow(window, error)) GTEST_SKIP() << error;
    const glm::ivec2 size = graphics.GetWindow()->DrawableSize();
    UiSystem::Get().SetScreenSize(glm::vec2(size));
    LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
    Frames(2);
    BossController* boss = BossAfterItsIntro(BossTuning::kDistanceFromPlayerToAttack - 1.0f);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(SlamsBegun(*boss, 1.0), 1);
    ParkBehind(*boss, BossTuning::kDistanceFromPlayerToAttack + 2.0f);  // just out of reach: the camera settles
    ASSERT_EQ(SlamsBegun(*boss, 5.5), 0);
    ParkBehind(*boss, BossTuning::kDistanceFromPlayerToAttack - 1.0f);
    const BossBodyPose* pose = boss->gameObject().GetComponent<BossBodyPose>();
    bool shot = false;
    for (int frame = 0; frame < 120 && !shot; ++frame) {
        Engine::Get().RunFrame(kFrame);
        graphics.Gui().NewFrame(kFrame);
        UiSystem::Get().Draw();
        graphics.Gui().Render();
        if (pose->WindingUp() && pose->SlamTime() > 0.8f) {  // the arms high over its head
            const char* folder = std::getenv("KORVEX_SCREENSHOT_DIR");
            const std::filesystem::path png =
                std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
                "boss_second_slam.png";
            EXPECT_TRUE(Screenshot::WritePng(png.string(), Screenshot::ReadBackBuffer(size))) << png;
            std::printf("screenshot %s\n", png.string().c_str());
            shot = true;
        }
        graphics.Present();
    }
    EXPECT_TRUE(shot) << "no second slam";
    EXPECT_EQ(boss->attackPhase, 0);
    Engine::Reset();
    graphics.CloseWindow();
}

}  // namespace

}  // namespace korvex::test
