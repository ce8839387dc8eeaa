/*
 * Loads the real game scene and checks that its separately built parts are connected: effects
 * spawner, zombie tracker, level sections, vehicle, HUD and sound. The fixture loads the scene,
 * runs one frame and confirms the singletons the tests start from. A test then changes a cell, a
 * saved value or an object, lets frames pass and reads the effect on another part. The fuel bar
 * test also reloads the scene, because it compares the bar after two separate loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/SoundNames.h"
#include "content/weapons/WeaponTuning.h"
#include "content/levels/LevelTuning.h"
#include "economy/SaveKeys.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/MoneyController.h"
#include "platform/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiRect.h"
#include "vehicle/FuelMeterSize.h"
#include "vehicle/KorvexController.h"
#include "vehicle/UpdateTireRotationBasedOnJoystick.h"
#include "zombies/ZombieController.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex::test {
namespace {

/// The real game scene on a fresh in-memory save, one frame in.
class GameSceneWiring : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave();
        Frames(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use these
        // four instances without checking them again.
        ASSERT_NE(SpawnParticleEffects::instance, nullptr);
        ASSERT_NE(ZombieTracker::instance, nullptr);
        ASSERT_NE(ZombieManager::instance, nullptr);
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Tests write to shared cells, such as the blast level, so these are cleared and reloaded
        // before another test runs.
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
    // Compares addresses: the spawner must point at the tracker's own list, as a copy would not
    // show later changes.
    EXPECT_EQ(Effects().bombs, &ZombieTracker::instance->bombs);
    EXPECT_TRUE(Effects().sizeExplosion);

    // Gathers each level once, skipping empty entries. The check that the set is not empty keeps
    // the loop below from passing with nothing tested.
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
    // A reference, so the checks after the wait see the list as it is then. The scale is read with
    // no frame in between, which means the spawn call itself must set it.
    const std::vector<Ref<GameObject>>& bombs = ZombieTracker::instance->bombs;
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_TRUE(bombs[0]);
    EXPECT_EQ(bombs[0]->transform.LocalScale(), glm::vec3(WeaponTuning::kBlastSizeByLevel[2]));
    Seconds(3.1);
    EXPECT_TRUE(bombs.empty());

    // A hand-edited level past the list: the largest blast, and the log names the level.
    Cells().boomRadiusLevel.SetValue(99);
    Effects().SpawnRocketExplosion({5.0f, 0.0f, 5.0f});
    // No time passes between the two spawns, so both explosions are still listed and the second
    // can be measured.
    Effects().SpawnRocketExplosion({6.0f, 0.0f, 5.0f});
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[1]->transform.LocalScale(), glm::vec3(WeaponTuning::kBlastSizeByLevel.back()));
    EXPECT_GE(Log::Count("level 99 is outside"), 1);
}

TEST_F(GameSceneWiring, ADroppedBillJoinsTheNearestSectionAndIsCulledWithIt) {
    const glm::vec3 vehicleAt = KorvexController::instance->transform().Position();
    const std::vector<LevelSection*>& sections = LevelSections::instance->levelSections;
    ASSERT_FALSE(sections.empty());
    // Orders the sections by the distance of their origin from the vehicle and takes the greatest,
    // the one surest to be switched off.
    LevelSection* farthest = *std::max_element(sections.begin(), sections.end(), [&](auto* a, auto* b) {
        return glm::distance(a->transform().Position(), vehicleAt) <
               glm::distance(b->transform().Position(), vehicleAt);
    });
    // The argument true includes inactive objects; without it the bills of a switched-off
    // container would not be counted.
    auto billsIn = [](const LevelSection& section) {
        return section.characterContainer->GetComponentsInChildren<MoneyController>(true).size();
    };
    // The section may hold bills already, so the test looks for one more than this count.
    const size_t before = billsIn(*farthest);

    Effects().SpawnMoney(farthest->transform().Position() + glm::vec3(0.5f, 0.0f, 0.5f));
    // The bill is looked for in its section only after the settle time, with a tenth of a second
    // to spare.
    Seconds(MoneyController::kSettleTime + 0.1);
    const std::vector<MoneyController*> bills = farthest->characterContainer->GetComponentsInChildren<MoneyController>(true);
    ASSERT_EQ(bills.size(), before + 1);
    EXPECT_TRUE(std::none_of(bills.begin(), bills.end(),
                             [](MoneyController* bill) { return bill->gameObject().ActiveInHierarchy(); }))
        << "the vehicle is far away: the section's container, and the bill with it, is switched off";
}

TEST_F(GameSceneWiring, ZombiesAtTheBladesSlowToTheAttackingPaceAndWalkOnAtTheOtherOnceOut) {
    // The toughest zombie of the awake sections, so the saws do not finish it at once.
    ZombieController* zombie = nullptr;
    // Only sections with an active container are searched. The strict comparison keeps the first
    // zombie found among those of equal level.
    for (LevelSection* section : LevelSections::instance->levelSections)
        if (section->characterContainer->ActiveInHierarchy())
            for (ZombieController* candidate : section->characterContainer->GetComponentsInChildren<ZombieController>())
                if (!zombie || candidate->zombieLevel > zombie->zombieLevel) zombie = candidate;
    ASSERT_NE(zombie, nullptr);
    const GameObject* front = GameObject::Find("Vehicle Front");
    ASSERT_NE(front, nullptr);
    // Moves the agent as well as the transform, so that the two agree on where the zombie stands.
    // The warp is left out when there is no agent or it is off the navigation mesh.
    auto moveTo = [zombie](const glm::vec3& at) {
        if (zombie->agent && zombie->agent->IsOnNavMesh()) zombie->agent->Warp(at);
        zombie->transform().SetPosition(at);
    };
    const glm::vec3 vehicleAt = KorvexController::instance->transform().Position();
    moveTo(vehicleAt + glm::vec3(6.0f, 0.0f, 0.0f));  // near enough to wake, clear of the blades
    Seconds(5.0);  // its navigation check, throttled, wakes its wandering
    ASSERT_TRUE(zombie->coll->Enabled());
    ASSERT_NE(zombie->agent, nullptr);
    ASSERT_EQ(zombie->wanderingAI->agent, zombie->agent) << "it wanders, steered by its agent";
    const float ownPace = zombie->agent->speed;
    // The starting pace must differ from the attacking pace, or the match after the move would not
    // prove a change.
    EXPECT_NE(ownPace, Cells().speedWhileAttacking.Value());

    moveTo(front->transform.Position());
    // A few frames are enough for the pace to change, and keep the time at the blades short so
    // that the zombie survives.
    Frames(3);
    EXPECT_FLOAT_EQ(zombie->agent->speed, Cells().speedWhileAttacking.Value());
    ASSERT_FALSE(zombie->dead) << "pick a tougher zombie for this test";
    moveTo(vehicleAt + glm::vec3(6.0f, 0.0f, 0.0f));
    Frames(3);
    // The expected pace is the shared cell's value, not the zombie's own pace read earlier.
    EXPECT_FLOAT_EQ(zombie->agent->speed, Cells().speedWhileNotAttacking.Value());
}

TEST_F(GameSceneWiring, TheMotorbikesFrontWheelTurnsWithTheStick) {
    KorvexController::instance->EquipBike();
    Frames(1);
    const std::vector<UpdateTireRotationBasedOnJoystick*> forks =
        KorvexController::instance->gameObject().GetComponentsInChildren<UpdateTireRotationBasedOnJoystick>();
    ASSERT_EQ(forks.size(), 1u) << "one stick-steered wheel: the bike's front one";
    const Transform& wheel = forks.front()->transform();
    // Turns an angle of 0 to 360 into a signed one, so that a left turn compares with a negative
    // value: 335 becomes -25.
    auto heading = [&] {
        const float yaw = wheel.LocalEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    };
    // Full lock either way, straight ahead at rest, and in between 50 degrees per unit of the stick as
    // the joystick reads it (after its dead zone).
    for (float stick : {1.0f, 0.0f, -1.0f, 0.6f, -0.3f}) {
        Input::Get().InjectAxes({stick, 0.0f});
        Seconds(1.0);
        const float h = Joystick::instance->Horizontal();
        // A reading of 0.4 gives 20 degrees, while 0.5 or more stops at the lock of 25. The
        // joystick's reading is used because it can differ from the injected value.
        const float expected = std::clamp(50.0f * h, -25.0f, 25.0f);
        EXPECT_NEAR(heading(), expected, 0.5f) << "stick " << stick << " read as " << h;
    }
    Input::Get().InjectAxes({0.0f, 0.0f});
}

/// The HUD's fuel bar on screen: its width and height in pixels.
glm::vec2 FuelBarOnScreen() {
    // Returns the size of the first object that has a FuelMeterSize, which must also have a
    // UiRect. If there is none, ADD_FAILURE records the failure and the function still returns,
    // since an ASSERT cannot be used in a function that returns a value.
    for (GameObject* object : Engine::Get().Objects())
        if (object->GetComponent<FuelMeterSize>()) {
            glm::vec2 lowerLeft, upperRight;
            object->GetComponent<UiRect>()->Frame().ScreenBounds(lowerLeft, upperRight);
            return upperRight - lowerLeft;
        }
    ADD_FAILURE() << "no fuel bar sized by the tank's level";
    return {};
}

TEST_F(GameSceneWiring, TheFuelBarLengthensWithTheTanksCapacityLevel) {
    Cells().disableTutorial.SetValue(true);  // the tutorial keeps the gauge hidden until its step
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    Frames(1);
    const glm::vec2 smallTank = FuelBarOnScreen();
    EXPECT_GT(smallTank.x, 3.0f * smallTank.y) << "the bar lies across the screen";
    // Written to the save before the scene loads again, so that the new bar is built with this
    // level.
    KeyValueStore::Instance().SetInt(SaveKeys::kFuelAmountLevel, 7);  // bought the biggest tank
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    Frames(1);
    const glm::vec2 fullTank = FuelBarOnScreen();
    EXPECT_NEAR(fullTank.y, smallTank.y, 0.5f) << "only its length changes";
    // The bar grows by 1 / 0.65, about 1.54 times: one 200 pixels long at level 0 would be about
    // 308 at level 7.
    EXPECT_NEAR(fullTank.x / smallTank.x, 1.0f / 0.65f, 0.02f) << "level 0 of 8 shows 65% of the full length";
}

TEST_F(GameSceneWiring, TheHordeAmbienceFollowsTheKillCountAndStopsWithNineZombiesLeft) {
    auto hordePlaying = [] { return AudioDevice::Get().PlayingCount(sound_names::kZombieHordeLoop); };
    ASSERT_EQ(hordePlaying(), 1) << "the horde plays from the level's start";
    EXPECT_EQ(Cells().zombiesKilled.Value(), 0);
    ZombieManager& manager = *ZombieManager::instance;
    const int total = Cells().totalAmountOfZombiesInLevel.Value();
    // Keeps the kill count set below above zero.
    ASSERT_GT(total, 10);

    // Only the count is set and the test removes no zombie, so the sound has to follow the number.
    // With a total of 1296, 1286 kills leave ten and the loop plays on; 1287 leave nine and it
    // stops.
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
