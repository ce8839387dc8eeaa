/*
 * Plays the boss moment in the real game scene on an in-memory save: the spawnBoss cell calls the
 * boss in, half a second passes, then its limbs are taken off until it is dead. One scene test
 * follows where the crowd pointer leads before, during and after that; the other follows the
 * banner and the map screen over time. Simulated time moves only through Frames and Seconds, so
 * each check describes the moment the waits before it add up to. The last test calls the reward
 * text directly, without a scene.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/map/VictoryBannerContent.h"
#include "levels/NearestCrowdPointer.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"
#include "zombies/BossController.h"

namespace korvex::test {
namespace {

// Distance over the ground: height is left out, so a target and a boss at different y still count
// as the same spot.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class BossMomentInPlay : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        Frames(2);
        GameObject* pointerObject = GameObject::Find("Nearest Crowd Pointer");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(pointerObject, nullptr);
        pointer = pointerObject->GetComponent<NearestCrowdPointer>();
        ASSERT_NE(pointer, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
    static BossController* Boss() {
        GameObject* found = GameObject::Find("Boss");
        return found ? found->GetComponent<BossController>() : nullptr;
    }
    // A name that matches no object reads as not shown. The false checks on the map panel
    // therefore prove something only because a later check expects true for the same name.
    static bool Shown(const char* screenName) {
        GameObject* found = GameObject::Find(screenName);
        return found && found->GetComponent<UiScreen>()->IsShown();
    }
    // Saws off every limb the boss needs, waiting out each recovery.
    void KillBoss(BossController& boss) {
        while (boss.attackPhase < boss.lastAttackPhase) {
            boss.DestroyedLimb();
            // The extra 0.1 s lands past the end of the recovery, not on its edge. The last limb
            // leaves the boss dead and is not waited for, so the caller's checks start right at
            // the death.
            if (!boss.Dead()) Seconds(BossController::kRecoverySeconds + 0.1);
        }
    }

    NearestCrowdPointer* pointer = nullptr;
};

TEST_F(BossMomentInPlay, WhileTheBossIsUpTheCrowdPointerLeadsToItAndBackToTheCrowdOnceItIsDead) {
    // A scene built without the loading screen starts on the gameplay camera.
    Seconds(4.0);
    ASSERT_TRUE(pointer->Target().has_value()) << "a fresh level has a crowd to lead to";
    GameCells::Get().spawnBoss.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    const std::optional<glm::vec3> target = pointer->Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_LT(Flat(*target, boss->transform().Position()), 0.01f);
    // The vehicle waits in the hub, the boss at its arena: off screen, so the lead is up.
    EXPECT_TRUE(pointer->arrowEnabled);

    KillBoss(*boss);
    ASSERT_TRUE(boss->Dead());
    const std::optional<glm::vec3> after = pointer->Target();
    ASSERT_TRUE(after.has_value()) << "zombies are left once the boss is gone";
    EXPECT_GT(Flat(*after, boss->transform().Position()), 0.01f) << "a dead boss is no lead";
}

TEST_F(BossMomentInPlay, ABeatenBossGetsABannerNamingTheRewardAndTheMapOpensOnlyOnceItIsGone) {
    GameCells::Get().spawnBoss.Invoke();
    Seconds(0.5);
    BossController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    KillBoss(*boss);
    Frames(2);
    EXPECT_TRUE(Shown("Victory Ribbon"));
    GameObject* reward = GameObject::Find("Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponent<TextLabel>()->Text(), "Unlocked: Dust Flats");
    EXPECT_FALSE(Shown("World Map Panel"));

    Seconds(2.0);  // past the moment the map used to open
    EXPECT_TRUE(Shown("Victory Ribbon"));
    EXPECT_FALSE(Shown("World Map Panel")) << "the map waits for the banner";

    // About four seconds after the kill in all: the banner has to go, and the map open, somewhere
    // in the second half of them.
    Seconds(2.0);
    EXPECT_FALSE(Shown("Victory Ribbon"));
    EXPECT_TRUE(Shown("World Map Panel"));
}

TEST(VictoryRewardText, NamesTheNextWorldAndTheEndAfterTheLastWithoutReadingPastTheList) {
    // The argument is the index of the beaten world: 0 names the second world, 8 the last one, and
    // from 9 on there is no next world to name.
    EXPECT_EQ(VictoryRewardText(0), "Unlocked: Dust Flats");
    EXPECT_EQ(VictoryRewardText(8), "Unlocked: Necropolis");
    EXPECT_EQ(VictoryRewardText(9), "Every world cleared!");
    EXPECT_EQ(VictoryRewardText(40), "Every world cleared!");
}

}  // namespace
}  // namespace korvex::test
