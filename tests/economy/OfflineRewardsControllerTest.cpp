/*
 * Checks how much cash a player earns while away, by freezing the local clock at one moment for a
 * quit and at another for the next launch. Launch resets the engine and builds a fresh controller,
 * so what carries over is the in-memory save and the fixture's cells. AwayAndBack chains a launch,
 * a quit and a second launch and measures the gain. The last test checks the rounding and range of
 * the static arithmetic without any scene.
 */
#include <climits>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "economy/OfflineRewardsController.h"
#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"

namespace korvex::test {
namespace {

// One controller on a memory save and a frozen clock: quit at one moment, start at another.
class OfflineRewards : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = &KeyValueStore::OpenInstanceInMemory();
        force.SetValue(false);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The clock and the store are shared by the whole process, so both are put back; a clock
        // left frozen would leak into the tests that follow.
        LocalClock::Get().UseSystemTime();
        KeyValueStore::OpenInstanceInMemory();
    }
    /// Starts a controller as a launch does, on the save as it stands, at `now`; `sameRun`: as a world
    /// change within the run builds it again.
    OfflineRewardsController& Launch(const LocalDateTime& now, float rate = 2.5f, bool sameRun = false) {
        // The reset comes before anything is built. `screen` and `amount` are pointed at new
        // objects below, so a pointer kept from an earlier launch must not be used.
        Engine::Reset();
        // The settled cell lasts for one run: a new run clears it, while `sameRun` leaves it as
        // the previous controller left it.
        if (!sameRun) settled.SetValue(false);
        LocalClock::Get().Freeze(now);
        BuildScope build;
        GameObject* screenObject = GameObject::Create("Screen");
        screen = screenObject->AddComponent<UiScreen>();
        amount = screenObject->AddComponent<TextLabel>();
        // The screen starts hidden, so finding it active later means that it was opened after the
        // build.
        screenObject->SetActive(false);
        auto* controller = GameObject::Create("Offline")->AddComponent<OfflineRewardsController>();
        controller->cashPerSurvivorPerMinuteOffline = rate;
        controller->offlineEarningsScreen = screen;
        controller->offlineEarningsNumber = amount;
        controller->cashInBank = &bank;
        controller->amountToForceAddOnEnable = &forced;
        controller->forceEnableIdleEarnings = &force;
        controller->offlineEarningsSettled = &settled;
        // A record is also made in play after this many seconds, not just at a quit; the world
        // change test relies on it by running for 61 s.
        controller->quitRecordSeconds = 60.0f;
        bank.SetValue(store->GetInt(SaveKeys::kCashInBank));  // as the purchase manager loads it
        return *controller;
    }
    // The clock is moved before quitting, because the recorded time of day and date are read from
    // it.
    void Quit(const LocalDateTime& at) {
        LocalClock::Get().Freeze(at);
        Engine::Get().QuitApplication();
    }
    /// A session that quits at `quit` after a first launch, then a launch at `start`; returns the bank gain.
    int AwayAndBack(int survivors, float rate, const LocalDateTime& quit, const LocalDateTime& start,
                    int banked = 500) {
        store->SetInt(SaveKeys::kSurvivorsSaved, survivors);
        store->SetInt(SaveKeys::kCashInBank, banked);
        // This launch is here to have a running controller that records the quit. On a cleared
        // save it pays nothing itself, so the whole gain belongs to the second launch.
        Launch(quit, rate);
        Frames(1);
        Quit(quit);
        Launch(start, rate);
        Frames(1);
        return bank.Value() - banked;
    }
    bool ScreenShown() const { return screen->gameObject().ActiveSelf(); }

    KeyValueStore* store = nullptr;
    IntScriptableData bank{"cashInBank", 0};
    IntScriptableData forced{"amountToForceAddOnEnable", 0};
    BoolScriptableData force{"forceEnableIdleEarnings", false};
    BoolScriptableData settled{"offlineEarningsSettled", false};  // set back by a new run
    UiScreen* screen = nullptr;
    TextLabel* amount = nullptr;
};

// Times share one month, so a test sets only the day and the time of day, and a higher day is
// always later.
LocalDateTime At(int day, int hour, int minute, int second = 0) {
    return LocalDateTime::At(2027, 3, day, hour, minute, second);
}

struct AwayCase {
    const char* name;
    int survivors;
    float rate;
    LocalDateTime quit;
    LocalDateTime start;
    int gain;
    std::optional<std::string> shown;  // none: the screen stays hidden
};

