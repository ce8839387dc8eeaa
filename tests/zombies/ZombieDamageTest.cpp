/*
 * Checks what saws and guns do to a zombie: damage per hit, counting of touching saws, the red
 * flash, and a death that happens only once. Saw damage starts with StartHittingZombie() and
 * repeats while time passes, whereas ShootZombie() acts at once. A kill marks the zombie dead
 * immediately, but its object lasts until the end of the frame, so a test may still read it until
 * then. The second fixture adds daily missions and records the bank's changes to see which kills
 * are reported, and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class ZombieDamageTest : public ZombieScene {
protected:
    /// Health a zombie loses over `seconds`.
    float DamageOver(ZombieController* zombie, double seconds) {
        const float before = zombie->zombieHealth;
        Seconds(seconds);
        return before - zombie->zombieHealth;
    }
    // Reads the material the renderer shows at this moment, so a colour changed by the flash is
    // seen here.
    glm::vec4 BodyColor(ZombieController* zombie) {
        return zombie->renderer->SharedMaterial()->GetColor(MaterialProperty::BaseColor);
    }
    // Small enough for a float to hold steps of 50 exactly, so damage can be compared without
    // rounding error.
    static constexpr float kToughHealth = 1e6f;  // survives any test's hits
};

TEST_F(ZombieDamageTest, ASawHitRemovesTheQualityScaledDamageAndAHitToExactlyZeroKills) {
    manager->sawQualityLevelValue = 2;  // 25 x 2 + 50 = 100 per hit
    ZombieController* zombie = Zombie(2);  // 170
    // Turns false once the object is destroyed, so the death can be checked without touching the
    // zombie.
    Ref<GameObject> body(&zombie->gameObject());
    zombie->StartHittingZombie();
    // The first hit lands within the call: 170 - 100 = 70.
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 70.0f);
    zombie->zombieHealth = 100.0f;
    Seconds(0.21);
    EXPECT_FALSE(body) << "the next hit leaves exactly 0 health and kills";
}

TEST_F(ZombieDamageTest, TwoSawsTouchingGiveOneHitPerPeriodAndTheHitsStopOnlyWhenBothHaveLeft) {
    ZombieController* single = Zombie(0);
    ZombieController* doubled = Zombie(0, {5.0f, 0.0f, 0.0f});
    single->zombieHealth = doubled->zombieHealth = kToughHealth;
    single->StartHittingZombie();
    doubled->StartHittingZombie();
    doubled->StartHittingZombie();
    Seconds(1.0);
    // With 50 per hit, at least five hits must land in a second.
    EXPECT_GE(kToughHealth - single->zombieHealth, 5 * 50.0f);
    // The second saw must add neither an extra first hit nor a second series of hits.
    EXPECT_FLOAT_EQ(doubled->zombieHealth, single->zombieHealth);

    // The touch count goes from 2 to 1, so the hits go on; the next exit brings it to 0 and ends
    // them.
    doubled->StopHittingZombie();
    EXPECT_GT(DamageOver(doubled, 0.5), 0.0f) << "one saw still touches";
    doubled->StopHittingZombie();
    EXPECT_EQ(DamageOver(doubled, 1.0), 0.0f);
}

TEST_F(ZombieDamageTest, AnUnmatchedExitNeverDrivesTheTouchCountBelowZero) {
    ZombieController* zombie = Zombie(0);
    zombie->zombieHealth = kToughHealth;
    // An exit without an entry. If it took the count to -1, the entry and exit below would no
    // longer bring it back to 0.
    zombie->StopHittingZombie();
    EXPECT_EQ(zombie->hurtObjectsTouching, 0);
    zombie->StartHittingZombie();
    zombie->StopHittingZombie();
    EXPECT_FALSE(zombie->hittingZombie);
    // Measured from after the exit, so the hit that landed on entry is not included.
    EXPECT_EQ(DamageOver(zombie, 1.0), 0.0f);
}

TEST_F(ZombieDamageTest, AZombieHiddenWhileASawTouchedItCanBeSawnAgainWhenItComesBack) {
    ZombieController* zombie = Zombie(0);
    zombie->zombieHealth = kToughHealth;
    zombie->StartHittingZombie();
    // Hidden objects report no trigger exits.
    zombie->gameObject().SetActive(false);
    Seconds(0.5);
    zombie->gameObject().SetActive(true);
    // A count left at 1 would make the next saw look like a second one, and the hits would not
    // start again.
    EXPECT_EQ(zombie->hurtObjectsTouching, 0);
    zombie->StartHittingZombie();
    EXPECT_GT(DamageOver(zombie, 0.5), 0.0f);
}

TEST_F(ZombieDamageTest, AGunHitRemovesTwiceTheSquaredMultiplierTimesTheDamageLevelPlusOne) {
    manager->fireDamageValueMultiplierValue = 2.0f;
    manager->fireDamageLevelValue = 3.0f;  // 2 x 4 x 4 = 32 per shot
    ZombieController* zombie = Zombie(1);
    for (int shot = 0; shot < 3; ++shot) zombie->ShootZombie();
    // Three shots take 96 of the 100 health; the fourth removes more than the 4 left and kills.
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 4.0f);
    EXPECT_FALSE(zombie->dead);
    zombie->ShootZombie();
    EXPECT_TRUE(zombie->dead);
}

TEST_F(ZombieDamageTest, AZombieIsKilledOnceWhateverLandsInTheSameFrame) {
    ZombieController* zombie = Zombie(0);
    // Collects failed asserts, so that destroying the object twice would show up as a count.
    CapturedAsserts asserts;
    zombie->KillZombie();
    // The object still exists until the frame ends, so these calls reach a zombie that is already
    // dead and must do nothing more.
    zombie->ShootZombie();
    zombie->StartHittingZombie();
    zombie->KillZombie();
    Frames(1);
    EXPECT_EQ(manager->KillCount(), 1);
    EXPECT_EQ(asserts.Count(), 0) << "destroyed twice";
}

TEST_F(ZombieDamageTest, TheRedFlashGoesToRedInHalfAPeriodAndBackInTheOtherHalf) {
    ZombieController* zombie = Zombie(1);
    const glm::vec4 original = zombie->OriginalColor();
    zombie->ShootZombie();
    Frames(1);
    zombie->ShootZombie();  // mid-flash: does not restart it
    // With the frame before it this is about 0.11 s into the flash, close to its reddest point;
    // the next wait takes it to about 0.23 s, when it must be over.
    Seconds(0.09);
    EXPECT_NEAR(BodyColor(zombie).g, kFlashRed.g, 0.1f);
    EXPECT_TRUE(zombie->FlashingRed());
    Seconds(0.12);
    EXPECT_FALSE(zombie->FlashingRed());
    EXPECT_EQ(BodyColor(zombie), original);
}

TEST_F(ZombieDamageTest, TheFlashOfOneZombieLeavesTheOthersAlone) {
    ZombieController* hit = Zombie(1);
    ZombieController* other = Zombie(1, {3.0f, 0.0f, 0.0f});
    hit->ShootZombie();
    Seconds(0.1);
    // Both zombies have the same level; a flash that wrote to a material they share would colour
    // both.
    EXPECT_NE(BodyColor(hit), BodyColor(other));
    EXPECT_EQ(BodyColor(other), other->OriginalColor());
}

TEST_F(ZombieDamageTest, AZombieKilledMidFlashTakesItsFlashWithItAndGoesAtTheEndOfTheFrame) {
    ZombieController* zombie = Zombie(0);
    GameObject* object = &zombie->gameObject();
    Ref<GameObject> body(object);
    zombie->ShootZombie();
    Frames(2);
    ASSERT_TRUE(Tweens::IsTweening(object));
    zombie->KillZombie();
    // The tween must stop within the kill itself, not when the object goes, or it could still call
    // into a destroyed zombie.
    EXPECT_FALSE(Tweens::IsTweening(object));
    Frames(1);
    EXPECT_FALSE(body);
    Seconds(0.5);  // nothing left to call back into the destroyed zombie
}

/// The daily missions as the zombie reports them: each mission pays a different reward, so the
/// order of the bank's changes tells the order of the reports.
class ZombieDailyReportTest : public ZombieDamageTest {
protected:
    // The rewards differ in size, so each recorded bank value shows which missions had been paid
    // by then.
    static constexpr int kGunReward = 10;
    static constexpr int kKillReward = 1000;

    void SetUp() override {
        ZombieDamageTest::SetUp();
        // An in-memory store is opened before the two Load() calls, so the bank and the level do
        // not depend on saved data.
        KeyValueStore::OpenInstanceInMemory();
        bank.Load();
        level.Load();
        // Added after the loads, so the list holds only changes made from here on.
        bank.OnValueChange.Add(&watcher, "record", [this](int value) { bankValues.push_back(value); });
        BuildScope build;
        GameObject* root = GameObject::Create("Daily Events");
        auto* daily = root->AddComponent<DailyEventsController>();
        daily->cashInBank = &bank;
        daily->currentLevel = &level;
        // One matching event completes a mission. The refuel mission fits no kill, so its reward
        // of 1 must not turn up.
        daily->allDailyEventTypes = {
            std::make_shared<DailyEvent>("Gun kill", DailyEventType::KillXZombiesWithGun, 1, kGunReward),
            std::make_shared<DailyEvent>("Kill", DailyEventType::KillXZombies, 1, kKillReward),
            std::make_shared<DailyEvent>("Refuel", DailyEventType::RefuelXTimes, 1, 1)};
        for (int i = 0; i < 3; ++i)
            daily->slots.push_back(GameObject::Create("Row", &root->transform)->AddComponent<DailyEventSlot>());
    }

    // The controller holds pointers to these two, so they live in the fixture and not in SetUp().
    IntScriptableData bank{"zombieTestCashInBank", 0};
    IntScriptableData level{"zombieTestCurrentLevel", 1};
    Object watcher{"bank watcher"};
    std::vector<int> bankValues;
};

TEST_F(ZombieDailyReportTest, AGunKillReportsTheGunKillBeforeTheKill) {
    // The squared multiplier alone gives 2 x 100 = 200 before the level factor, enough to kill
    // with one shot.
    manager->fireDamageValueMultiplierValue = 10.0f;
    Zombie(0)->ShootZombie();
    // The bank first reads 10 and then 1010; the other order would read 1000 first.
    EXPECT_EQ(bankValues, (std::vector<int>{kGunReward, kGunReward + kKillReward}));
}

TEST_F(ZombieDailyReportTest, ASawKillReportsOnlyTheKill) {
    Zombie(0)->StartHittingZombie();
    // The first saw hit already kills a level 0 zombie, so the report arrives within the call.
    EXPECT_EQ(bankValues, (std::vector<int>{kKillReward}));
}

}  // namespace
}  // namespace korvex::test
