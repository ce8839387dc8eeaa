/*
 * Runs an upgrade card through purchases paid with cash or with a rewarded video, and checks the
 * outcome in the level and cash cells, the saved store, the analytics and the card's own widgets.
 * Make writes the starting level, builds the card and wires it to the shared cells. A test then
 * calls the controller directly, or starts a video and lets it play out so that the reward reaches
 * the card. Make does not destroy an earlier card, and it repoints the fixture's widget pointers,
 * so they refer to the latest one.
 */
#include <gtest/gtest.h>

#include "economy/ShopTestSupport.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace korvex::test {
namespace {

// The store key a bought level is saved under, and the name quoted in the out-of-range log line.
// The name a video is requested under starts with a lower-case s, so the two strings are not
// interchangeable.
constexpr const char* kKey = "SawQualityLevel";

/// One upgrade card bound to the saw quality cell, as the upgrade screen builds it.
class UpgradeButtons : public ShopFixture {
protected:
    UpgradeButtonController& Make(std::vector<int> prices, int level = 0) {
        GameCells& cells = GameCells::Get();
        // Written before the card exists, so the controller cannot start from a level left by an
        // earlier card.
        cells.sawQualityLevel.SetValue(level);
        // Stays open until Make returns, so all the fields assigned below are set by the time it
        // closes.
        BuildScope build;
        GameObject* card = GameObject::Create("Card");
        video = GameObject::Create("Video", &card->transform)->AddComponent<UiButton>();
        levelText = GameObject::Create("Level", &card->transform)->AddComponent<TextLabel>();
        priceText = GameObject::Create("Price Text", &card->transform)->AddComponent<TextLabel>();
        maxed = GameObject::Create("Maxed", &card->transform);
        priceImage = GameObject::Create("Price", &card->transform)->AddComponent<UiImage>();
        // Kept apart from its fill because a full meter is expected to hide this parent object,
        // while the fill amount is read from the child.
        meter = GameObject::Create("Meter", &card->transform);
        fill = GameObject::Create("Fill", &meter->transform)->AddComponent<FillImage>();
        button = card->AddComponent<UpgradeButtonController>();
        button->prices = std::move(prices);
        button->upgradePlayerPrefName = kKey;
        button->rvButton = video;
        button->upgradeLevelText = levelText;
        button->priceText = priceText;
        button->maxedOut = maxed;
        button->priceImage = priceImage;
        button->upgradeButtonMeterFill = fill;
        button->cashInBank = &cells.cashInBank;
        button->upgradeLevel = &cells.sawQualityLevel;
        button->rvName = &cells.rvName;
        button->adsEnabled = &cells.adsEnabled;
        button->adsAvailable = &cells.adsAvailable;
        // This field and watchingRV point at one cell, so a change made through either is seen
        // through both.
        button->currentlyWatchingRV = &cells.currentlyWatchingRV;
        button->watchingRV = &cells.currentlyWatchingRV;
        // The event calls back into the same controller, so raising it attempts the same cash
        // purchase the tests make directly.
        button->upgradeEvent.Add(button, &UpgradeButtonController::TryToPurchaseUpgrade);
        return *button;
    }
    int Level() const { return GameCells::Get().sawQualityLevel.Value(); }

    // None of these pointers own anything; they are null until the first Make.
    UpgradeButtonController* button = nullptr;
    UiButton* video = nullptr;
    TextLabel* levelText = nullptr;
    TextLabel* priceText = nullptr;
    GameObject* maxed = nullptr;
    UiImage* priceImage = nullptr;
    GameObject* meter = nullptr;
    FillImage* fill = nullptr;
};

TEST_F(UpgradeButtons, CashEqualToThePriceBuysTheLevelAndTheEmptiedBankIsSavedAtOnce) {
    struct Case {
        int cash;
        int levelAfter;
        int bankAfter;
    };
    // With a first price of 30, a bank of 30 buys and leaves 0, 29 is refused and stays 29, and 45
    // leaves 15.
    for (const Case& c : {Case{30, 1, 0}, Case{29, 0, 29}, Case{45, 1, 15}}) {
        SCOPED_TRACE(c.cash);
        // The store is seeded along with the cell, so a refused purchase that writes nothing still
        // leaves 29 as the saved bank.
        store->SetInt("CashInBank", c.cash);
        // The first case saves level 1; without this reset the refused second case would read that
        // 1 instead of 0.
        store->SetInt(kKey, 0);
        GameCells::Get().cashInBank.SetValue(c.cash);
        Make({30, 50, 80}).TryToPurchaseUpgrade();
        EXPECT_EQ(Level(), c.levelAfter);
        EXPECT_EQ(Bank(), c.bankAfter);
        EXPECT_EQ(SavedBank(), c.bankAfter) << "a restart would hand the spent cash back";
        EXPECT_EQ(store->GetInt(kKey), c.levelAfter);
    }
}

TEST_F(UpgradeButtons, ABoughtLevelReportsItsPriceAndTheBankLeftAndAVideoLevelNoPurchase) {
    GameCells::Get().cashInBank.SetValue(100);
    Make({30, 50, 80}).TryToPurchaseUpgrade();
    const std::vector<std::string> purchases = capture->DesignEvents("Purchase:1");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_NE(purchases[0].find("\"value\":30.000"), std::string::npos) << purchases[0];
    const std::vector<std::string> banks = capture->DesignEvents("Bank:1");
    ASSERT_EQ(banks.size(), 1u);
    EXPECT_NE(banks[0].find("\"value\":70.000"), std::string::npos) << banks[0];

    // A bank of 5 cannot cover the next price of 50, so the second level can come only from the
    // video.
    GameCells::Get().cashInBank.SetValue(5);
    VideoReady();
    Frames(1);
    button->TryToPurchaseUpgradeWithRV();  // the video button
    WatchToTheEnd();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(capture->DesignEvents("Purchase:1").size(), 1u) << "a level a video paid for cost nothing";
}

TEST_F(UpgradeButtons, FourPricesAllowThreeLevelsAndThenShowMaxedOut) {
    GameCells::Get().cashInBank.SetValue(1000);
    // With ads on from the start, the video button's disappearance at the end is due to the top
    // level and not to the ad setting.
    GameCells::Get().adsEnabled.SetValue(true);
    UpgradeButtonController& card = Make({10, 20, 30, 999});
    Frames(1);
    EXPECT_EQ(levelText->Text(), "1") << "level 0 reads as 1";
    EXPECT_EQ(priceText->Text(), "10");
    EXPECT_TRUE(video->gameObject().ActiveSelf());
    // The top level is the number of prices less one, here 3. Three of the five attempts buy, for
    // 10 + 20 + 30 = 60, and the other two must change nothing.
    for (int i = 0; i < 5; ++i) card.TryToPurchaseUpgrade();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Bank(), 1000 - 60) << "the last price is never charged";
    EXPECT_EQ(levelText->Text(), "4");
    EXPECT_TRUE(maxed->ActiveSelf());
    EXPECT_FALSE(video->gameObject().ActiveSelf());
    EXPECT_FALSE(priceImage->gameObject().ActiveSelf());
    EXPECT_FALSE(meter->ActiveSelf()) << "a full meter hides its parent";
    EXPECT_EQ(capture->DesignEvents("UpgradesawQualityLevel:1:3Car").size(), 1u)
        << "buying level 3 from level 2 in the first world with the car";
}

