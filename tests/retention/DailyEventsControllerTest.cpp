/*
 * Drives the daily mission controller from a prepared save through drawing, restoring, progress,
 * payout and the popup, and checks the result in the mission objects, the key-value store and the
 * row widgets. Saved state has to be in place before `Build` or `Restart`, since the controller
 * picks it up when it is created. Reports then go through `IncreaseDailyEventAmountDone`, and log
 * line counts tell a fresh draw from a restore.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

#include "DailyEventsTestScene.h"
#include "economy/SavedFlags.h"
#include "platform/Random.h"
#include "platform/StoreTempFolder.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

// Month first: one day later the midnight test expects 03/08/2027. A save that carries this date
// is restored on start if its positions fit the mission list.
const std::string kToday = "03/07/2027";

// Drawing and restoring.

class DailyEventsDraw : public DailyEventsFixture {};

TEST_F(DailyEventsDraw, TheVeryFirstStartDrawsThreeDistinctMissionsAndSavesThem) {
    Build();
    EXPECT_EQ(Log::Count("new daily events"), 1);
    EXPECT_EQ(Store().GetString(SaveKeys::kLastDate), kToday);
    const std::vector<int> positions = SavedPositions();
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), 3u);
    for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
        DailyEvent* mission = controller->MissionAt(i);
        ASSERT_NE(mission, nullptr);
        // A saved position is an index into `allDailyEventTypes`, so changing the order of that
        // list changes which missions an existing save restores.
        EXPECT_EQ(
            mission,
            controller->allDailyEventTypes[static_cast<size_t>(positions[static_cast<size_t>(i)])].get());
        EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(i)), mission->amountToComplete);
        EXPECT_EQ(Store().GetString(SaveKeys::DailyEventCompletedKey(i)), "False");
        EXPECT_EQ(rows[static_cast<size_t>(i)]->objectiveText->Text(), mission->Name());
        EXPECT_EQ(rows[static_cast<size_t>(i)]->rewardAmount->Text(), std::to_string(mission->rewardAmount));
    }
}

TEST_F(DailyEventsDraw, ASecondStartOnTheSameDateRestoresTheMissionsWithTheirProgressAndCompletion) {
    // The arguments are the date, the mission position per row, the count still to do and the
    // completion flags. Row 0 is saved as completed with 1 left to do, which shows that a restore
    // goes by the flag and not by the count.
    SaveDraw(kToday, {3, 0, 2}, {1, 2, 0}, {true, false, true});
    Build();
    EXPECT_FALSE(Log::Contains("new daily events"));
    EXPECT_EQ(controller->MissionAt(0), controller->allDailyEventTypes[3].get());
    EXPECT_EQ(controller->MissionAt(1), controller->allDailyEventTypes[0].get());
    EXPECT_EQ(controller->MissionAt(2), controller->allDailyEventTypes[2].get());
    EXPECT_EQ(controller->MissionAt(1)->amountToCompleteRuntime, 2);
    EXPECT_FALSE(controller->MissionAt(1)->dailyEventCompleted);
    EXPECT_TRUE(controller->MissionAt(0)->dailyEventCompleted);
    EXPECT_TRUE(controller->MissionAt(2)->dailyEventCompleted);
    EXPECT_TRUE(rows[0]->checkMark->ActiveSelf());
    EXPECT_FALSE(rows[0]->rewardAmountGO->ActiveSelf());
    EXPECT_FALSE(rows[1]->checkMark->ActiveSelf());
}

TEST_F(DailyEventsDraw, OnlyTheExactTrueRestoresACompletedMission) {
    SaveDraw(kToday, {0, 1, 2}, {0, 0, 0}, {false, false, false});
    // The comparison is case-sensitive: lower-case `true` leaves row 0 open, even though its saved
    // count is already 0.
    Store().SetString(SaveKeys::DailyEventCompletedKey(0), "true");
    Store().SetString(SaveKeys::DailyEventCompletedKey(1), "True");
    Build();
    EXPECT_FALSE(controller->MissionAt(0)->dailyEventCompleted);
    EXPECT_TRUE(controller->MissionAt(1)->dailyEventCompleted);
}

TEST_F(DailyEventsDraw, ProgressAndCompletionSurviveARestartWithTheSaveFile) {
    StoreTempFolder folder;
    KeyValueStore::OpenInstanceAt(folder.Path());
    Build();
    const int kill = SlotOf(DailyEventType::KillXZombies);
    ASSERT_GE(kill, 0);
    DailyEvent* mission = controller->MissionAt(kill);
    const std::string killName = mission->Name();
    for (int i = 0; i < mission->amountToComplete; ++i)
        controller->IncreaseDailyEventAmountDone(DailyEventType::KillXZombies);
    const std::vector<int> positions = SavedPositions();
    const int bank = Cells().cashInBank.Value();
    // The writes so far are pending; they must be committed before the store is reopened, or the
    // restart would not find this progress in the file.
    Store().CommitFrame();

    KeyValueStore::OpenInstanceAt(folder.Path());  // reads the file back
    Log::Clear();
    Restart();
    EXPECT_FALSE(Log::Contains("new daily events"));
    EXPECT_EQ(SavedPositions(), positions);
    EXPECT_EQ(controller->MissionAt(kill)->Name(), killName);
    EXPECT_TRUE(controller->MissionAt(kill)->dailyEventCompleted);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), bank);
    KeyValueStore::OpenInstanceInMemory();
}

TEST_F(DailyEventsDraw, CrossingMidnightDrawsNewMissionsAtTheNextCreationAndNotBefore) {
    LocalClock::Get().Freeze(LocalDateTime::At(2027, 3, 7, 23, 59, 59));
    Build();
    ASSERT_EQ(Log::Count("new daily events"), 1);
    // 2000 ms after 23:59:59 is 00:00:01 on the next day. The running controller keeps its
    // missions through the ten frames; the new date takes effect at the next creation.
    LocalClock::Get().Advance(2000);
    Frames(10);
    EXPECT_EQ(Log::Count("new daily events"), 1);
    EXPECT_EQ(Store().GetString(SaveKeys::kLastDate), kToday);

    Restart();
    EXPECT_EQ(Log::Count("new daily events"), 2);
    EXPECT_EQ(Store().GetString(SaveKeys::kLastDate), "03/08/2027");
    Restart();
    EXPECT_EQ(Log::Count("new daily events"), 2);
}

TEST_F(DailyEventsDraw, EveryMissionCanLandInEveryRowOverTheDays) {
    std::set<std::pair<int, int>> seen;  // (row, position)
    for (int draw = 0; draw < 200; ++draw) {
        const LocalDateTime day = kMorning.Plus(draw * LocalDateTime::kMillisecondsPerDay);
        Restart(&day);
        const std::vector<int> positions = SavedPositions();
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i)
            seen.insert({i, positions[static_cast<size_t>(i)]});
    }
    // The set drops repeats, so it reaches this size only once each of the three rows has held
    // each position at least once in the 200 draws.
    EXPECT_EQ(seen.size(), 3u * TestMissions().size());
}

TEST_F(DailyEventsDraw, TheGamesRandomSourceMovesAlikeWhetherADrawHappensAndTheDateAlonePicksTheMissions) {
    Random::Seed(5);
    Build();  // the first start draws
    const auto afterADraw = Random::State();
    const std::vector<int> drawn = SavedPositions();

    // Same seed as before the draw, so equal states mean that a restore leaves the random source
    // exactly where a draw leaves it.
    Random::Seed(5);
    Restart();  // the same date: restores
    EXPECT_EQ(Random::State(), afterADraw) << "a draw after midnight would shift every later draw of the game";

    Random::Seed(99);
    Store().SetString(SaveKeys::kLastDate, "");
    Restart();
    EXPECT_EQ(SavedPositions(), drawn) << "the date alone chooses the day's missions";
}

TEST_F(DailyEventsDraw, SavedPositionsThatDoNotFitTheListDrawNewMissionsWithOneLogLine) {
    struct Case {
        const char* what;
        std::vector<int> positions;
    };
    for (const Case& c :
         {Case{"past the end", {0, 1, 9}}, Case{"negative", {-1, 1, 2}}, Case{"twice the same", {2, 0, 2}}}) {
        // The completion flags are saved as true so that the checks below can tell a real reset
        // from flags left over from the rejected save.
        SaveDraw(kToday, c.positions, {0, 0, 0}, {true, true, true});
        Log::Clear();
        Restart();
        EXPECT_EQ(Log::Count("drawing new missions"), 1) << c.what;
        EXPECT_EQ(Log::Count("new daily events"), 1) << c.what;
        const std::vector<int> positions = SavedPositions();
        EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), 3u) << c.what;
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
            EXPECT_FALSE(controller->MissionAt(i)->dailyEventCompleted) << c.what;
            EXPECT_EQ(Store().GetString(SaveKeys::DailyEventCompletedKey(i)), "False") << c.what;
        }
    }
}

TEST_F(DailyEventsDraw, ASavedCountAboveTheMissionsAmountIsClampedWithOneLogLine) {
    // Row 0 asks for 3 kills, so a saved 50 is cut to 3. The 4 of 5 in row 1 and the 1 of 2 in row
    // 2 are in range, hence a single log line.
    SaveDraw(kToday, {0, 1, 2}, {50, 4, 1}, {false, false, false});
    Build();
    EXPECT_EQ(controller->MissionAt(0)->amountToCompleteRuntime, 3);
    EXPECT_EQ(controller->MissionAt(1)->amountToCompleteRuntime, 4);
    EXPECT_EQ(Log::Count("more than the mission's"), 1);
}

TEST_F(DailyEventsDraw, DrawingAMissionStartsItOverWhateverItHeldBefore) {
    auto missions = TestMissions();
    for (auto& mission : missions) {
        // Leaves the mission objects finished and below zero, so the draw has to overwrite both
        // flag and count rather than rely on fresh objects.
        mission->dailyEventCompleted = true;
        mission->amountToCompleteRuntime = -2;
    }
    Build(missions);
    for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
        EXPECT_FALSE(controller->MissionAt(i)->dailyEventCompleted);
        EXPECT_EQ(controller->MissionAt(i)->amountToCompleteRuntime,
                  controller->MissionAt(i)->amountToComplete);
        EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(i)),
                  controller->MissionAt(i)->amountToComplete);
    }
}

TEST_F(DailyEventsDraw, ARedrawDuringPlayClearsTheCheckMarksOfTheOldMissions) {
    SaveDraw(kToday, {3, 0, 2}, {0, 3, 2}, {true, false, false});
    Build();
    ASSERT_TRUE(rows[0]->checkMark->ActiveSelf());
    // Draws anew although the saved date is still today; a restore would bring row 0's check mark
    // back. The rows are reused, so their old marks and hidden rewards must be reset.
    controller->LoadInDailyEvents();
    for (DailyEventSlot* row : rows) {
        EXPECT_FALSE(row->checkMark->ActiveSelf());
        EXPECT_TRUE(row->rewardAmountGO->ActiveSelf());
    }
}

TEST_F(DailyEventsDraw, AListShorterThanTheRowsFillsWhatItCanAndLeavesTheRestEmpty) {
    auto missions = TestMissions();
    missions.resize(2);
    Build(missions);
    EXPECT_EQ(Log::Count("missions configured for 3 rows"), 1);
    EXPECT_NE(controller->MissionAt(0), nullptr);
    EXPECT_NE(controller->MissionAt(1), nullptr);
    // With two missions the third row has none: `MissionAt(2)` is null, and code that walks the
    // rows must check for that.
    EXPECT_EQ(controller->MissionAt(2), nullptr);
    EXPECT_EQ(rows[2]->objectiveText->Text(), "");
    controller->IncreaseDailyEventAmountDone(DailyEventType::KillXZombies);  // must not trip on the empty row
}

// Progress and completion.

class DailyEventsProgress : public DailyEventsFixture {
protected:
    // The save and the bank are set before `Build` so that the controller starts from a known set
    // of missions instead of drawing one. The bank starts at 10, so finishing the refuel mission
    // shows up as 10 + 40 = 50.
    void SetUp() override {
        DailyEventsFixture::SetUp();
        // Rows: kill 3 (pays 100), kill 5 (pays 250), refuel twice (pays 40).
        SaveDraw(kToday, {0, 1, 2}, {3, 5, 2}, {false, false, false});
        Cells().cashInBank.SetValue(10);
        Build();
    }
    void Report(DailyEventType type, int times = 1) {
        for (int i = 0; i < times; ++i) controller->IncreaseDailyEventAmountDone(type);
    }
};

TEST_F(DailyEventsProgress, AReportCountsDownEveryOpenMissionOfItsKindAndSavesTheCounts) {
    Report(DailyEventType::KillXZombies);
    EXPECT_EQ(controller->MissionAt(0)->amountToCompleteRuntime, 2);
    EXPECT_EQ(controller->MissionAt(1)->amountToCompleteRuntime, 4);
    EXPECT_EQ(controller->MissionAt(2)->amountToCompleteRuntime, 2);
    EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(0)), 2);
    EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(1)), 4);
    EXPECT_EQ(Cells().cashInBank.Value(), 10);
}

TEST_F(DailyEventsProgress, NoProgressCountsInTheFirstLevelOrWhileTheControllerIsSwitchedOff) {
    struct Case {
        const char* what;
        int level;
        bool enabled;
    };
    // Level 0 is the first level. The second case uses level 2 so that only the disabled
    // controller can block the progress.
    for (const Case& c : {Case{"first level", 0, true}, Case{"switched off", 2, false}}) {
        Cells().currentLevel.SetValue(c.level);
        controller->SetEnabled(c.enabled);
        Report(DailyEventType::RefuelXTimes, 5);
        EXPECT_EQ(controller->MissionAt(2)->amountToCompleteRuntime, 2) << c.what;
        EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(2)), 2) << c.what;
        EXPECT_EQ(Cells().cashInBank.Value(), 10) << c.what;
    }
}

TEST_F(DailyEventsProgress, CompletingPaysTheRewardSavesTheBankAndTheFlagAndShowsThePopup) {
    Report(DailyEventType::RefuelXTimes, 2);
    EXPECT_EQ(Log::Count("Finished Daily Event"), 1);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 50);
    EXPECT_TRUE(Store().HasPendingWrites());  // in this frame's transaction
    EXPECT_EQ(Store().GetString(SaveKeys::DailyEventCompletedKey(2)), "True");
    EXPECT_TRUE(controller->MissionAt(2)->dailyEventCompleted);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(controller->dailyCompleteText->Text(), "Refuel twice");
    EXPECT_TRUE(rows[2]->checkMark->ActiveSelf());
    EXPECT_FALSE(rows[2]->rewardAmountGO->ActiveSelf());
}

TEST_F(DailyEventsProgress, ARewardToABankNearTheLargestIntStopsThereAndIsSaved) {
    // Adding the reward of 40 to INT_MAX - 10 would overflow a signed int, which is undefined
    // behaviour in C++; the sum has to stop at INT_MAX.
    Cells().cashInBank.SetValue(INT_MAX - 10);
    Report(DailyEventType::RefuelXTimes, 2);
    EXPECT_EQ(Cells().cashInBank.Value(), INT_MAX);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), INT_MAX);
}

TEST_F(DailyEventsProgress, TwoOpenMissionsOfOneKindCanBothCompleteOnOneReport) {
    // Both kill missions are one step from done. The popup ends up with the text of the later row,
    // `Kill 5 zombies`, while both rewards are paid: 10 + 100 + 250 = 360.
    Store().SetInt(SaveKeys::DailyEventAmountToCompleteKey(0), 1);
    Store().SetInt(SaveKeys::DailyEventAmountToCompleteKey(1), 1);
    Restart();
    Report(DailyEventType::KillXZombies);
    EXPECT_EQ(Log::Count("Finished Daily Event"), 2);
    EXPECT_EQ(Cells().cashInBank.Value(), 10 + 100 + 250);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 360);
    EXPECT_EQ(controller->dailyCompleteText->Text(), "Kill 5 zombies");
}

TEST_F(DailyEventsProgress, ACompletedMissionIgnoresFurtherReportsAndIsPaidOnce) {
    Report(DailyEventType::RefuelXTimes, 2);
    ASSERT_EQ(Cells().cashInBank.Value(), 50);
    Report(DailyEventType::RefuelXTimes, 3);
    EXPECT_EQ(controller->MissionAt(2)->amountToCompleteRuntime, 0);
    EXPECT_EQ(Store().GetInt(SaveKeys::DailyEventAmountToCompleteKey(2)), 0);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    // Calling the completion directly must pay nothing either: the guard against paying twice has
    // to cover `CompletedDailyEvent` itself, not just the report path.
    controller->CompletedDailyEvent(*controller->MissionAt(2));
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    EXPECT_EQ(Log::Count("Finished Daily Event"), 1);
}

TEST_F(DailyEventsProgress, ACompletionWhileTheControllersObjectIsInactiveIsPaidAndSavedWithoutThePopup) {
    // An inactive object is not the same as a switched-off controller: `SetEnabled(false)` blocks
    // progress, whereas here the reports still count and pay, and just the popup is left out.
    root->SetActive(false);
    Report(DailyEventType::RefuelXTimes, 2);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCashInBank), 50);
    EXPECT_EQ(Store().GetString(SaveKeys::DailyEventCompletedKey(2)), "True");
    EXPECT_TRUE(controller->MissionAt(2)->dailyEventCompleted);
    EXPECT_FALSE(popup->ActiveSelf());

    root->SetActive(true);
    Report(DailyEventType::RefuelXTimes);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    EXPECT_FALSE(popup->ActiveSelf());
    Restart();
    EXPECT_TRUE(controller->MissionAt(2)->dailyEventCompleted);
    Report(DailyEventType::RefuelXTimes);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
}

TEST_F(DailyEventsProgress, AMissionLeftBelowZeroByAnOlderBuildCompletesOnItsNextReport) {
    // The count is below zero while the flag is still false, so completion has to accept values
    // below zero; counting down from -1 and testing for exactly zero would leave this mission
    // open.
    Store().SetInt(SaveKeys::DailyEventAmountToCompleteKey(2), -1);
    Restart();
    Report(DailyEventType::RefuelXTimes);
    EXPECT_EQ(Cells().cashInBank.Value(), 50);
    EXPECT_EQ(Store().GetString(SaveKeys::DailyEventCompletedKey(2)), "True");
}

// The completion popup.

class DailyEventsPopup : public DailyEventsProgress {};

TEST_F(DailyEventsPopup, HidesThreeSecondsAfterTheCompletion) {
    Report(DailyEventType::RefuelXTimes, 2);
    Seconds(2.9);
    EXPECT_TRUE(popup->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(DailyEventsPopup, ASecondCompletionGetsItsOwnFullTimeOnScreen) {
    Report(DailyEventType::RefuelXTimes, 2);
    Seconds(2.0);
    Report(DailyEventType::KillXZombies, 3);
    EXPECT_EQ(controller->dailyCompleteText->Text(), "Kill 3 zombies");
    // Now 4.0 s after the first completion and 2.0 s after the second: a hide still pending from
    // the first, due at 3.0 s, would have closed the popup. By 5.1 s the second one's own 3 s are
    // over.
    Seconds(2.0);
    EXPECT_TRUE(popup->ActiveSelf());
    Seconds(1.1);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(DailyEventsPopup, DoesNotStayUpWhenTheControllerIsSwitchedOffUnderIt) {
    // This popup is created without a parent, so deactivating `root` does not reach it through the
    // hierarchy; the controller has to switch it off itself when it goes inactive.
    GameObject* elsewhere = GameObject::Create("Popup Elsewhere");
    controller->dailyCompleteGO = elsewhere;
    elsewhere->SetActive(false);
    Report(DailyEventType::RefuelXTimes, 2);
    ASSERT_TRUE(elsewhere->ActiveSelf());
    root->SetActive(false);
    EXPECT_FALSE(elsewhere->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