TEST_F(OfflineRewards, PaysPerSurvivorPerWholeMinuteOfTheRealTimeAway) {
    // Gains are survivors x rate x minutes: 4 x 2.5 x 30 = 300 and 20 x 5 x 60 = 6000. The label
    // stops at +1000 while the bank gets the full sum. Two days are 2880 minutes, so one survivor
    // at 1.0 earns 2880. The night case crosses midnight, which the time of day alone could not
    // measure.
    const AwayCase cases[] = {
        {"half an hour", 4, 2.5f, At(7, 10, 0), At(7, 10, 30), 300, "+300"},
        {"more than the screen shows", 20, 5.0f, At(7, 10, 0), At(7, 11, 0), 6000, "+1000"},
        {"29 seconds is no minute", 4, 2.5f, At(7, 10, 0), At(7, 10, 0, 29), 0, std::nullopt},
        {"a night away", 4, 2.5f, At(7, 23, 50), At(8, 0, 20), 300, "+300"},
        {"two days away", 1, 1.0f, At(7, 10, 0), At(9, 10, 0), 2880, "+1000"},
        {"clock set back", 4, 2.5f, At(7, 10, 30), At(7, 10, 0), 0, std::nullopt},
        {"clock set back a day", 4, 2.5f, At(8, 10, 0), At(7, 10, 30), 0, std::nullopt},
        {"no survivors", 0, 2.5f, At(7, 10, 0), At(7, 12, 0), 0, std::nullopt},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the quit record and bank of one case would still be in the save when the
        // next one launches.
        store->DeleteAll();
        EXPECT_EQ(AwayAndBack(c.survivors, c.rate, c.quit, c.start), c.gain);
        EXPECT_EQ(ScreenShown(), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(amount->Text(), *c.shown);
        }
        EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 500 + c.gain) << "the payout is saved at once";
        // The due mark is back to 0 even where nothing was paid, so a later start cannot pay for
        // the same absence.
        EXPECT_EQ(store->GetInt(SaveKeys::kFirstLevelOfSession), 0);
    }
}

TEST_F(OfflineRewards, AQuitStoresTheTimeOfDayAndTheDateAndMarksThePayoutDue) {
    Launch(At(7, 9, 0));
    Frames(1);
    Quit(At(7, 23, 50, 15));
    // 23:50:15 is 82800 + 3000 + 15 = 85815 seconds after midnight, which a float holds exactly.
    // The date is stored as text because its millisecond count is too large for a float to keep to
    // the millisecond.
    EXPECT_FLOAT_EQ(store->GetFloat(SaveKeys::kLastTimeSaved), 23 * 3600 + 50 * 60 + 15);
    EXPECT_EQ(store->GetString(SaveKeys::kLastDateTimeSaved),
              std::to_string(At(7, 23, 50, 15).WallMilliseconds()));
    EXPECT_EQ(store->GetInt(SaveKeys::kFirstLevelOfSession), 1);
}

TEST_F(OfflineRewards, TheFirstLaunchPaysNothingAndAStartWithoutARecordedQuitPaysNothing) {
    store->SetInt(SaveKeys::kSurvivorsSaved, 4);
    Launch(At(7, 10, 0));
    Frames(1);
    // The first launch writes the key itself, as 0, so later starts find a stored "nothing due".
    EXPECT_TRUE(store->HasKey(SaveKeys::kFirstLevelOfSession));
    EXPECT_EQ(store->GetInt(SaveKeys::kFirstLevelOfSession), 0);
    // Killed rather than quit: no quit is recorded, so the next start pays nothing.
    Launch(At(7, 11, 0));
    Frames(1);
    EXPECT_EQ(bank.Value(), 0);
    EXPECT_FALSE(ScreenShown());
}

TEST_F(OfflineRewards, AnOlderSaveWithOnlyTheTimeOfDayNeverLosesTheBank) {
    store->SetInt(SaveKeys::kSurvivorsSaved, 4);
    store->SetInt(SaveKeys::kCashInBank, 500);
    store->SetInt(SaveKeys::kFirstLevelOfSession, 1);
    store->SetFloat(SaveKeys::kLastTimeSaved, 23 * 3600 + 50 * 60);  // quit at 23:50, date unknown
    // 00:20 less 23:50 is 1200 - 85800 = -84600 seconds. Multiplied out unchecked, that would take
    // cash from the bank.
    Launch(At(8, 0, 20));
    Frames(1);
    EXPECT_EQ(bank.Value(), 500) << "a negative time-of-day difference pays nothing and takes nothing";
    EXPECT_FALSE(ScreenShown());

    // The mark is set again because the launch above used it up. From 10:00 to 10:30 is 30
    // minutes, so 4 x 2.5 x 30 = 300 joins the 500.
    store->SetInt(SaveKeys::kFirstLevelOfSession, 1);
    store->SetFloat(SaveKeys::kLastTimeSaved, 10 * 3600);
    Launch(At(8, 10, 30));
    Frames(1);
    EXPECT_EQ(bank.Value(), 800);
}

