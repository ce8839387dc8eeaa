// What a purchase in the real game scene's shops sets off besides the price: the mission count, the
// upgrade effect and its sound, and the model rebuilt for a new capacity.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/SoundNames.h"
#include "content/economy/EconomyTuning.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventsController.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

// Buys through the real buttons: a cell event opens the shop, the bank is set to the price, the
// button is clicked, and the effects are read from the cells, the mission and the vehicle.
class PurchasesInPlay : public GameSceneInPlay {
protected:
    void SetUp() override {
        GameSceneInPlay::SetUp();
        // A fatal failure here stops the test body from running, so the tests can use the instance
        // unchecked.
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    static GameCells& Cells() { return GameCells::Get(); }
    void Open(ScriptableEvent& opening) {
        opening.Invoke();
        // Lets the game run on after the event before a button is looked up and clicked.
        Seconds(0.5);
    }
    /// Taps `price` ("Object" or "Object/Child") of the open shop with just enough cash in the bank,
    /// then closes every screen.
    void Tap(const std::string& price, int cost) {
        const size_t slash = price.find('/');
        GameObject* object = GameObject::Find(price.substr(0, slash));
        // A failed assertion leaves only this helper; the calling test carries on and fails at its
        // own checks.
        ASSERT_NE(object, nullptr) << price;
        // "Saw Quantity/Buy" finds the card first and then its own "Buy" child, while "Unlock Gun"
        // has no slash and is used whole.
        if (slash != std::string::npos) object = &object->transform.Find(price.substr(slash + 1))->gameObject();
        // This replaces the balance rather than adding to it, so cash from earlier play cannot
        // cover a higher price.
        Cells().cashInBank.SetValue(cost);
        object->GetComponent<UiButton>()->Click();
        Frames(1);
        for (UiScreen* screen : GameObject::Find("HUD")->GetComponentsInChildren<UiScreen>())
            if (screen->IsShown()) screen->HideInstantly();
    }
    void BuyCard(const char* card) {
        Open(Cells().openUpgradesPanelEvent);
        // The price is read from the card after the shop opens and before the click, so it is the
        // one for the level about to be bought.
        Tap(std::string(card) + "/Buy", GameObject::Find(card)->GetComponent<UpgradeButtonController>()->NextPrice());
    }
};

// Missions count from the second world on: a save in it, with an upgrade mission drawn.
TEST_F(PurchasesInPlay, AnUpgradeLevelAndTheGunEachCountOneUnitOfTheBuyUpgradesMission) {
    // Both keys are set before the scene is loaded again, so that the load finds them.
    KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, 1);
    KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, 1);
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    Frames(2);
    DailyEvent* mission = DailyEventsController::instance ? DailyEventsController::instance->MissionAt(0) : nullptr;
    ASSERT_NE(mission, nullptr);
    // Overwriting the first mission makes the test independent of which one was drawn. Starting at
    // 5, the two purchases count down to 4 and then 3, so the mission stays unfinished.
    mission->dailyEventType = DailyEventType::BuyXUpgrades;
    mission->amountToCompleteRuntime = 5;
    mission->dailyEventCompleted = false;
    BuyCard("Saw Quantity");
    ASSERT_EQ(Cells().currentLevelSawUpgradeQuantity.Value(), 1);
    EXPECT_EQ(mission->amountToCompleteRuntime, 4) << "an upgrade level";
    Open(Cells().openPanelEvent);
    Tap("Unlock Gun", EconomyTuning::kGunPrice);
    ASSERT_TRUE(KorvexController::instance->gun->ActiveInHierarchy());
    EXPECT_EQ(mission->amountToCompleteRuntime, 3) << "the gun";
}

TEST_F(PurchasesInPlay, UnlockingTheGunPunchesItWithTheUpgradeEffectAndItsSound) {
    GameObject* gun = KorvexController::instance->gun;
    ASSERT_FALSE(gun->ActiveInHierarchy());
    // Drops the plays counted so far, so the single play expected below belongs to this purchase.
    AudioDevice::Get().ClearBookkeeping();
    Open(Cells().openPanelEvent);
    Cells().cashInBank.SetValue(EconomyTuning::kGunPrice);
    // Clicked directly rather than through Tap, which would run a frame and hide the screens
    // before the punch is checked.
    GameObject::Find("Unlock Gun")->GetComponent<UiButton>()->Click();
    ASSERT_TRUE(gun->ActiveInHierarchy());
    EXPECT_TRUE(Tweens::IsTweening(gun)) << "the gun's punch";
    Frames(1);
    EXPECT_EQ(AudioDevice::Get().PlayCount(sound_names::kUpgradeWeapon), 1);
}

TEST_F(PurchasesInPlay, BuyingCapacityRebuildsTheModelAtOnceWithTheBiggerStack) {
    KorvexController& vehicle = *KorvexController::instance;
    // The model and stack size are noted before the purchase, because BuyCard changes both on the
    // same vehicle.
    const Ref<GameObject> before(vehicle.currentVehicleInstance.Get());
    const int stack = vehicle.stackMaxAmount;
    BuyCard("Vehicle Capacity");
    ASSERT_EQ(Cells().korvexCapacityLevel.Value(), 1);
    EXPECT_NE(vehicle.currentVehicleInstance.Get(), before.Get()) << "a new model";
    // Capacity level 1 picks the entry at index 1, the second prefab name.
    EXPECT_EQ(vehicle.currentVehicleInstance->Name(), vehicle.currentVehicle.vehiclePrefabName[1]);
    EXPECT_GT(vehicle.stackMaxAmount, stack);
}

}  // namespace
}  // namespace korvex::test
