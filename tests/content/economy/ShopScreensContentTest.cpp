/*
 * Builds the upgrade pad's screen on a 1080 by 1920 portrait canvas and drives it through the
 * shared game cells. The pad's event is invoked directly, so no vehicle has to drive onto a pad.
 * The tests then read the panel and its cards by object name, and check the opening, the closing
 * and which vehicle's prices and save keys the cards carry.
 */
#include <gtest/gtest.h>

#include "content/economy/EconomyTuning.h"
#include "content/economy/UpgradeScreensContent.h"
#include "economy/ShopTestSupport.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {
namespace {

/// The upgrade pad's screen as the HUD builds it.
class UpgradesScreen : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        UiSystem::Get().SetScreenSize({1080.0f, 1920.0f});
        BuildScope build;
        GameObject* hud = GameObject::Create("HUD");
        BuildUpgradesScreen(hud->transform, GameCells::Get());
    }
    UiScreen* Panel() const {
        // The panel is looked up anew on each call, through its parent. Both names must match what
        // BuildUpgradesScreen creates, because the results are used without a null check.
        return GameObject::Find("Upgrade Screen")->transform.Find("Panel")->gameObject().GetComponent<UiScreen>();
    }
    UpgradeButtonController* Card(const char* name) const {
        return GameObject::Find(name)->GetComponent<UpgradeButtonController>();
    }
};

TEST_F(UpgradesScreen, OpensOnItsPadsEventAndClosesOnEscape) {
    ASSERT_FALSE(Panel()->gameObject().ActiveSelf());
    GameCells::Get().openUpgradesPanelEvent.Invoke();
    Seconds(0.5);
    ASSERT_TRUE(Panel()->IsShown());
    Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    // The key goes up after one frame so that Escape counts as a single press; the half second
    // that follows lets the panel finish closing before its object is expected to be inactive.
    Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, false);
    Seconds(0.5);
    EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
}

TEST_F(UpgradesScreen, TheVehicleCardsTakeTheEquippedTypesPricesAndKeys) {
    // The type is set before the event, so the cards have to pick up the motorbike when the panel
    // opens.
    vehicle->controller->currentVehicleType = KorvexController::VehicleType::Motorbike;
    GameCells::Get().openUpgradesPanelEvent.Invoke();
    Frames(1);
    UpgradeButtonController* capacity = Card("Vehicle Capacity");
    UpgradeButtonController* speed = Card("Vehicle Speed");
    EXPECT_EQ(capacity->prices, EconomyTuning::kBikeCapacityPrices);
    EXPECT_EQ(capacity->upgradePlayerPrefName, "Motorbike CapacityLevel");
    EXPECT_EQ(speed->prices, EconomyTuning::kBikeSpeedPrices);
    EXPECT_EQ(speed->upgradePlayerPrefName, "Motorbike CarSpeedLevel");
    EXPECT_EQ(capacity->priceText->Text(), std::to_string(EconomyTuning::kBikeCapacityPrices[0]));

    // The bank holds exactly the first speed price, the smallest sum that should buy level 1.
    GameCells::Get().cashInBank.SetValue(EconomyTuning::kBikeSpeedPrices[0]);
    speed->TryToPurchaseUpgrade();
    EXPECT_EQ(store->GetInt("Motorbike CarSpeedLevel"), 1);
    EXPECT_EQ(store->GetInt("Car CarSpeedLevel"), 0) << "each vehicle keeps its own levels";
}

}  // namespace
}  // namespace korvex::test
