#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "content/economy/IncomeTuning.h"
#include "economy/SaveKeys.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "survivors/SurvivorController.h"

namespace korvex::test {
namespace {

// The whole game on a save of its own: play, quit, and start again later on an injected clock.
class OfflineEarningsInPlay : public SavedGameFixture {
protected:
    static LocalDateTime At(int day, int hour, int minute) {
        return LocalDateTime::At(2026, 12, day, hour, minute, 0);
    }

    /// Plays a while with the autopilot, with `survivors` rescued, and quits at `quit`; returns the bank.
    int PlayAndQuit(int survivors, const LocalDateTime& quit) {
        LaunchOnSave(5, quit);
        KeyValueStore::Instance().SetInt(SaveKeys::kSurvivorsSaved, survivors);
        GameObject* driver = GameObject::Create("Autopilot");
        driver->AddComponent<Autopilot>();
        Frames(1800);
        Destroy(driver);
        Frames(1);
        return Quit(quit);
    }
    /// Plays from a fresh save with the autopilot until a survivor it saved has hopped off in the hub
    /// (at most `maxFrames`), and quits at `quit`; returns the bank, or -1 when no survivor got there.
    int PlayUntilASurvivorIsDroppedInTheHubAndQuit(int maxFrames, const LocalDateTime& quit) {
        LaunchOnSave(5, quit);
        GameObject* driver = GameObject::Create("Autopilot");
        driver->AddComponent<Autopilot>();
        bool dropped = false;
        for (int frame = 0; frame < maxFrames && !dropped; frame += 30) {
            Frames(30);
            dropped = DroppedOffSurvivor() != nullptr;
        }
        Destroy(driver);
        Frames(1);
        const int bank = Quit(quit);
        return dropped ? bank : -1;
    }
    /// The normal quit at `quit`: every component's quit hook, then the save is committed and closed.
    static int Quit(const LocalDateTime& quit) {
        const int bank = GameCells::Get().cashInBank.Value();
        LocalClock::Get().Freeze(quit);
        Engine::Get().QuitApplication();
        KeyValueStore::ResetInstance();  // the quit commits the save
        return bank;
    }
    /// A survivor that hopped off the vehicle in the hub: wandering there, its speech bubble up.
    static SurvivorController* DroppedOffSurvivor() {
        for (GameObject* object : Engine::Get().Objects())
            if (auto* survivor = object->GetComponent<SurvivorController>();
                survivor && survivor->inHub && survivor->speechGameObject && survivor->speechGameObject->ActiveSelf())
                return survivor;
        return nullptr;
    }
    static int SurvivorsInTheHub() {
        int count = 0;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* survivor = object->GetComponent<SurvivorController>(); survivor && survivor->inHub) ++count;
        return count;
    }
    /// Keeps the save folder as the quit left it, or puts that copy back (with the save closed).
    void KeepQuitSave() {
        std::filesystem::copy(folder.Path(), quitSave.Path(), std::filesystem::copy_options::overwrite_existing |
                                                                  std::filesystem::copy_options::recursive);
    }
    void RestoreQuitSave() {
        KeyValueStore::ResetInstance();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::copy(quitSave.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    }
    static GameObject* Root() { return GameObject::Find("Offline Earnings"); }
    static bool ScreenShown() {
        return Root()->GetComponentInChildren<UiScreen>(true)->gameObject().ActiveSelf();
    }
    static TextLabel* Amount() {
        for (TextLabel* label : Root()->GetComponentsInChildren<TextLabel>(true))
            if (label->gameObject().Name() == "Amount") return label;
        return nullptr;
    }
    static UiButton* Collect() { return Root()->GetComponentInChildren<UiButton>(true); }

    const StoreTempFolder quitSave;
};

// The whole game: a survivor saved through the choice screen and dropped in the hub earns while the
// game is closed, counted from the stored date and time of the quit. 2.5 a survivor a minute.
TEST_F(OfflineEarningsInPlay, ASurvivorSavedInPlayEarnsForTheRealTimeAwayAndNothingWhenTheClockIsSetBack) {
    const int bank = PlayUntilASurvivorIsDroppedInTheHubAndQuit(30000, At(22, 10, 0));
    ASSERT_GE(bank, 0) << "the autopilot dropped no saved survivor in the hub";
    KeepQuitSave();

    struct Start {
        const char* what;
        LocalDateTime at;
        int minutesAway;
    };
    const Start starts[] = {
        {"half an hour later", At(22, 10, 30), 30},
        // The time of day alone would read 00:20 as earlier than 10:00 and pay nothing.
        {"after midnight, 14 h 20 min later", At(23, 0, 20), 860},
        {"with the clock set back a quarter of an hour", At(22, 9, 45), 0},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        RestoreQuitSave();
        LaunchOnSave(5, start.at);
        Frames(30);
        const int survivors = KeyValueStore::Instance().GetInt(SaveKeys::kSurvivorsSaved);
        ASSERT_GE(survivors, 1);
        EXPECT_EQ(SurvivorsInTheHub(), survivors) << "every saved survivor is placed in the hub at start";
        // A long break pays what ten minutes of the world's kills would, no more.
        const int world = KeyValueStore::Instance().GetInt(SaveKeys::kLevelsUnlocked);
        const int earned = std::min(start.minutesAway * survivors * 5 / 2, IncomeTuning::WindfallCap(world));
        if (earned > 0) {
            ASSERT_TRUE(ScreenShown());
            EXPECT_EQ(Amount()->Text(), "+" + std::to_string(std::min(earned, 1000)));
            UiButton* collect = Collect();
            ASSERT_TRUE(collect->gameObject().ActiveInHierarchy() && collect->Interactable());
            collect->Click();
            Frames(30);
        }
        EXPECT_FALSE(ScreenShown());
        EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + earned);
        EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kCashInBank), bank + earned) << "saved at once";
    }
}

