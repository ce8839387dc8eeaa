// The vehicle's speed levels in the real game scene: what a speed purchase changes at once.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/economy/EconomyTuning.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "zombies/ZombieController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

// Works on the scene that GameSceneInPlay brings up and reads the vehicle, the cells and the paint
// afresh through static helpers, so a check sees the state of that moment.
class VehicleSpeedInPlay : public GameSceneInPlay {
protected:
    void SetUp() override {
        GameSceneInPlay::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so Vehicle() can dereference
        // the instance without a check of its own.
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    static GameCells& Cells() { return GameCells::Get(); }
    static KorvexController& Vehicle() { return *KorvexController::instance; }
    static glm::vec4 BodyPaint() {
        Transform* body = Vehicle().currentVehicleInstance->transform.Find("Body");
        return body->gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->Color();
    }
};

TEST_F(VehicleSpeedInPlay, BuyingASpeedLevelRepaintsTheVehicleAtOnce) {
    const std::vector<MaterialPtr>& paints = Vehicle().matsForSpeedChange;
    ASSERT_GE(paints.size(), 2u);
    // Pins the paint of level 0 first; otherwise a vehicle that already wore paints[1] would pass
    // the last check without any repaint.
    ASSERT_EQ(BodyPaint(), paints[0]->Color());
    Cells().openUpgradesPanelEvent.Invoke();
    Seconds(0.5);
    GameObject* card = GameObject::Find("Vehicle Speed");
    ASSERT_NE(card, nullptr);
    // The bank holds exactly the next price, so the purchase must go through with nothing to
    // spare.
    Cells().cashInBank.SetValue(card->GetComponent<UpgradeButtonController>()->NextPrice());
    card->transform.Find("Buy")->gameObject().GetComponent<UiButton>()->Click();
    // Checked before the paint, so a purchase that failed is not mistaken for a missing repaint.
    ASSERT_EQ(Cells().currentLevelSpeedUpgrade.Value(), 1);
    Frames(1);
    EXPECT_EQ(BodyPaint(), paints[1]->Color());
}

// Against the same zombie at the front, a higher speed level never drives slower than a lower one.
TEST_F(VehicleSpeedInPlay, AHigherSpeedLevelIsNeverSlowerAgainstTheSameZombie) {
    GameObject* front = GameObject::Find("Vehicle Front");
    ASSERT_NE(front, nullptr);
    ZombieController* zombie = nullptr;
    for (LevelSection* section : LevelSections::instance->levelSections)
        if (section->IsNear(Vehicle().transform().Position()))
            if (auto* any = section->characterContainer->GetComponentInChildren<ZombieController>(true)) zombie = any;
    ASSERT_NE(zombie, nullptr);
    zombie->zombieHealth = 1.0e9f;  // it stands at the blades throughout
    auto holdAt = [&](const glm::vec3& at, double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: with a kFrame of 1/60, 0.3 s gives 18
        // frames even if the division lands just under 18.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            // The agent keeps a position of its own, so it is moved along with the transform, and
            // every frame, or the zombie would walk off the spot.
            if (zombie->agent && zombie->agent->IsOnNavMesh()) zombie->agent->Warp(at);
            zombie->transform().SetPosition(at);
            Frames(1);
        }
    };
    holdAt(Vehicle().transform().Position() - Vehicle().transform().Forward() * 6.0f, 5.0);  // wakes it
    // Without an enabled collider the front would have no contact to evaluate, and the speeds
    // below would say nothing about this zombie.
    ASSERT_TRUE(zombie->coll->Enabled());
    for (const int zombieLevel : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE("zombie level " + std::to_string(zombieLevel));
        zombie->gameObject().SetName(std::to_string(zombieLevel));  // the front reads the level from it
        // Starts again for each zombie level, as speeds are compared only against the same zombie.
        float slower = 0.0f;
        for (int level = 0; level < static_cast<int>(EconomyTuning::kCarSpeedPrices.size()); ++level) {
            Cells().currentLevelSpeedUpgrade.SetValue(level);
            // 0.3 s covers about three evaluations, so targetSpeed reflects the level just set.
            holdAt(front->transform.Position(), 0.3);  // the front evaluates its contacts ten times a second
            const float speed = PlayerTopDownDrivingController::instance->targetSpeed;
            EXPECT_GE(speed, slower) << "speed level " << level;
            EXPECT_GE(speed, KorvexController::kMinimumDriveSpeed) << "speed level " << level;
            // Each level is held against the one before it, which orders them all; equal speeds
            // pass, so 4, 4, 5 is fine and 4, 3 is not.
            slower = speed;
        }
    }
}

}  // namespace
}  // namespace korvex::test
