/*
 * Sells the gun and the rocket launcher for cash or for a rewarded video, then checks the save,
 * the bank, the panels and the analytics events. Make builds one manager over the shared game
 * cells. The manager picks up the bank and the unlock flags from the save, so a test writes those
 * before calling Make and acts on the returned manager afterwards.
 */
#include <gtest/gtest.h>

#include "economy/PurchaseManager.h"
#include "economy/SaveKeys.h"
#include "economy/ShopTestSupport.h"
#include "platform/GameObject.h"

namespace korvex::test {
namespace {

/// The weapon sales with their four panels and two video buttons.
class WeaponSales : public ShopFixture {
protected:
    PurchaseManager& Make() {
        GameCells& cells = GameCells::Get();
        BuildScope build;
        GameObject* screen = GameObject::Create("Weapons");
        auto panel = [screen](const char* name) { return GameObject::Create(name, &screen->transform); };
        manager = screen->AddComponent<PurchaseManager>();
        manager->priceToUnlockGun = 150;
        manager->priceToUnlockRocketLauncher = 450;
        manager->buyGunPanel = panel("Buy Gun");
        manager->gunUpgradePanel = panel("Gun Upgrades");
        manager->buyRLPanel = panel("Buy RL");
        manager->upgradeRLPanel = panel("RL Upgrades");
        manager->rvButtonGun = panel("Gun Video");
        manager->rvButtonRL = panel("RL Video");
        manager->cashInBank = &cells.cashInBank;
        manager->rvName = &cells.rvName;
        manager->adsEnabled = &cells.adsEnabled;
        manager->adsAvailable = &cells.adsAvailable;
        manager->currentlyWatchingRV = &cells.currentlyWatchingRV;
        // Both fields point at one cell, so a change made through either name is seen through the
        // other.
        manager->watchingRV = &cells.currentlyWatchingRV;
        return *manager;
    }
    // This name hides the inherited Bank, which reads the cash, so tests have to write
    // ShopFixture::Bank() to read it.
    void Bank(int cash) {
        store->SetInt(SaveKeys::kCashInBank, cash);  // the manager loads the bank from the save
    }
    // The flag is compared as exact text: anything but "True", including "true", counts as locked.
    bool Saved(std::string_view key) const { return store->GetString(key) == "True"; }

    PurchaseManager* manager = nullptr;
};

TEST_F(WeaponSales, CashEqualToTheGunsPriceBuysItLeavesASavedZeroAndSwitchesItsPanels) {
    Bank(150);
    PurchaseManager& sales = Make();
    ASSERT_TRUE(sales.buyGunPanel->ActiveSelf());
    ASSERT_FALSE(sales.gunUpgradePanel->ActiveSelf());
    sales.TryToPurchaseGun();
    EXPECT_TRUE(Saved(SaveKeys::kUnlockedGun));
    // The cell and the save are checked separately, since a purchase that changed just the cell
    // would look right until the next start.
    EXPECT_EQ(ShopFixture::Bank(), 0);
    EXPECT_EQ(SavedBank(), 0) << "a restart would hand the spent cash back";
    EXPECT_FALSE(sales.buyGunPanel->ActiveSelf());
    EXPECT_TRUE(sales.gunUpgradePanel->ActiveSelf());
    EXPECT_EQ(capture->DesignEvents("UnlockGun:1").size(), 1u);
}

TEST_F(WeaponSales, ShortCashWithAdsOffBuysNothing) {
    // 449 is one below the launcher's price of 450, so this tests the edge. With ads off no video
    // may open in place of the sale.
    Bank(449);
    PurchaseManager& sales = Make();
    sales.TryToPurchaseRL();
    EXPECT_FALSE(Saved(SaveKeys::kUnlockedRocketLauncher));
    EXPECT_EQ(ShopFixture::Bank(), 449);
    EXPECT_EQ(AdService::Instance().Overlay(), AdOverlay::None);
}

TEST_F(WeaponSales, AVideoUnlocksTheLauncherForFreeAndAnotherComponentsVideoUnlocksNothing) {
    Bank(20);
    VideoReady();
    PurchaseManager& sales = Make();
    GameCells& cells = GameCells::Get();
    // Another component's video runs to its end first. The manager shares the same cells, so it
    // has to tell by the name that this reward is not its own.
    cells.rvName.SetValue("sawQualityLevel");
    AdService::Instance().PlayRewardedVideo("sawQualityLevel");
    WatchToTheEnd();
    EXPECT_FALSE(Saved(SaveKeys::kUnlockedGun));
    EXPECT_FALSE(Saved(SaveKeys::kUnlockedRocketLauncher));

    // The next video is ready only after the delay; the extra 0.01 s steps clear of the exact
    // boundary.
    AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
    sales.TryToPurchaseRLWithRV();  // the video button
    EXPECT_EQ(cells.rvName.Value(), "UnlockRocketLauncherRV");
    WatchToTheEnd();
    EXPECT_TRUE(Saved(SaveKeys::kUnlockedRocketLauncher));
    EXPECT_EQ(ShopFixture::Bank(), 20);
    EXPECT_TRUE(sales.upgradeRLPanel->ActiveSelf());
    EXPECT_EQ(capture->DesignEvents("UnlockRocket:1").size(), 1u);
    EXPECT_FALSE(cells.currentlyWatchingRV.Value());
}

TEST_F(WeaponSales, ARestartShowsTheUpgradePanelOfAnUnlockedWeaponOnly) {
    store->SetString(SaveKeys::kUnlockedRocketLauncher, "True");
    store->SetString(SaveKeys::kUnlockedGun, "true");  // lower case is not the flag
    PurchaseManager& sales = Make();
    EXPECT_FALSE(sales.buyRLPanel->ActiveSelf());
    EXPECT_TRUE(sales.upgradeRLPanel->ActiveSelf());
    EXPECT_TRUE(sales.buyGunPanel->ActiveSelf());
    EXPECT_FALSE(sales.gunUpgradePanel->ActiveSelf());
}

TEST_F(WeaponSales, TheVideoButtonsShowWhileCashIsShortAndAdsAreOn) {
    // 200 lies between the two prices, 150 and 450, so one bank shows both outcomes: no video
    // button for the gun, one for the launcher.
    Bank(200);
    GameCells::Get().adsEnabled.SetValue(true);
    PurchaseManager& sales = Make();
    sales.CheckRVGun();
    sales.CheckRVRL();
    Frames(1);
    EXPECT_FALSE(sales.rvButtonGun->ActiveSelf()) << "the gun is affordable";
    EXPECT_TRUE(sales.rvButtonRL->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