// A game killed rather than quit still pays for the time away, counted from the quit it recorded in
// play: every minute, and when the window lost the focus.
TEST_F(OfflineEarningsInPlay, AGameKilledInPlayStillEarnsFromTheQuitItRecordedInPlay) {
    LaunchOnSave(5, At(22, 10, 0));
    KeyValueStore::Instance().SetInt(SaveKeys::kSurvivorsSaved, 4);
    const int cap = IncomeTuning::WindfallCap(0);
    struct Kill {
        const char* what;
        LocalDateTime at;
        LocalDateTime nextStart;
    };
    const Kill kills[] = {
        {"a minute into play", At(22, 10, 1), At(22, 10, 31)},
        {"after the window lost the focus", At(22, 10, 45), At(22, 11, 15)},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.what);
        if (&kill == &kills[0]) {
            Frames(61 * 60);  // the clock stands at the start: the record of play says 10:00
        } else {
            LocalClock::Get().Freeze(kill.at);
            GameCells::Get().windowLostFocus.Invoke();
            Frames(1);
        }
        const int bank = GameCells::Get().cashInBank.Value();
        KeepQuitSave();  // the files as a kill leaves them: no quit hook, no close
        RestoreQuitSave();
        LaunchOnSave(5, kill.nextStart);
        Frames(30);
        const int minutes = &kill == &kills[0] ? 31 : 30;
        EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + std::min(minutes * 4 * 5 / 2, cap));
        EXPECT_TRUE(ScreenShown());
    }
}

TEST_F(OfflineEarningsInPlay, HalfAnHourAwayShowsTheAmountAndTheBankHoldsItAfterCollect) {
    const int bank = PlayAndQuit(3, At(22, 10, 0));
    LaunchOnSave(5, At(22, 10, 30));
    Frames(30);
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Amount()->Text(), "+225");
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 225);
    Collect()->Click();
    Frames(30);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 225);
    KeyValueStore::ResetInstance();
    LaunchOnSave(5, At(22, 10, 31));  // a start without a recorded quit pays nothing more
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 225);
    EXPECT_FALSE(ScreenShown());
}

TEST_F(OfflineEarningsInPlay, ANightAwayPaysTheRealTimeAndAClockSetBackKeepsTheBank) {
    const int bank = PlayAndQuit(3, At(22, 23, 50));
    LaunchOnSave(5, At(23, 0, 20));
    Frames(2);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 225);
    EXPECT_EQ(Amount()->Text(), "+225");

    Engine::Get().QuitApplication();
    KeyValueStore::ResetInstance();
    LaunchOnSave(5, At(23, 0, 5));  // the clock went back a quarter of an hour
    Frames(2);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 225);
    EXPECT_FALSE(ScreenShown());
}

}  // namespace
}  // namespace korvex::test
