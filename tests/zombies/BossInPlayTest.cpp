#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "levels/BossArena.h"
#include "platform/GameObject.h"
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
};

TEST_F(BossInPlay, TheBossWaitsOffUntilCalledThenStandsAtBossPosInItsArenaWithItsBarShownAndSparesTheHub) {
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_EQ(GameObject::Find("Boss Health Bar"), nullptr);
    GameCells& cells = GameCells::Get();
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
    EXPECT_TRUE(surface->IsOnMesh(bossPos + glm::vec3(20.0f, 0.0f, 0.0f)));
    Seconds(2.0);  // the intro ends: full health, then the chase
    EXPECT_FLOAT_EQ(cells.bossHealth.Value(), 1.0f);
    Seconds(3.0);
    // The vehicle starts parked in the hub: the boss does not set off after it.
    ASSERT_TRUE(cells.inHubArea.Value());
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
    saw->AddComponent<HurtZombie>()->OnTriggerEnter(*limbs[0]->hitMarker);
    EXPECT_TRUE(limbs[0]->hittingLimb);
    EXPECT_FALSE(limbs[1]->hittingLimb);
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

}  // namespace

}  // namespace korvex::test
