/*
 * Plays two mission deeds in the real game scene and checks that each takes exactly one off the
 * remaining amount. SetUp loads the scene twice, the second time with saved progress for the
 * second world. The test then rewrites the mission in slot 0, prepares the deed, performs it
 * through the scene's own handlers and compares the count before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "levels/PlayerTriggerZone.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventsController.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The real game scene in the second world (the first counts no mission progress), past the tutorial.
class MissionProgressInPlay : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        // Levels count from 0, so 1 is the second world. The keys can only be written once the
        // first load has set up the store, and the second load then starts from them.
        KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, 1);
        KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, 1);
        Frames(2);
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(2);
        ASSERT_EQ(GameCells::Get().currentLevel.Value(), 1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
};

// Hands the first matching stand's collider straight to the vehicle's trigger handler, with no
// driving, and stops after one. If no stand matches, nothing happens and the later count check
// fails.
void RescueASurvivor() {
    KorvexController& vehicle = *KorvexController::instance;
    GameCells::Get().autoPickupSurvivors.SetValue(true);
    for (GameObject* object : Engine::Get().Objects())
        if (object->CompareTag("SurvivorStand") && object->GetComponentInParent<SurvivorStandController>()) {
            vehicle.OnTriggerEnter(*object->GetComponent<BoxCollider>());
            break;
        }
}

void DropOffAtTheHub() {
    Collider& car = *KorvexController::instance->gameObject().GetComponent<BoxCollider>();
    GameObject::Find("Drop Off Area")->GetComponent<PlayerTriggerZone>()->OnTriggerEnter(car);
}

void KillEveryZombie() {
    // Loops over a copy, since a kill may change the manager's own list; a ref whose zombie is
    // already gone yields null and is skipped.
    const std::vector<Ref<ZombieController>> zombies = ZombieManager::instance->zombies;
    for (const Ref<ZombieController>& zombie : zombies)
        if (ZombieController* live = zombie.Get()) live->KillZombie();
}

TEST_F(MissionProgressInPlay, EachMissionCountsTheDeedItNamesOnce) {
    struct Case {
        const char* deed;
        DailyEventType type;
        std::function<void()> before;  // sets the deed up without doing it
        std::function<void()> deed_;
    };
    const Case cases[] = {
        {"a survivor dropped off at the hub", DailyEventType::RescueXSurvivors, &RescueASurvivor, &DropOffAtTheHub},
        {"every zombie of the world killed", DailyEventType::ClearXWorlds, nullptr, &KillEveryZombie},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deed);
        // The framework has already run SetUp for the first case; the later case loads the scene
        // again.
        if (!first) SetUp();
        first = false;
        DailyEvent* mission = DailyEventsController::instance->MissionAt(0);
        ASSERT_NE(mission, nullptr);
        mission->dailyEventType = c.type;
        mission->dailyEventCompleted = false;
        // Starting at 5 tells the outcomes apart: 4 is one count, 5 is none, 3 would be a double
        // count.
        mission->amountToCompleteRuntime = 5;
        if (c.before) c.before();
        Seconds(1.0);
        ASSERT_EQ(mission->amountToCompleteRuntime, 5) << "counted before the deed";
        c.deed_();
        Seconds(2.0);
        EXPECT_EQ(mission->amountToCompleteRuntime, 4);
    }
}

}  // namespace
}  // namespace korvex::test
