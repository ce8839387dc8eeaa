// A new player's first trip, driven by hand through the joystick in the real game from the loading
// screen on: out to the first crowd, a while of fighting, home to the bank. The trip brings far fewer
// bills than a full stack.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "HandDriver.h"
#include "SavedGameFixture.h"
#include "economy/SaveKeys.h"
#include "platform/SceneManager.h"
#include "ui/TutorialManager.h"

namespace korvex::test {
namespace {

class FirstTripByHand : public SavedGameFixture {
protected:
    /// Starts from the loading screen on a fresh save, as a first launch does, with the driver in
    /// the persistent scene.
    HandDriver& LaunchWithDriver() { return *LaunchFromTheLoadingScreen()->AddComponent<HandDriver>(); }
    /// Starts from the loading screen on the test's save, as a launch does; returns an object of the
    /// persistent scene for a driver.
    GameObject* LaunchFromTheLoadingScreen() {
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceAt(folder.Path());
        if (stage) stage(KeyValueStore::Instance());
        AdService::Instance().Reset({});
        LocalClock::Get().Freeze(LocalDateTime::At(2026, 12, 22, 10, 0, 0));
        Random::Seed(6);
        GameServices::InstallHooks();
        GameContent::Install();
        SceneManager& scenes = Engine::Get().Scenes();
        scenes.LoadScene(GameContent::kLoadingScene);
        GameObject* object = GameObject::Create("Hand Driver");
        scenes.MoveGameObjectToScene(object, scenes.PersistentScene());
        return object;
    }
    /// Drives until parked on the bank (at most four minutes), then lets the bills land and the
    /// upgrade step be read; prints the figures.
    const HandDriver::Figures& DriveTrip(HandDriver& driver) {
        driver.trace = std::getenv("KORVEX_TRIP_TRACE") != nullptr;
        for (int frame = 0; frame < 60 * 240 && driver.phase != HandDriver::Phase::Parked; ++frame) Frames(1);
        Seconds(15.0);
        const HandDriver::Figures& f = driver.figures;
        std::printf("trip: crowd at %.0f s with tank %.2f; left at %.0f s with %.2f; home at %.0f s with %.2f, "
                    "%d bills; fuel pointer at %.0f s with %.2f; ran dry %d times\n",
                    f.secondsToCrowd, f.tankAtCrowd, f.secondsLeaving, f.tankLeaving, f.secondsHome, f.tankHome,
                    f.billsHome, f.secondsWhenLow, f.tankWhenLow, f.ranDry);
        return f;
    }
    std::function<void(KeyValueStore&)> stage;  // writes the save before the launch
};

// Launch after launch on one save, quitting under each step: no step comes twice, and the home step
// (this build has no home button) shows one house only, the pointer's, and a tap goes on.
TEST_F(FirstTripByHand, EachRelaunchGoesOnFromTheNextStepAndTheHomeStepTakesATap) {
    struct Launch {
        const char* panel;  // the step up 1.5 s after the loading screen, or none
    };
    const Launch launches[] = {{"Fuel Tutorial"}, {"Progress Bar Tutorial"}, {"Home Button Tutorial"}, {nullptr}};
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.panel ? launch.panel : "no step");
        LaunchFromTheLoadingScreen();
        Seconds(launch.panel && std::string(launch.panel) == "Home Button Tutorial" ? 13.0 : 11.0);
        TutorialManager* tutorial = GameObject::Find("Tutorial")->GetComponent<TutorialManager>();
        const std::pair<const char*, GameObject*> panels[] = {{"Fuel Tutorial", tutorial->fuelTutorial},
                                                              {"Progress Bar Tutorial", tutorial->progressBarTutorial},
                                                              {"Home Button Tutorial", tutorial->homeButtonTutorial}};
        for (const auto& [name, panel] : panels)
            EXPECT_EQ(panel->ActiveSelf(), launch.panel && std::string(launch.panel) == name) << name;
        EXPECT_FALSE(tutorial->homeButton->ActiveSelf()) << "a second house beside the pointer's";
        EXPECT_EQ(Time::TimeScale() < 1.0f, launch.panel != nullptr);
        if (launch.panel && std::string(launch.panel) == "Home Button Tutorial") {
            Input::Get().InjectPointer(true, {10.0f, 10.0f});
            Frames(1);
            Input::Get().InjectPointer(false, {10.0f, 10.0f});
            Frames(1);
            EXPECT_FALSE(tutorial->homeButtonTutorial->ActiveSelf());
            EXPECT_EQ(Time::TimeScale(), 1.0f) << "the home step stayed frozen";
        }
        Engine::Get().QuitApplication();
        KeyValueStore::ResetInstance();
    }
}

