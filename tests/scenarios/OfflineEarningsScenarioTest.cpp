#include <gtest/gtest.h>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "economy/SaveKeys.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"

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
        const int bank = GameCells::Get().cashInBank.Value();
        LocalClock::Get().Freeze(quit);
        Engine::Get().QuitApplication();
        KeyValueStore::ResetInstance();  // the quit commits the save
        return bank;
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
};

TEST_F(OfflineEarningsInPlay, HalfAnHourAwayShowsTheAmountAndTheBankHoldsItAfterCollect) {
    const int bank = PlayAndQuit(4, At(22, 10, 0));
    LaunchOnSave(5, At(22, 10, 30));
    Frames(30);
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Amount()->Text(), "+300");
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 300);
    Collect()->Click();
    Frames(30);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 300);
    KeyValueStore::ResetInstance();
    LaunchOnSave(5, At(22, 10, 31));  // a start without a recorded quit pays nothing more
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 300);
    EXPECT_FALSE(ScreenShown());
}

TEST_F(OfflineEarningsInPlay, ANightAwayPaysTheRealTimeAndAClockSetBackKeepsTheBank) {
    const int bank = PlayAndQuit(4, At(22, 23, 50));
    LaunchOnSave(5, At(23, 0, 20));
    Frames(2);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 300);
    EXPECT_EQ(Amount()->Text(), "+300");

    Engine::Get().QuitApplication();
    KeyValueStore::ResetInstance();
    LaunchOnSave(5, At(23, 0, 5));  // the clock went back a quarter of an hour
    Frames(2);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + 300);
    EXPECT_FALSE(ScreenShown());
}

}  // namespace
}  // namespace korvex::test