TEST_F(OfflineRewards, ADamagedDateFallsBackToTheTimeOfDayWithALogLine) {
    store->SetInt(SaveKeys::kSurvivorsSaved, 4);
    store->SetInt(SaveKeys::kFirstLevelOfSession, 1);
    store->SetFloat(SaveKeys::kLastTimeSaved, 10 * 3600);
    // This text is no millisecond count, so the stored 10:00 decides: 30 minutes pay 4 x 2.5 x 30
    // = 300.
    store->SetString(SaveKeys::kLastDateTimeSaved, "yesterday");
    Launch(At(8, 10, 30));
    Frames(1);
    EXPECT_EQ(bank.Value(), 300);
    EXPECT_TRUE(Log::Contains("\"Last Date Time Saved\" holds \"yesterday\""));
}

TEST_F(OfflineRewards, AHugePayoutFillsTheBankToTheTop) {
    // Even one survivor would earn 1.0e6 x 2880 = 2.88e9, above INT_MAX at about 2.147e9. The gain
    // is therefore the room left above the banked 1000, and a plain int addition would overflow.
    EXPECT_EQ(AwayAndBack(SavedNumbers::kMaxLevel, 1.0e6f, At(7, 0, 0), At(9, 0, 0), 1000), INT_MAX - 1000);
    EXPECT_EQ(bank.Value(), INT_MAX);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), INT_MAX);
}

TEST_F(OfflineRewards, TheConsolesForcedPayoutRaisesTheSavedBankAndShowsTheAmount) {
    store->SetInt(SaveKeys::kCashInBank, 100);
    // No quit is recorded in this save, so the 250 comes from the forced cells alone: 100 + 250 =
    // 350.
    forced.SetValue(250);
    force.SetValue(true);
    Launch(At(7, 10, 0));
    Frames(1);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 350);
    EXPECT_EQ(bank.Value(), 350);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(amount->Text(), "+250");
}

TEST_F(OfflineRewards, AWorldChangeWithinTheRunPaysNothingThoughPlayHasMarkedThePayoutDue) {
    store->SetInt(SaveKeys::kSurvivorsSaved, 4);
    store->SetInt(SaveKeys::kFirstLevelOfSession, 0);
    Launch(At(1, 10, 0));
    // 61 s of frames pass the 60 s record interval, which sets the mark without a quit. The clock
    // stays frozen meanwhile, so the recorded time is 10:00.
    Seconds(61.0);
    EXPECT_EQ(store->GetInt(SaveKeys::kFirstLevelOfSession), 1) << "recorded in play";
    Launch(At(1, 10, 40), 2.5f, /*sameRun=*/true);
    Frames(1);
    EXPECT_EQ(bank.Value(), 0);
    EXPECT_FALSE(ScreenShown());
    // A new run at the same moment does pay, 4 x 2.5 x 40 = 400, so the world change neither used
    // up the record nor moved it.
    Launch(At(1, 10, 40));
    Frames(1);
    EXPECT_EQ(bank.Value(), 400);
}

TEST(OfflineEarningsArithmetic, MinutesRoundHalvesToEvenAndEarningsStayInTheIntRange) {
    EXPECT_EQ(OfflineRewardsController::MinutesAway(At(7, 10, 0), At(7, 10, 0, 30)), 0);  // 0.5 -> 0
    EXPECT_EQ(OfflineRewardsController::MinutesAway(At(7, 10, 0), At(7, 10, 1, 30)), 2);  // 1.5 -> 2
    EXPECT_EQ(OfflineRewardsController::MinutesAway(At(7, 10, 0), At(7, 10, 2, 30)), 2);  // 2.5 -> 2
    EXPECT_EQ(OfflineRewardsController::MinutesAway(At(7, 10, 0), At(7, 9, 0)), 0);
    EXPECT_EQ(OfflineRewardsController::Earned(2.5f, 1, 1, INT_MAX), 2);  // 2.5 -> 2
    EXPECT_EQ(OfflineRewardsController::Earned(2.5f, 3, 1, INT_MAX), 8);  // 7.5 -> 8
    EXPECT_EQ(OfflineRewardsController::Earned(-2.5f, 4, 30, INT_MAX), 0);
    // The product is 1.0e19, beyond even a signed 64-bit integer, so the limit has to be applied
    // before any conversion to an integer type.
    EXPECT_EQ(OfflineRewardsController::Earned(1.0e9f, 100000, 100000, INT_MAX), INT_MAX);
    EXPECT_EQ(OfflineRewardsController::ShownAmount(999), "+999");
    EXPECT_EQ(OfflineRewardsController::ShownAmount(6000), "+1000");
}

}  // namespace
}  // namespace korvex::test
