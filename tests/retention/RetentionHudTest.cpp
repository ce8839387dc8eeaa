/*
 * Checks the screens that sit between play and reward: the pickup offer, the lose screen, the
 * advert overlays and banner, and the pointer to hub or depot. Each fixture test builds one piece
 * of interface on the shared game cells, drives it by setting cells, raising events or clicking
 * buttons, and runs frames before reading the widgets. Two clocks matter: Frames and Seconds run
 * the engine, while AdService::Advance moves the advert service past its own delays. A dormant
 * vehicle stands in for the player, so stacked bills and boosts are real though nothing drives.
 * Text and card selection are also tested as plain functions, without an engine.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/economy/IncomeTuning.h"
#include "content/hud/AdsContent.h"
#include "content/hud/BackToHubPointerContent.h"
#include "content/hud/LoseScreenContent.h"
#include "content/hud/RVPickupScreenContent.h"
#include "economy/SaveKeys.h"
#include "levels/BackToHubPointer.h"
#include "levels/DepotPointerSwitch.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"
#include "vehicle/FuelDepot.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "retention/AdOverlayScreen.h"
#include "retention/AdTestSupport.h"
#include "retention/DormantVehicle.h"
#include "retention/InterstitialManager.h"
#include "retention/RVCollectibleController.h"

namespace korvex::test {
namespace {

using BoostType = RVCollectibleController::BoostType;

// The half is an integer division, so 7 bills lose 3 and a single bill loses none. The minus sign
// stays even when the loss is zero.
TEST(LoseScreenText, LostCashIsMinusHalfTheStackRoundedDown) {
    EXPECT_EQ(LoseScreenTexts::LostCash(7), "-3");
    EXPECT_EQ(LoseScreenTexts::LostCash(10), "-5");
    EXPECT_EQ(LoseScreenTexts::LostCash(1), "-0");
    EXPECT_EQ(LoseScreenTexts::LostCash(0), "-0");
}

// Part seconds round up, so 4.2 seconds left reads 5, and a time below zero is held at 0. Only the
// rewarded video puts words before the number.
TEST(AdOverlayText, CountsWholeSecondsDown) {
    EXPECT_EQ(AdOverlayScreen::CountdownText(AdOverlay::RewardedVideo, 4.2f), "Reward in 5");
    EXPECT_EQ(AdOverlayScreen::CountdownText(AdOverlay::Interstitial, 0.0f), "0");
    EXPECT_EQ(AdOverlayScreen::CountdownText(AdOverlay::Interstitial, -1.0f), "0");
}

class RetentionHud : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // The store starts empty, so no boost kind counts as seen unless a test writes its key.
        store = &KeyValueStore::OpenInstanceInMemory();
        capture = std::make_unique<AnalyticsCapture>();
        // Comes after the cells are reloaded, because the vehicle's constructor binds its
        // controller to them and makes it the current instance.
        vehicle = std::make_unique<DormantVehicle>();
    }
    void TearDown() override {
        // Goes first, so that KorvexController::instance is cleared before the engine that holds
        // the controller is torn down.
        vehicle.reset();
        EngineFixture::TearDown();
        capture.reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    // Holds the key for one frame and releases it for another, so that a second call counts as a
    // new press.
    void PressEscape() {
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, true);
        Frames(1);
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, false);
        Frames(1);
    }
    /// What the vehicle does on touching a pickup of `type`.
    void TouchPickup(RVPickupScreenHud& hud, BoostType type) {
        // The event comes first, then the kind is written directly into the controller, so the
        // test and not the game picks the boost. SetCurrentBoostType then applies it to the
        // screen, and the frame lets the panel open.
        GameCells::Get().pickedUpRVPickup.Invoke();
        hud.controller->currentBoostType = type;
        hud.controller->SetCurrentBoostType();
        Frames();
    }
    // Bound when the fixture is constructed, before SetUp runs, so it relies on Reload refilling
    // the same GameCells object.
    GameCells& cells = GameCells::Get();
    KeyValueStore* store = nullptr;
    std::unique_ptr<AnalyticsCapture> capture;
    std::unique_ptr<DormantVehicle> vehicle;
};

TEST_F(RetentionHud, APickupOpensTheScreenAndTheFreeButtonGrantsAndClosesIt) {
    RVPickupScreenHud hud = BuildRVPickupScreen(nullptr, cells);
    Frames();
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
    TouchPickup(hud, BoostType::Speed);
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(hud.description->Text(), "X2 Speed For 60 Seconds");
    // Speed has no seen key in the fresh store, so this first offer is free and the video button
    // stays hidden.
    EXPECT_TRUE(hud.freeButton->gameObject().ActiveSelf());
    EXPECT_FALSE(hud.watchButton->gameObject().ActiveSelf());

    hud.freeButton->Click();
    EXPECT_TRUE(vehicle->controller->speedBoostEnabled);
    // The panel is switched off some time after the click, not during it, so tests wait a second
    // before checking that it is inactive.
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
}

TEST_F(RetentionHud, InstantCashPaysAndAnnouncesTheCurrentWorldsAmount) {
    RVPickupScreenHud hud = BuildRVPickupScreen(nullptr, cells);
    Frames();
    // World 12 lies past the end of the amounts and must pay what the last world pays; the others
    // are looked up by their own index.
    for (int world : {0, 4, 9, 12}) {
        SCOPED_TRACE(world);
        // Makes the kind never taken again on each pass, since a seen kind would hide the free
        // button clicked below.
        store->SetString("SeenBeforeInstantCash", "False");
        cells.currentLevel.SetValue(world);
        // Back to 10 each time, so the check sees this pass's payment alone and also proves that
        // the amount is added to the balance rather than replacing it.
        cells.cashInBank.SetValue(10);
        TouchPickup(hud, BoostType::InstantCash);
        const int amount = IncomeTuning::InstantCash(std::min(world, IncomeTuning::kWorlds - 1));
        EXPECT_EQ(hud.description->Text(), "Instantly Bank $" + std::to_string(amount));
        hud.freeButton->Click();
        EXPECT_EQ(cells.cashInBank.Value(), 10 + amount);
        Seconds(1.0);
    }
    EXPECT_EQ(Log::Count("past instantCashByWorld"), 1) << "a world past the list: its last entry, one log line";
}

TEST_F(RetentionHud, ASeenKindOffersOnlyTheVideoAndNoThanksGrantsNothingEvenLater) {
    // Written before the screen is built, as if an earlier run had already taken this kind.
    store->SetString(SaveKeys::SeenBeforeKey("InstantCash"), "True");
    RVPickupScreenHud hud = BuildRVPickupScreen(nullptr, cells);
    Frames();
    TouchPickup(hud, BoostType::InstantCash);
    EXPECT_FALSE(hud.freeButton->gameObject().ActiveSelf());
    EXPECT_TRUE(hud.watchButton->gameObject().ActiveSelf());

    // Just past the delay, so the service has a video ready; CheckRV then makes the controller
    // look again and enable the button.
    AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
    hud.controller->CheckRV();
    Frames();
    EXPECT_TRUE(hud.watchButton->Interactable()) << "a ready video makes the button pressable";
    hud.watchButton->Click();
    // The order is the point: the video is started, the offer is closed while it plays, and only
    // then does the service reach the video's end. The late reward must find no open offer to pay.
    hud.closeButton->Click();
    AdService::Instance().Advance(AdService::kVideoLength + 0.01f);
    EXPECT_EQ(cells.cashInBank.Value(), 0) << "the screen closed before the reward came";
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
}

// Both offers use the same screen, so the second has to undo the button choice left by the first:
// Speed is marked as seen and shows the video, MoneyMagnet has no mark and must bring the free
// button back.
TEST_F(RetentionHud, ANeverTakenKindAfterASeenOneOffersTheFreeButtonAgain) {
    store->SetString(SaveKeys::SeenBeforeKey("Speed"), "True");
    RVPickupScreenHud hud = BuildRVPickupScreen(nullptr, cells);
    Frames();
    TouchPickup(hud, BoostType::Speed);
    hud.closeButton->Click();
    Seconds(1.0);
    TouchPickup(hud, BoostType::MoneyMagnet);
    EXPECT_TRUE(hud.freeButton->gameObject().ActiveSelf());
    EXPECT_FALSE(hud.watchButton->gameObject().ActiveSelf());
}

TEST_F(RetentionHud, EscapeOnThePickupOfferDeclinesItAndGrantsNothing) {
    RVPickupScreenHud hud = BuildRVPickupScreen(nullptr, cells);
    Frames();
    TouchPickup(hud, BoostType::Speed);
    ASSERT_TRUE(hud.panel->IsShown());
    PressEscape();
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
    EXPECT_FALSE(vehicle->controller->speedBoostEnabled) << "Escape is \"No Thanks\", not \"Collect\"";
    TouchPickup(hud, BoostType::MoneyMagnet);
    EXPECT_TRUE(hud.panel->IsShown()) << "the next pickup offers again";
}

class LoseScreen : public RetentionHud {
protected:
    void SetUp() override {
        RetentionHud::SetUp();
        // Going on returns the vehicle to this spot; the first test below checks for 4, 0, 9.
        GameObject* start = GameObject::Create("Start Pos");
        start->transform.SetPosition({4, 0, 9});
        hud = BuildLoseScreen(nullptr, cells);
        Frames();
    }
    KorvexController& Car() { return *vehicle->controller; }
    LoseScreenHud hud;
};

// With 11 bills the loss is 11 / 2 = 5, so 6 stay: the odd bill goes to the player.
TEST_F(LoseScreen, RunningDryAnnouncesHalfTheStackAndGoingOnKeepsTheOtherHalf) {
    vehicle->Stack(11);
    vehicle->object->transform.SetPosition({40, 0, 70});
    // Set by hand along with the event, so that the check after the click can show that going on
    // clears it.
    cells.outOfFuel.SetValue(true);
    cells.ranOutOfGas.Invoke();
    Frames();
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(hud.title->Text(), "Ran Out Of Gas!");
    EXPECT_EQ(hud.lostCash->Text(), "-5");
    EXPECT_TRUE(Car().playerDead) << "running dry costs half the stack too";

    hud.goOnButton->Click();
    // No frame runs between the click and these checks, so the halving, the revival and the move
    // home must all happen inside the click.
    EXPECT_EQ(vehicle->Stacked(), 6);
    EXPECT_FALSE(Car().playerDead);
    EXPECT_FALSE(cells.outOfFuel.Value());
    EXPECT_EQ(vehicle->object->transform.Position(), glm::vec3(4, 0, 9));
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
}

TEST_F(LoseScreen, EscapeGoesOnAsTheButtonDoes) {
    vehicle->Stack(8);
    cells.ranOutOfGas.Invoke();
    Frames();
    ASSERT_TRUE(hud.panel->IsShown());
    PressEscape();
    EXPECT_FALSE(Car().playerDead);
    EXPECT_EQ(vehicle->Stacked(), 4);
    EXPECT_FALSE(cells.outOfFuel.Value());
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
    // The screen is inactive by now. If it still took the key and halved the stack again, 4 bills
    // would become 2.
    PressEscape();
    EXPECT_EQ(vehicle->Stacked(), 4) << "a hidden lose screen takes no key";
}

// Fails twice on one screen, first by fuel and then by a boss, so the title must change from the
// first text. The stack goes from 10 to 5, then loses 5 / 2 = 2 and ends at 3.
TEST_F(LoseScreen, AKillerShowsTheKilledTitle) {
    vehicle->Stack(10);
    cells.ranOutOfGas.Invoke();
    hud.goOnButton->Click();
    Seconds(1.0);
    cells.diedByBoss.Invoke();
    cells.killPlayer.Invoke();
    // The dormant controller never wakes and so never subscribes to the event; the test has to
    // make this call itself.
    Car().KillPlayerNow();  // the vehicle's own listener on killPlayer
    Frames();
    EXPECT_EQ(hud.title->Text(), "You Died!");
    EXPECT_EQ(hud.lostCash->Text(), "-2") << "5 bills left from the first failure";
    hud.goOnButton->Click();
    EXPECT_EQ(vehicle->Stacked(), 3);
}

// Nobody clicks here: within a second the player must be alive again, and the usual half is still
// lost, 4 bills becoming 2.
TEST_F(LoseScreen, WithTheFailScreenSwitchedOffTheRunGoesOnByItself) {
    cells.disableFailScreen.SetValue(true);
    vehicle->Stack(4);
    cells.diedByBoss.Invoke();
    cells.killPlayer.Invoke();
    Car().KillPlayerNow();
    Frames();
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(Car().playerDead);
    EXPECT_EQ(vehicle->Stacked(), 2);
}

TEST_F(RetentionHud, ARewardedVideoShowsItsCountdownAndItsCloseButtonEndsItWithoutPay) {
    AdsHud ads = BuildAds(nullptr, cells);
    AdService& service = AdService::Instance();
    Frames();
    EXPECT_FALSE(ads.panel->gameObject().ActiveSelf());

    int rewards = 0;
    // Serves only as the key under which the handler is added and later removed.
    Object listener{"listener"};
    service.AddRewardEarnedHandler(&listener, [&rewards](const std::string&) { ++rewards; });
    service.Advance(AdService::kVideoReadyDelay + 0.01f);
    service.PlayRewardedVideo("InitiateSpeedBoost");
    Frames();
    EXPECT_TRUE(ads.panel->IsShown());
    // The two kinds of advert use separate widgets: a rewarded video shows the panel, an
    // interstitial the card.
    EXPECT_FALSE(ads.card->gameObject().ActiveSelf());
    EXPECT_EQ(ads.overlay->countdownText->Text(), "Reward in 5");
    ads.closeButton->Click();
    // Runs past the video's full length after the close, so a reward that was merely delayed would
    // be caught too.
    service.Advance(AdService::kVideoLength + 0.01f);
    EXPECT_EQ(rewards, 0) << "a video closed early pays nothing";
    // The handler holds a reference to the local counter, and the service is shared, so it must be
    // removed before this test returns.
    service.RemoveRewardEarnedHandler(&listener);
}

// The local service has no adverts to sell: its interstitial is a card of the game's own, with no
// countdown, that the first tap anywhere or Escape closes; the game clock stands still meanwhile.
TEST_F(RetentionHud, TheInterstitialIsACardOfTheGamesOwnThatTheFirstTapOrEscapeClosesWithTheClockFrozen) {
    AdsHud ads = BuildAds(nullptr, cells);
    AdService& service = AdService::Instance();
    // Screen and display get the same size, so the pointer position used below means the same
    // point in both.
    UiSystem::Get().SetScreenSize({1280.0f, 720.0f});
    Input::Get().SetDisplayMetrics({1280, 720}, {1280, 720});
    Frames();
    struct Close {
        const char* how;
        bool escape;
    };
    for (const Close close : {Close{"a tap", false}, Close{"Escape", true}}) {
        SCOPED_TRACE(close.how);
        service.PlayInterstitial(InterstitialManager::kInterstitialPlacement);
        Frames();
        EXPECT_TRUE(ads.card->IsShown());
        EXPECT_FALSE(ads.panel->gameObject().ActiveSelf()) << "no advert panel, no countdown";
        EXPECT_NE(ads.overlay->cardTitle->Text(), "Advertisement");
        const double gameTime = Time::TimeSinceStart();
        // Frames keep running for this second while game time stands still. The exact comparison
        // is fair because a stopped clock adds nothing at all, and the overlay check after it
        // shows that the card does not close by itself.
        Seconds(1.0);
        EXPECT_EQ(Time::TimeSinceStart(), gameTime) << "the game clock ran under the card";
        EXPECT_EQ(service.Overlay(), AdOverlay::Interstitial);
        if (close.escape) {
            PressEscape();
        } else {
            Input::Get().InjectPointer(true, {200.0f, 150.0f});  // a corner, off the card itself
            Frames();
            Input::Get().InjectPointer(false, {200.0f, 150.0f});
            Frames();
        }
        EXPECT_EQ(service.Overlay(), AdOverlay::None);
        // Time runs again as soon as the overlay is gone, before the card has finished
        // disappearing; the wait below covers that.
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        Seconds(0.5);
        EXPECT_FALSE(ads.card->gameObject().ActiveSelf());
    }
}

// An even count of cards shown gives the preview, an odd one the next tip: 1 gives tip 0, 3 gives
// tip 1, and 5 gives 5 / 2 = 2, which wraps round to tip 0. An index outside the world list, 2 or
// -1 here, leaves no preview, so a tip takes its turn.
TEST(AdOverlayCards, PreviewsTheNextWorldEveryOtherCardAndTakesTipsInTurnPastTheLastWorld) {
    const std::vector<HouseCard> tips = {{"A", "a"}, {"B", "b"}};
    const std::vector<std::string> worlds = {"Greenfield", "Dust Flats"};
    struct Case {
        int shownBefore, nextWorld;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, "Coming up: Dust Flats"}, {1, 1, "A"}, {2, 1, "Coming up: Dust Flats"}, {3, 1, "B"}, {5, 1, "A"},
        {0, 2, "A"},  // past the last world: no preview, no crash
        {0, -1, "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdOverlayScreen::CardFor(c.shownBefore, tips, worlds, c.nextWorld).title, c.title)
            << c.shownBefore << " shown, next world " << c.nextWorld;
    // With no tips an odd turn falls back to the preview, and with no next world either, the card
    // carries the game's own name.
    EXPECT_EQ(AdOverlayScreen::CardFor(1, {}, worlds, 1).title, "Coming up: Dust Flats");
    EXPECT_EQ(AdOverlayScreen::CardFor(1, {}, worlds, 7).title, "Korvex");
}

TEST_F(RetentionHud, TheBannerStripFollowsTheServiceAndTheAdsSwitch) {
    AdsHud ads = BuildAds(nullptr, cells);
    Frames();
    // Two separate states: bannerUp says that the manager wants a banner, while the strip itself
    // appears only once the service has loaded one.
    EXPECT_TRUE(ads.manager->bannerUp);
    EXPECT_FALSE(ads.banner->ActiveSelf()) << "not loaded yet";
    AdService::Instance().Advance(AdService::kBannerLoadDelay + 0.1f);
    Frames();
    EXPECT_TRUE(ads.banner->ActiveSelf());
    cells.adsEnabled.SetValue(false);
    Frames();
    EXPECT_FALSE(ads.manager->bannerUp);
    EXPECT_FALSE(ads.banner->ActiveSelf());
    // No frame runs before the check, so the copy must be made by a listener called from within
    // SetValue.
    cells.currentlyWatchingRV.SetValue(true);
    EXPECT_TRUE(ads.manager->currentlyWatchingRVValue) << "the scene listener copies the cell";
}

TEST_F(RetentionHud, ThePointerFindsTheHubByNameAndHidesInIt) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Must exist under this exact name, because the pointer is given no target and looks it up
    // itself.
    GameObject::Create("Hub Pointer Target")->transform.SetPosition({500, 0, 10});
    BackToHubPointer* pointer = BuildBackToHubPointer(nullptr, cells.inHubArea, cells.lowOnGas);
    Frames(2);
    ASSERT_NE(pointer->targetPosition, nullptr);
    EXPECT_TRUE(pointer->arrowEnabled);
    cells.inHubArea.SetValue(true);
    Frames();
    EXPECT_FALSE(pointer->arrowEnabled);
}

// With the tank low the pointer leads to the nearest fuel depot, in the hub too, with a fuel can
// for icon; once refuelled it leads home again.
TEST_F(RetentionHud, WhileTheTankIsLowThePointerLeadsToTheNearestDepot) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* hub = GameObject::Create("Hub Pointer Target");
    hub->transform.SetPosition({500, 0, 10});
    GameObject* far = GameObject::Create("Far Depot");
    far->AddComponent<FuelDepot>();
    far->transform.SetPosition({-400, 0, 0});
    GameObject* near = GameObject::Create("Near Depot");
    near->AddComponent<FuelDepot>();
    near->transform.SetPosition({300, 0, -20});
    GameObject* closed = GameObject::Create("Closed Depot");  // inactive: not a place to refuel
    closed->AddComponent<FuelDepot>();
    closed->transform.SetPosition({0, 0, 50});
    closed->SetActive(false);
    // Distances are taken from here: the near depot is about 301 away, the far one 400 and the
    // closed one only 50, so choosing by distance alone would pick the closed depot.
    vehicle->object->transform.SetPosition({0, 0, 0});
    BackToHubPointer* pointer = BuildBackToHubPointer(nullptr, cells.inHubArea, cells.lowOnGas);
    const DepotPointerSwitch* depotSwitch = pointer->gameObject().GetComponent<DepotPointerSwitch>();
    ASSERT_NE(depotSwitch, nullptr);
    const UiImage* home = depotSwitch->homeIcon.Get();
    const UiImage* fuel = depotSwitch->fuelIcon.Get();
    Frames(2);
    // The hub is 500 away, further than either open depot, yet it stays the target while the tank
    // is not low.
    ASSERT_EQ(pointer->targetPosition, &hub->transform);
    EXPECT_TRUE(home->Enabled());
    EXPECT_FALSE(fuel->Enabled());

    // Both cells are set at once because they pull opposite ways: being in the hub hides the home
    // pointer, and a low tank must override that.
    cells.inHubArea.SetValue(true);
    cells.lowOnGas.SetValue(true);
    Frames(2);
    EXPECT_EQ(pointer->targetPosition, &near->transform);
    EXPECT_TRUE(pointer->arrowEnabled) << "a low tank needs the depot even in the hub";
    EXPECT_TRUE(fuel->Enabled());
    EXPECT_FALSE(home->Enabled());

    cells.lowOnGas.SetValue(false);
    Frames(2);
    EXPECT_EQ(pointer->targetPosition, &hub->transform);
    EXPECT_FALSE(pointer->arrowEnabled) << "in the hub the home pointer hides";
    EXPECT_FALSE(fuel->Enabled());
    EXPECT_FALSE(home->Enabled()) << "hidden with the pointer";
    cells.inHubArea.SetValue(false);
    Frames(2);
    EXPECT_TRUE(home->Enabled());
    EXPECT_FALSE(fuel->Enabled());
}

// A standard banner: about 8 % of the screen's short side, in a sideways window as on a phone.
TEST_F(RetentionHud, TheBannerIsAStandardBannersHeightOnEveryWindowShape) {
    AdsHud ads = BuildAds(nullptr, cells);
    // Asks for the banner directly, ahead of the first frame, then takes the service past the load
    // delay so that the strip is already up for the first size.
    AdService::Instance().PrepareBanner();
    AdService::Instance().RevealBanner();
    AdService::Instance().Advance(AdService::kBannerLoadDelay + 0.1f);
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1080, 1920), glm::vec2(2400, 1080),
                                   glm::vec2(720, 720)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        UiSystem::Get().SetScreenSize(screen);
        Frames();
        ASSERT_TRUE(ads.banner->ActiveInHierarchy());
        const UiFrame frame = ads.banner->GetComponent<UiRect>()->Frame();
        // The frame's size is in its own units; multiplying by the lengths of its axes turns it
        // into screen pixels.
        const glm::vec2 size = frame.Size() * glm::vec2(glm::length(frame.axisX), glm::length(frame.axisY));
        // The short side decides: 1280x720 expects 0.08 * 720 = 57.6 pixels, and both 1080x1920
        // and 2400x1080 expect 86.4. The width always fills the screen.
        EXPECT_NEAR(size.y, 0.08f * std::min(screen.x, screen.y), 1.0f) << "screen pixels";
        EXPECT_NEAR(size.x, screen.x, 1.0f);
    }
    // The UI system is shared, so the default size is put back for the tests that follow.
    UiSystem::Get().SetScreenSize(UiSystem::kDefaultScreenSize);
}

}  // namespace
}  // namespace korvex::test
