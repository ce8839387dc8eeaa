/*
 * Kills many zombies and counts what they leave: cash, rare pickups, splats and the plus-one
 * popup. The effects spawner gets templates that place markers named after their own path and
 * record them in a list, so a drop is counted by its name. Chances are checked by wide bounds
 * around the expected number. The console component sits on the same object as the effects, and
 * its switches are changed between rounds of kills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ConsoleMenu.h"
#include "console/UAConsoleController.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/TemplateRegistry.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

/// Kills zombies in a scene whose effects spawner places marker objects, and counts what dropped.
class ZombieDropsTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        for (const char* path : {"Test/Money", "Test/GasCan", "Test/RV", "Test/PlusOne", "Test/Splat", "Test/Ground"}) {
            // The lambda copies the pointer to a string literal, which stays valid after the loop
            // has ended.
            Engine::Get().Templates().Register(path, [this, path](Transform* parent) {
                GameObject* marker = GameObject::Create(path, parent);
                created.push_back(marker);
                return marker;
            });
        }
        BuildScope build;
        GameObject* feedback = GameObject::Create("Feedback");
        effects = feedback->AddComponent<SpawnParticleEffects>();
        effects->moneyPickup = "Test/Money";
        effects->gasCan = "Test/GasCan";
        effects->rvCollectibles = {"Test/RV"};
        effects->plusOnePopUp = "Test/PlusOne";
        effects->zombieSplatByLevel = {"Test/Splat"};
        effects->zombieGroundSplatByLevel = {"Test/Ground"};
        console = feedback->AddComponent<UAConsoleController>();
    }

    /// Kills `count` level-0 zombies standing at `position`, a few per frame.
    void KillZombies(int count, const glm::vec3& position = glm::vec3(0.0f)) {
        // Killed zombies go at the end of a frame, so a frame after every 50 kills keeps them from
        // piling up; the last frame clears the rest.
        for (int i = 0; i < count; ++i) {
            Zombie(0, position)->KillZombie();
            if (i % 50 == 49) Frames(1);
        }
        Frames(1);
    }
    // Counts only markers that still exist, since a reference to a destroyed marker tests false.
    // The list is never cleared, so counts add up over a test.
    int Dropped(const std::string& path) const {
        int count = 0;
        for (const Ref<GameObject>& marker : created)
            if (marker && marker->Name() == path) ++count;
        return count;
    }

    SpawnParticleEffects* effects = nullptr;
    UAConsoleController* console = nullptr;
    std::vector<Ref<GameObject>> created;
};

TEST_F(ZombieDropsTest, SixZombiesInTenDropCashAboveWhereTheyDied) {
    constexpr int kKills = 1000;
    KillZombies(kKills, {4.0f, 0.0f, -2.0f});
    const int money = Dropped("Test/Money");
    EXPECT_GT(money, 550);  // six in ten: 600; seven in ten would give about 700
    EXPECT_LT(money, 650);
    for (const Ref<GameObject>& marker : created) {
        if (!marker || marker->Name() != "Test/Money") continue;
        // The cash appears 1.2 m above the spot where the zombie died.
        EXPECT_EQ(marker->transform.Position(), glm::vec3(4.0f, 1.2f, -2.0f));
    }
    EXPECT_EQ(manager->KillCount(), kKills);
}

TEST_F(ZombieDropsTest, EveryKillLeavesItsSplatsAndThePlusOneOnlyWhileTheConsoleAsks) {
    // Three kills with the switch off come first, so the later count of 2 belongs to the kills
    // made after it was turned on.
    KillZombies(3);
    EXPECT_EQ(Dropped("Test/PlusOne"), 0);
    console->spawnPlusOneOnDeath = true;
    KillZombies(2, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(Dropped("Test/PlusOne"), 2);
    // Both kinds of splat are added together, so the check does not depend on how they are split.
    EXPECT_GE(Dropped("Test/Splat") + Dropped("Test/Ground"), 2) << "pooled splats are reused, never fewer than one each";
}

TEST_F(ZombieDropsTest, RareDropsComeOnceInAThousandUnlessTheConsoleTurnsThemOff) {
    constexpr int kKills = 4000;
    // At one in a thousand, 4000 kills give about 4 of each; the limits accept 1 to 11.
    KillZombies(kKills);
    const int gasCans = Dropped("Test/GasCan");
    const int pickups = Dropped("Test/RV");
    EXPECT_GT(gasCans, 0);
    EXPECT_LT(gasCans, 12);
    EXPECT_GT(pickups, 0);
    EXPECT_LT(pickups, 12);

    console->turnOffGasCans = true;
    console->turnOffRVPickups = true;
    KillZombies(kKills);
    // Markers from the first round are still counted, so an unchanged number means that the second
    // 4000 kills added none.
    EXPECT_EQ(Dropped("Test/GasCan"), gasCans);
    EXPECT_EQ(Dropped("Test/RV"), pickups);
}

TEST_F(ZombieDropsTest, WithTheConsolesPickupSwitchesOnKilledZombiesDropOnlyCash) {
    // Sets the switches through their menu entries and not through the fields, so the entries are
    // shown to act on this console.
    for (const char* entry : {"Gameplay/Pickups/TurnOffRVPickups", "Gameplay/Pickups/TurnOffGasCans"})
        FindConsoleEntry(entry)->write(*console, true);
    KillZombies(4000);
    EXPECT_EQ(Dropped("Test/GasCan"), 0);
    EXPECT_EQ(Dropped("Test/RV"), 0);
    // About 2400 are expected from 4000 kills, so the two switches must leave the cash alone.
    EXPECT_GT(Dropped("Test/Money"), 2000);
}

}  // namespace
}  // namespace korvex::test
