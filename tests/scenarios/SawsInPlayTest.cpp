// The saws of the real game scene against a real zombie of the level: what a saw purchase changes at
// the blades, at once.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/vehicles/SawTuning.h"
#include "content/zombies/ZombieTuning.h"
#include "economy/UpgradeButtonController.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "platform/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

class SawsInPlay : public GameSceneInPlay {
protected:
    void SetUp() override {
        GameSceneInPlay::SetUp();
        ASSERT_NE(KorvexController::instance, nullptr);
        zombie = AwakeZombie();
        ASSERT_TRUE(zombie);
    }
    static GameCells& Cells() { return GameCells::Get(); }

    /// A zombie of the level, brought beside the parked vehicle until its collider is on.
    ZombieController* AwakeZombie() {
        ZombieController* found = nullptr;
        // From a section the vehicle keeps awake from where it is parked.
        for (LevelSection* section : LevelSections::instance->levelSections)
            if (section->IsNear(Vehicle().Position()))
                if (auto* any = section->characterContainer->GetComponentInChildren<ZombieController>(true)) found = any;
        if (!found) return nullptr;
        found->zombieHealth = kEndless;
        // Behind the vehicle: near enough to wake, out of the blades' way.
        HoldAt(*found, Vehicle().Position() - Vehicle().Forward() * 6.0f, 5.0);
        return found->coll && found->coll->Enabled() ? found : nullptr;
    }
    static Transform& Vehicle() { return KorvexController::instance->transform(); }
    /// Keeps the zombie at `at` for `seconds` (its own steps would walk it into the vehicle).
    /// Stops early once the zombie dies: a killed zombie may be gone by the end of its frame.
    void HoldAt(ZombieController& target, const glm::vec3& at, double seconds) {
        const Ref<ZombieController> held(&target);
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < std::max(frames, 1); ++i) {
            if (held->agent && held->agent->IsOnNavMesh()) held->agent->Warp(at);
            held->transform().SetPosition(at);
            Frames(1);
            if (!held || held->dead) return;
        }
    }
    /// World positions of the saws shown now.
    static std::vector<glm::vec3> ShownSaws() {
        std::vector<glm::vec3> saws;
        for (Transform* arrangement : GameObject::Find("Saw Rack")->transform.Children())
            if (arrangement->gameObject().ActiveSelf())
                for (Transform* part : arrangement->Children())
                    if (part->gameObject().Name() == "Saw") saws.push_back(part->Position());
        return saws;
    }
    /// Shows every saw, then gives a spot to the right of the rightmost one, within its reach.
    glm::vec3 BesideTheOuterSawOfTheTopLevel() {
        Cells().currentLevelSawUpgradeQuantity.SetValue(SawTuning::kQuantityLevels - 1);
        Frames(2);
        const std::vector<glm::vec3> saws = ShownSaws();
        EXPECT_EQ(static_cast<int>(saws.size()), SawTuning::kQuantityLevels);
        const glm::vec3 right = Vehicle().Right();
        auto out = [&](const glm::vec3& at) { return glm::dot(at - Vehicle().Position(), right); };
        glm::vec3 outer = saws.front();
        for (const glm::vec3& saw : saws)
            if (out(saw) > out(outer)) outer = saw;
        return outer + right * (SawTuning::kHurtRadius - 0.5f);
    }
    /// The health each saw hit takes while the zombie stands at the blades, over `hits` hits.
    std::vector<float> HitsAtTheBlades(int hits) {
        std::vector<float> taken;
        const glm::vec3 blades = GameObject::Find("Vehicle Front")->transform.Position();
        float before = zombie->zombieHealth;
        for (int frame = 0; frame < 600 && static_cast<int>(taken.size()) < hits; ++frame) {
            HoldAt(*zombie, blades, kFrame);
            if (zombie->zombieHealth < before) taken.push_back(before - zombie->zombieHealth);
            before = zombie->zombieHealth;
        }
        return taken;
    }
    /// Buys one level on the upgrade screen's card `card`, as a tap on its price does.
    void Buy(const char* card) {
        Cells().openUpgradesPanelEvent.Invoke();
        Seconds(0.5);
        GameObject* found = GameObject::Find(card);
        ASSERT_NE(found, nullptr) << card;
        auto* button = found->GetComponent<UpgradeButtonController>();
        Cells().cashInBank.SetValue(button->NextPrice());
        found->transform.Find("Buy")->gameObject().GetComponent<UiButton>()->Click();
        for (UiScreen* screen : GameObject::Find("HUD")->GetComponentsInChildren<UiScreen>())
            if (screen->IsShown()) screen->HideInstantly();
    }

    static constexpr float kEndless = 1.0e6f;
    Ref<ZombieController> zombie;
};

TEST_F(SawsInPlay, BuyingSharperSawsRaisesTheVeryNextHitsDamage) {
    const std::vector<float> blunt = HitsAtTheBlades(2);
    Buy("Saw Quality");
    ASSERT_EQ(Cells().sawQualityLevel.Value(), 1);
    const std::vector<float> sharp = HitsAtTheBlades(1);
    ASSERT_EQ(sharp.size(), 1u);
    const float perLevel = Cells().sawDamageAmountPerLevel.Value() * ZombieManager::instance->SawPowerScale();
    ASSERT_GT(perLevel, 0.0f);
    EXPECT_FLOAT_EQ(sharp[0] - blunt[1], perLevel);
}

// Each saw hurts through its own volume: the outer saws of the top level reach zombies that the
// front, and a single saw, never touch.
TEST_F(SawsInPlay, AtTheTopSawLevelAZombieBesideTheFrontDiesFromAnOuterSaw) {
    const glm::vec3 beside = BesideTheOuterSawOfTheTopLevel();
    const glm::vec3 front = GameObject::Find("Vehicle Front")->transform.Position();
    ASSERT_GT(glm::distance(beside, front), SawTuning::kHurtRadius + ZombieTuning::kColliderRadius + 0.2f)
        << "the spot must lie beyond what the middle of the rack reaches";

    zombie->zombieHealth = 1.0f;  // one hit is a kill
    HoldAt(*zombie, beside, 0.2);
    EXPECT_TRUE(!zombie || zombie->dead) << "the outermost saw did not cut a zombie beside it";
}

// A saw put away (fewer saws shown) reports no exit from what it touched: it must stop hitting it.
TEST_F(SawsInPlay, ASawPutAwayStopsHittingTheZombieItTouched) {
    const glm::vec3 beside = BesideTheOuterSawOfTheTopLevel();
    HoldAt(*zombie, beside, 0.5);
    ASSERT_TRUE(zombie->hittingZombie);
    Cells().currentLevelSawUpgradeQuantity.SetValue(0);
    HoldAt(*zombie, beside, 0.1);
    EXPECT_FALSE(zombie->hittingZombie);
    const float left = zombie->zombieHealth;
    HoldAt(*zombie, beside, 2.0);
    EXPECT_FLOAT_EQ(zombie->zombieHealth, left);
}

}  // namespace
}  // namespace korvex::test
