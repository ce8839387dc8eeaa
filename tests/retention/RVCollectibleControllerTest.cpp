/*
 * Exercises the pickup offer from end to end: a kind is offered, then taken free or for a rewarded
 * video, and the boost lands on a dormant vehicle or in the bank. The fixture wires the controller
 * by hand to two buttons, a label and the catalogue's cells, and counts the close and boost
 * events. The first free take of a kind writes a seen mark to the memory store, and that mark
 * decides what the next offer of it shows. For the video path, WatchRVForPickup publishes the
 * video's name in a cell and the test then earns a reward under that name.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "retention/AdTestSupport.h"
#include "retention/DormantVehicle.h"
#include "retention/InterstitialManager.h"
#include "retention/RVCollectibleController.h"

namespace korvex::test {
namespace {

using BoostType = RVCollectibleController::BoostType;

class RVPickups : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        store = &KeyValueStore::OpenInstanceInMemory();
        capture = std::make_unique<AnalyticsCapture>();
        vehicle = std::make_unique<DormantVehicle>();
        GameCells& cells = GameCells::Get();
        // Opened before the screen is made and held to the end of SetUp, so the components wake
        // with all their fields wired.
        BuildScope scope;
        GameObject* screen = GameObject::Create("Pickup Screen");
        freeButton = GameObject::Create("Free", &screen->transform);
        videoButton = GameObject::Create("Watch", &screen->transform);
        controller = screen->AddComponent<RVCollectibleController>();
        controller->description = GameObject::Create("Description", &screen->transform)->AddComponent<TextLabel>();
        controller->freeButton = freeButton;
        controller->rvEnabledButton = videoButton;
        controller->rvName = &cells.rvName;
        controller->adsAvailable = &cells.adsAvailable;
        controller->currentlyWatchingRV = &cells.currentlyWatchingRV;
        controller->cashInBank = &cells.cashInBank;
        controller->initiateRVPickupBoost = &cells.initiateRVPickupBoost;
        controller->closeRVPickupScreen = &cells.closeRVPickupScreen;
        cells.closeRVPickupScreen.OnInvoked.Add(&watcher, "closed", [this] { ++closes; });
        cells.initiateRVPickupBoost.OnInvoked.Add(&watcher, "boost", [this] {
            ++initiated;
            // The flag is true only while the reward is being handed out, so it has to be sampled
            // inside the event; by the time a test looks, it is false again.
            watchingDuringBoost = GameCells::Get().currentlyWatchingRV.Value();
        });
        interstitials = GameObject::Create("Ads")->AddComponent<InterstitialManager>();
    }
    void TearDown() override {
        // Goes first so that its destructor clears the static vehicle instance before the engine
        // drops the objects behind it.
        vehicle.reset();
        EngineFixture::TearDown();
        capture.reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    void Offer(BoostType type) {
        // SetCurrentBoostType takes the kind from this field, so the field is written first.
        controller->currentBoostType = type;
        controller->SetCurrentBoostType();
    }
    KorvexController& Car() { return *vehicle->controller; }
    int Bank() { return GameCells::Get().cashInBank.Value(); }

    KeyValueStore* store = nullptr;
    std::unique_ptr<AnalyticsCapture> capture;
    std::unique_ptr<DormantVehicle> vehicle;
    RVCollectibleController* controller = nullptr;
    InterstitialManager* interstitials = nullptr;
    GameObject* freeButton = nullptr;
    GameObject* videoButton = nullptr;
    Object watcher{"watcher"};
    int closes = 0;
    int initiated = 0;
    bool watchingDuringBoost = false;
};

TEST_F(RVPickups, EachKindDescribesItselfAndNamesItsVideo) {
    struct Case {
        BoostType type;
        const char* text;
        const char* video;
    };
    for (Case c : {Case{BoostType::Speed, "X2 Speed For 60 Seconds", "InitiateSpeedBoost"},
                   Case{BoostType::AutoBank, "Automatically Bank Cash For 60 Seconds", "InitiateAutoBankBoost"},
                   Case{BoostType::InstantCash, "Instantly Bank $1000", "ReceiveInstantCash"},
                   Case{BoostType::MoneyMagnet, "X3 Magnet Distance for 2 Minutes", "InitiateMoneyMagnet"}}) {
        Offer(c.type);
        EXPECT_EQ(controller->description->Text(), c.text);
        EXPECT_EQ(controller->rvNameString, c.video);
    }
}

TEST_F(RVPickups, TheFirstSpeedPickupIsFreeAndTheNextAsksForAVideo) {
    Offer(BoostType::Speed);
    EXPECT_TRUE(freeButton->ActiveSelf());
    controller->CollectForFree();
    EXPECT_TRUE(Car().speedBoostEnabled);
    EXPECT_FLOAT_EQ(Car().timerForSpeedBoost, KorvexController::kSpeedBoostSeconds);
    EXPECT_EQ(store->GetString(SaveKeys::SeenBeforeKey("Speed")), "True");
    EXPECT_EQ(closes, 1);

    // The free take above saved the mark "True", so the same kind now hides the free button and
    // shows the video one.
    Offer(BoostType::Speed);
    EXPECT_FALSE(freeButton->ActiveSelf());
    EXPECT_TRUE(videoButton->ActiveSelf());
}

TEST_F(RVPickups, FreeInstantCashAddsExactlyOneThousandAndSavesTheBank) {
    GameCells::Get().cashInBank.SetValue(37);
    Offer(BoostType::InstantCash);
    controller->CollectForFree();
    EXPECT_EQ(Bank(), 1037);
    // The new total, 37 + 1000, must also reach the store at once, with no separate save call.
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 1037);
}

TEST_F(RVPickups, AFreeMagnetStartsTheMagnetBoostAsTheVideoRewardDoes) {
    Offer(BoostType::MoneyMagnet);
    controller->CollectForFree();
    EXPECT_TRUE(Car().magnetBoostEnabled);
    // The dormant vehicle's only vacuum radius is 5, and the magnet triples it to 15.
    EXPECT_FLOAT_EQ(Car().currentCollectRadius, 15.0f);

    // Clears the first grant so that the check at the end can only pass through the video reward.
    Car().magnetBoostEnabled = false;
    Offer(BoostType::MoneyMagnet);
    controller->WatchRVForPickup();
    EXPECT_EQ(GameCells::Get().rvName.Value(), "InitiateMoneyMagnet");
    EarnRewardedVideo(GameCells::Get().rvName.Value());
    EXPECT_TRUE(Car().magnetBoostEnabled);
}

TEST_F(RVPickups, AVideoRewardHandsOutTheBoostWithoutMarkingTheKindSeen) {
    Offer(BoostType::AutoBank);
    vehicle->Stack(4);
    controller->WatchRVForPickup();
    EarnRewardedVideo(GameCells::Get().rvName.Value());
    EXPECT_TRUE(Car().autoBankEnabled);
    // Auto bank pays out what is already on the stack as it starts: 4 bills make 4 in the bank.
    EXPECT_EQ(Bank(), 4);
    EXPECT_EQ(initiated, 1);
    EXPECT_TRUE(watchingDuringBoost);
    EXPECT_FALSE(GameCells::Get().currentlyWatchingRV.Value());
    EXPECT_EQ(closes, 1);
    // Only a free take writes the mark. After a video the kind still counts as never seen, so its
    // free take is not used up.
    EXPECT_FALSE(store->HasKey(SaveKeys::SeenBeforeKey("AutoBank")));
}

TEST_F(RVPickups, ARewardForAnotherComponentsVideoGrantsNothing) {
    Offer(BoostType::Speed);
    // The name cell is shared with other components. The reward is matched against the offer's own
    // video, InitiateSpeedBoost, so this one is ignored and the screen stays open.
    GameCells::Get().rvName.SetValue("SawQualityLevel");
    EarnRewardedVideo("SawQualityLevel");
    EXPECT_FALSE(Car().speedBoostEnabled);
    EXPECT_EQ(closes, 0);
}

TEST_F(RVPickups, ASecondPressOrALateRewardGrantsNothing) {
    Offer(BoostType::InstantCash);
    controller->CollectForFree();
    // The first press used up the offer, so this one adds no cash and sends no second close event.
    controller->CollectForFree();
    EXPECT_EQ(Bank(), 1000);
    EXPECT_EQ(closes, 1);

    Offer(BoostType::InstantCash);
    controller->WatchRVForPickup();
    // Closing withdraws the offer, so the reward that follows finds nothing to grant and the bank
    // stays at 1000.
    controller->ScreenClosed();  // the player closed the screen while the video played
    EarnRewardedVideo(GameCells::Get().rvName.Value());
    EXPECT_EQ(Bank(), 1000);

    Offer(BoostType::InstantCash);
    controller->WatchRVForPickup();
    EarnRewardedVideo(GameCells::Get().rvName.Value());
    EXPECT_EQ(Bank(), 2000);
    // Repeats the reward under the right name. The offer was spent by the first one, so the match
    // alone is not enough to pay again.
    controller->OnRewardedVideoAdRewardedEvent("ReceiveInstantCash");
    EXPECT_EQ(Bank(), 2000) << "one video, one reward";
}

TEST_F(RVPickups, ANeverSeenKindLeavesTheButtonsAsTheSeenKindLeftThem) {
    store->SetString(SaveKeys::SeenBeforeKey("Speed"), "True");
    Offer(BoostType::Speed);
    controller->ScreenClosed();
    // The controller alone does not touch the buttons for an unseen kind, so they stay as the
    // Speed offer set them. The fully built screen does show the free button again, as
    // RetentionHudTest.cpp checks.
    Offer(BoostType::AutoBank);
    EXPECT_FALSE(freeButton->ActiveSelf());
    EXPECT_TRUE(videoButton->ActiveSelf());
}

TEST_F(RVPickups, ASeenKindChecksForAVideoAndReportsTheOfferUnderItsOwnName) {
    store->SetString(SaveKeys::SeenBeforeKey("MoneyMagnet"), "True");
    Offer(BoostType::MoneyMagnet);
    Frames();
    EXPECT_FALSE(GameCells::Get().adsAvailable.Value()) << "no video is ready yet";
    EXPECT_TRUE(capture->LinesWith({"rewarded_video_offered"}).empty());

    AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
    // Availability is looked up as a kind is offered, so the screen is closed and the kind offered
    // again once a video is ready. The single line counted below shows that the first offer,
    // without a video, was not reported.
    controller->ScreenClosed();
    Offer(BoostType::MoneyMagnet);
    Frames();
    EXPECT_TRUE(GameCells::Get().adsAvailable.Value());
    EXPECT_EQ(capture->LinesWith({"rewarded_video_offered", "InitiateMoneyMagnet"}).size(), 1u);
}

TEST_F(RVPickups, OnlyTheExactTextTrueMarksAKindSeen) {
    // The comparison is case-sensitive: lower-case "true" leaves the kind unseen and the free
    // button up.
    store->SetString(SaveKeys::SeenBeforeKey("Speed"), "true");
    Offer(BoostType::Speed);
    EXPECT_TRUE(freeButton->ActiveSelf());
}

TEST_F(RVPickups, AnUnknownKindIsLoggedAndGrantsNothing) {
    // The cast makes a value that matches none of the four kinds. It is logged once, and
    // collecting it neither pays nor closes the screen.
    Offer(static_cast<BoostType>(7));
    EXPECT_EQ(Log::Count("unknown boost type 7"), 1);
    controller->CollectForFree();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Bank(), 0);
}

}  // namespace
}  // namespace korvex::test
