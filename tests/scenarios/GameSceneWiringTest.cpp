#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EngineFixture.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/SoundNames.h"
#include "content/weapons/WeaponTuning.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/MoneyController.h"
#include "platform/ObjectPool.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex::test {
namespace {

/// The real game scene on a fresh in-memory save, one frame in.
class GameSceneWiring : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        AdService::Instance().Reset({});
        GameServices::InstallHooks();
        GameContent::Install();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(1);
        ASSERT_NE(SpawnParticleEffects::instance, nullptr);
        ASSERT_NE(ZombieTracker::instance, nullptr);
        ASSERT_NE(ZombieManager::instance, nullptr);
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    static SpawnParticleEffects& Effects() { return *SpawnParticleEffects::instance; }
    static GameCells& Cells() { return GameCells::Get(); }
};

TEST_F(GameSceneWiring, TheEffectsSpawnerHasTheVehicleItsGasTargetTheBombsListAndTheZombieFinder) {
    EXPECT_EQ(Log::Count("no zombie finder is set"), 0);
    const KorvexController& vehicle = *KorvexController::instance;
    EXPECT_EQ(Effects().vehicle.Get(), &vehicle.gameObject());
    ASSERT_NE(vehicle.gasTargetPos, nullptr);
    EXPECT_EQ(Effects().gasTargetPos.Get(), &vehicle.gasTargetPos->gameObject());
    EXPECT_EQ(Effects().bombs, &ZombieTracker::instance->bombs);
    EXPECT_TRUE(Effects().sizeExplosion);

    std::set<int> levels;
    for (const auto& zombie : ZombieManager::instance->zombies)
        if (zombie) levels.insert(zombie->zombieLevel);
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        EXPECT_GE(Engine::Get().Pool().IdleCount(EffectPaths::ZombieSplat(level)), 50) << "level " << level;
        EXPECT_GE(Engine::Get().Pool().IdleCount(EffectPaths::ZombieGroundSplat(level)), 50) << "level " << level;
    }
}

TEST_F(GameSceneWiring, ARocketExplosionIsATrackerBombForItsLifeAndSizedToTheBlastLevel) {
    Cells().boomRadiusLevel.SetValue(2);
    Effects().SpawnRocketExplosion({5.0f, 0.0f, 5.0f});
    const std::vector<Ref<GameObject>>& bombs = ZombieTracker::instance->bombs;
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_TRUE(bombs[0]);
    EXPECT_EQ(bombs[0]->transform.LocalScale(), glm::vec3(WeaponTuning::kBlastSizeByLevel[2]));
    Seconds(3.1);
    EXPECT_TRUE(bombs.empty());

    // A hand-edited level past the list: the largest blast, and the log names the level.
    Cells().boomRadiusLevel.SetValue(99);
    Effects().SpawnRocketExplosion({5.0f, 0.0f, 5.0f});
    Effects().SpawnRocketExplosion({6.0f, 0.0f, 5.0f});
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[1]->transform.LocalScale(), glm::vec3(WeaponTuning::kBlastSizeByLevel.back()));
    EXPECT_GE(Log::Count("level 99 is outside"), 1);
}

TEST_F(GameSceneWiring, ADroppedBillJoinsTheNearestSectionAndIsCulledWithIt) {
    const glm::vec3 vehicleAt = KorvexController::instance->transform().Position();
    const std::vector<LevelSection*>& sections = LevelSections::instance->levelSections;
    ASSERT_FALSE(sections.empty());
    LevelSection* farthest = *std::max_element(sections.begin(), sections.end(), [&](auto* a, auto* b) {
        return glm::distance(a->transform().Position(), vehicleAt) <
               glm::distance(b->transform().Position(), vehicleAt);
    });
    auto billsIn = [](const LevelSection& section) {
        return section.characterContainer->GetComponentsInChildren<MoneyController>(true).size();
    };
    const size_t before = billsIn(*farthest);

    Effects().SpawnMoney(farthest->transform().Position() + glm::vec3(0.5f, 0.0f, 0.5f));
    Seconds(MoneyController::kSettleTime + 0.1);
    const std::vector<MoneyController*> bills = farthest->characterContainer->GetComponentsInChildren<MoneyController>(true);
    ASSERT_EQ(bills.size(), before + 1);
    EXPECT_TRUE(std::none_of(bills.begin(), bills.end(),
                             [](MoneyController* bill) { return bill->gameObject().ActiveInHierarchy(); }))
        << "the vehicle is far away: the section's container, and the bill with it, is switched off";
}

TEST_F(GameSceneWiring, TheHordeAmbienceFollowsTheKillCountAndStopsWithNineZombiesLeft) {
    auto hordePlaying = [] { return AudioDevice::Get().PlayingCount(sound_names::kZombieHordeLoop); };
    ASSERT_EQ(hordePlaying(), 1) << "the horde plays from the level's start";
    EXPECT_EQ(Cells().zombiesKilled.Value(), 0);
    ZombieManager& manager = *ZombieManager::instance;
    const int total = Cells().totalAmountOfZombiesInLevel.Value();
    ASSERT_GT(total, 10);

    manager.SetKillCount(total - 10);
    Frames(1);
    EXPECT_EQ(Cells().zombiesKilled.Value(), total - 10);
    EXPECT_EQ(hordePlaying(), 1) << "ten left: still a horde";
    manager.SetKillCount(manager.KillCount() + 1);
    Frames(1);
    EXPECT_EQ(hordePlaying(), 0) << "nine left: the ambience stops";
}

}  // namespace
}  // namespace korvex::test