TEST_F(UpgradeButtons, TheMeterFillsInFloatingPointAndAOnePriceListIsFullAndMaxedWithoutDividingByZero) {
    // Five prices make four steps, so level 1 fills 1/4 of the meter; integer division would give
    // 0.
    Make({10, 20, 30, 40, 50}, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f) << "level 1 of 4 steps";
    EXPECT_TRUE(meter->ActiveSelf());

    // One price leaves zero steps to divide by. For an empty list, subtracting one from the
    // unsigned size would wrap to a huge number, so both count as full.
    for (const std::vector<int>& prices : {std::vector<int>{25}, std::vector<int>{}}) {
        SCOPED_TRACE(prices.size());
        // Enough for the price of 25, so the refusal below comes from being maxed out and not from
        // lack of cash.
        GameCells::Get().cashInBank.SetValue(100);
        UpgradeButtonController& single = Make(prices);
        Frames(1);
        EXPECT_TRUE(single.MaxedOut());
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
        EXPECT_TRUE(maxed->ActiveSelf());
        single.TryToPurchaseUpgrade();
        EXPECT_EQ(Level(), 0);
        EXPECT_EQ(Bank(), 100);
    }
}

TEST_F(UpgradeButtons, ALevelBeyondThePriceListIsReadAsTheTopWithOneLogLine) {
    GameCells::Get().cashInBank.SetValue(500);
    UpgradeButtonController& card = Make({10, 20, 30, 40}, 9);  // a hand-edited save or the console
    Frames(1);
    // The frame and these three calls all meet the level of 9, read as 3 with four prices, yet the
    // log may hold just one line about it.
    card.TryToPurchaseUpgrade();
    card.SetUpgradeButtonText();
    card.UpdateMeter();
    EXPECT_TRUE(card.MaxedOut());
    EXPECT_EQ(levelText->Text(), "4");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(Bank(), 500);
    EXPECT_EQ(Log::Count("level 9 of \"SawQualityLevel\" is outside its 4 prices"), 1);

    UpgradeButtonController& below = Make({10, 20, 30, 40}, -2);
    Frames(1);
    // This is the controller's corrected reading; the fixture's own Level() returns the raw cell.
    EXPECT_EQ(below.Level(), 0);
    EXPECT_EQ(priceText->Text(), "10");
}

TEST_F(UpgradeButtons, AVideoForThisUpgradeBuysOneFreeLevelAndAnotherVideoNothing) {
    GameCells& cells = GameCells::Get();
    cells.cashInBank.SetValue(5);
    VideoReady();
    UpgradeButtonController& card = Make({30, 50, 80});
    Frames(1);
    card.TryToPurchaseUpgradeWithRV();  // the video button
    EXPECT_EQ(cells.rvName.Value(), "sawQualityLevel");
    WatchToTheEnd();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Bank(), 5) << "a video level is free";
    EXPECT_FALSE(cells.currentlyWatchingRV.Value());

    AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
    // Three prices allow level 2, so the card still has a level to sell. It must stay at 1 because
    // the finished video was requested under another name.
    cells.rvName.SetValue("UnlockGunRV");
    AdService::Instance().PlayRewardedVideo("UnlockGunRV");
    WatchToTheEnd();
    EXPECT_EQ(Level(), 1) << "another component's video";
}

TEST_F(UpgradeButtons, TheVideoButtonStaysHiddenOnAnUpgradeAVideoHasJustMaxedOut) {
    VideoReady();
    // Two prices allow a single level, so one video reaches the top.
    UpgradeButtonController& card = Make({30, 50});
    Frames(1);
    ASSERT_TRUE(video->gameObject().ActiveSelf());
    card.UpgradeWithRV();
    // No Frames call follows, so the button must already be hidden once the reward has been
    // handled, without waiting for a later refresh.
    WatchToTheEnd();
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(card.MaxedOut());
    EXPECT_FALSE(video->gameObject().ActiveSelf()) << "nothing is left for a video to buy";
}

}  // namespace
}  // namespace korvex::test