// A returning player still in the tutorial, whose survivors earned while away: the fuel step waits
// behind the welcome back instead of opening on top of it, and opens once it is collected.
TEST_F(FirstTripByHand, TheFuelStepWaitsBehindTheWelcomeBack) {
    stage = [](KeyValueStore& store) {
        store.SetInt(SaveKeys::kSurvivorsSaved, 3);
        store.SetFloat(SaveKeys::kLastTimeSaved, 9.0f * 3600.0f);  // an hour before the launch
        store.SetInt(SaveKeys::kFirstLevelOfSession, 1);           // as the quit left it
    };
    LaunchFromTheLoadingScreen();
    Seconds(11.0);  // the loading screen, then the fuel step's delay
    GameObject* welcome = GameObject::Find("Offline Earnings");
    ASSERT_NE(welcome, nullptr);
    UiScreen* welcomePanel = welcome->GetComponentInChildren<UiScreen>(true);
    ASSERT_TRUE(welcomePanel->IsShown()) << "no welcome back to test against";
    GameObject* tutorial = GameObject::Find("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    GameObject* fuelStep = tutorial->GetComponent<TutorialManager>()->fuelTutorial;
    EXPECT_FALSE(fuelStep->ActiveSelf()) << "the fuel step opened over the welcome back";
    welcome->GetComponentInChildren<UiButton>()->Click();
    Seconds(1.0);
    EXPECT_FALSE(welcomePanel->IsShown());
    EXPECT_TRUE(fuelStep->ActiveSelf());
}

// A trip short enough never to fill the stack: coming home with the few bills it brought teaches
// banking, banking them teaches upgrading, and the tutorial is over.
TEST_F(FirstTripByHand, ATripThatNeverFillsTheStackIsTaughtBankingAndUpgrading) {
    HandDriver& driver = LaunchWithDriver();
    driver.fightSeconds = 12.0f;
    const HandDriver::Figures& f = DriveTrip(driver);
    ASSERT_GT(f.tankAtCrowd, 0.0f) << "never reached the first crowd";
    ASSERT_EQ(driver.phase, HandDriver::Phase::Parked) << "never came home";
    EXPECT_GT(f.billsHome, 0);
    EXPECT_LT(f.billsHome, KorvexController::instance->StackCapacity()) << "this trip is meant not to fill the stack";
    EXPECT_TRUE(f.stashStep);
    EXPECT_TRUE(f.upgradeStep);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kUpgradeCarTutorial), 1);
    EXPECT_GE(GameCells::Get().cashInBank.Value(), f.billsHome) << "bills still in the air land too";
}

// A new player fights at the first crowd until the fuel pointer shows, then follows it home: the
// pointer comes early enough that the first world's tank gets them there, with fuel to spare.
TEST_F(FirstTripByHand, FightingAtTheFirstCrowdUntilTheFuelPointerShowsStillGetsHome) {
    HandDriver& driver = LaunchWithDriver();
    driver.fightSeconds = 1e6f;  // until the pointer turns to the fuel can
    driver.wobble = 0.6f;         // a wandering line home, as a person drives
    const HandDriver::Figures& f = DriveTrip(driver);
    ASSERT_GT(f.tankAtCrowd, 0.0f) << "never reached the first crowd";
    EXPECT_GT(f.tankWhenLow, 0.0f) << "the fuel pointer never showed";
    EXPECT_EQ(f.ranDry, 0);
    ASSERT_EQ(driver.phase, HandDriver::Phase::Parked) << "never came home";
    EXPECT_GE(f.tankHome, 0.2f) << "home with fuel to spare (0.1 is dry)";
    EXPECT_GE(f.secondsLeaving - f.secondsToCrowd, 30.0f) << "the tank allows half a minute of fighting at least";
}

}  // namespace
}  // namespace korvex::test
