/*
 * Checks the daily missions from their tuning list to the finished HUD. The fixture builds the HUD
 * on an in-memory store, reset cells and a frozen clock, so progress and countdown start from
 * known values. The tests then click its buttons, inject keys and taps, or feed progress to the
 * controller, and read the results from the labels, the bank cell and the store. Frames and
 * seconds have to be run between an action and its check wherever the panel or popup needs time to
 * change.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/DailyEventsContent.h"
#include "content/hud/DailyEventsTuning.h"
#include "economy/SaveKeys.h"
#include "platform/clock/LocalClock.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "retention/DailyTimer.h"

namespace korvex::test {
namespace {

TEST(DailyEventsTuningList, HoldsEnoughDistinctlyNamedMissionsThatCanEachBeCompleted) {
    // With fewer missions than slots, the rows could not each hold a different one.
    ASSERT_GE(DailyEventsTuning::kMissions.size(), static_cast<size_t>(SaveKeys::kDailyEventSlots));
    std::set<std::string> names;
    for (const DailyEventsTuning::Mission& mission : DailyEventsTuning::kMissions) {
        EXPECT_GT(mission.amountToComplete, 0) << mission.name;
        EXPECT_GT(mission.rewardAmount, 0) << mission.name;
        names.insert(mission.name);
    }
    // The set drops repeated names, so ten missions with two sharing a name would leave nine
    // entries and fail here.
    EXPECT_EQ(names.size(), DailyEventsTuning::kMissions.size());
}

class DailyEventsHudContent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // Level 2 lies past the first world, so the note about missions not counting yet stays out
        // of the other tests.
        GameCells::Get().currentLevel.SetValue(2);
        UiSystem::Get().SetScreenSize({1080.0f, 1920.0f});
        // The clock stands still at 18:30:00, which leaves 5 hours 30 minutes to midnight. The
        // countdown test expects exactly that text, so a new time here needs a new text there.
        LocalClock::Get().Freeze(LocalDateTime::At(2027, 3, 7, 18, 30, 0));
        hud = BuildDailyEventsHud(nullptr, GameCells::Get().cashInBank, GameCells::Get().currentLevel);
        Frames(1);
    }
    void TearDown() override {
        // The cells are shared by the whole process, so they are reset once the engine is down and
        // the next test does not inherit this one's level or bank.
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    DailyEventsHud hud;
};

TEST_F(DailyEventsHudContent, BuildsAWiredControllerThatDrawsThreeMissionsIntoThePanelRows) {
    ASSERT_EQ(DailyEventsController::instance, hud.controller);
    EXPECT_EQ(hud.controller->cashInBank, &GameCells::Get().cashInBank);
    EXPECT_EQ(hud.controller->currentLevel, &GameCells::Get().currentLevel);
    ASSERT_EQ(hud.controller->slots.size(), static_cast<size_t>(SaveKeys::kDailyEventSlots));
    for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
        DailyEventSlot* row = hud.controller->slots[static_cast<size_t>(i)];
        ASSERT_NE(row->dailyEventMission, nullptr);
        // Which missions are drawn is not fixed, so the expected texts come from the row's own
        // mission rather than from constants.
        EXPECT_EQ(row->objectiveText->Text(), row->dailyEventMission->Name());
        EXPECT_EQ(row->progressText->Text(), "0/" + std::to_string(row->dailyEventMission->amountToComplete));
        EXPECT_FALSE(row->checkMark->ActiveSelf());
    }
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
    EXPECT_FALSE(hud.popup->ActiveSelf());
}

TEST_F(DailyEventsHudContent, TheButtonsOpenAndCloseThePanelWithItsCountdown) {
    hud.openButton->Click();
    Frames(1);
    EXPECT_TRUE(hud.panel->IsShown());
    EXPECT_EQ(hud.timer->timeTillReset->Text(), "Dailies reset in 05:30:00");
    hud.closeButton->Click();
    Seconds(1.0);
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
}

TEST_F(DailyEventsHudContent, EscapeOrATapOutsideClosesThePanelAndEscapeNeverOpensIt) {
    const auto pressEscape = [this] {
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, true);
        Frames(1);
        Input::Get().InjectKey(SDL_SCANCODE_ESCAPE, false);
        Seconds(0.5);
    };
    // Press and release happen at the same point one frame apart, which makes a tap and not a
    // drag; the half second after it covers the panel's closing.
    const auto tap = [this](const glm::vec2& at) {
        Input::Get().InjectPointer(true, at);
        Frames(1);
        Input::Get().InjectPointer(false, at);
        Seconds(0.5);
    };
    // Pressed while the panel is still closed, to show that Escape does not toggle it.
    pressEscape();
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf()) << "Escape only leaves the panel";

    hud.openButton->Click();
    Seconds(0.5);
    pressEscape();
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());

    hud.openButton->Click();
    Seconds(0.5);
    glm::vec2 low, high;
    UiSystem::Get().FrameOf(hud.controller->slots[0]->gameObject()).ScreenBounds(low, high);
    // The midpoint of the row's screen bounds is surely inside the panel, wherever the layout puts
    // the row.
    tap((low + high) * 0.5f);
    EXPECT_TRUE(hud.panel->IsShown()) << "a tap on a mission row is not a tap outside";
    // With the fixture's screen size this is the point (20, 960), close to the left edge at half
    // height, beside the panel.
    tap({20.0f, UiSystem::Get().ScreenSize().y * 0.5f});
    EXPECT_FALSE(hud.panel->gameObject().ActiveSelf());
}

TEST_F(DailyEventsHudContent, OpenedInTheFirstWorldThePanelSaysMissionsCountFromTheSecond) {
    // Going from 0 to 2 and back to 0 shows that the note is decided at each opening: it has to
    // vanish and then return, not just be set once.
    for (const int level : {0, 2, 0}) {
        SCOPED_TRACE(level);
        GameCells::Get().currentLevel.SetValue(level);
        hud.openButton->Click();
        Seconds(0.5);
        EXPECT_EQ(hud.firstWorldNote->gameObject().ActiveInHierarchy(), level == 0);
        EXPECT_EQ(hud.firstWorldNote->Text(), "Missions count from the second world");
        hud.closeButton->Click();
        Seconds(0.5);
    }
}

TEST_F(DailyEventsHudContent, CompletingAMissionFillsItsRowPaysTheBankAndShowsThePopup) {
    // A row no other row of its kind completes before (or with) it, so only its reward is paid.
    DailyEventSlot* row = nullptr;
    // A row qualifies when every other row of its type needs strictly more. With amounts 5 and 10
    // of one type, only the 5 qualifies; with 5 and 5, neither does. If several rows qualify, the
    // last one is used, and if none does the assertion below stops the test.
    for (DailyEventSlot* candidate : hud.controller->slots) {
        bool first = true;
        for (DailyEventSlot* other : hud.controller->slots)
            if (other != candidate &&
                other->dailyEventMission->dailyEventType == candidate->dailyEventMission->dailyEventType &&
                other->dailyEventMission->amountToComplete <= candidate->dailyEventMission->amountToComplete)
                first = false;
        if (first) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    DailyEvent& mission = *row->dailyEventMission;
    const int bank = GameCells::Get().cashInBank.Value();
    // Progress is reported by type, not by row, so rows sharing the type are fed too. They need
    // more than this amount, so they are still unfinished when the loop ends and the bank grows by
    // one reward only.
    for (int i = 0; i < mission.amountToComplete; ++i)
        hud.controller->IncreaseDailyEventAmountDone(mission.dailyEventType);
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank + mission.rewardAmount);
    // The reward must reach the store as well as the cell, or it would be lost on the next start.
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kCashInBank), bank + mission.rewardAmount);
    EXPECT_FLOAT_EQ(row->progressFill->FillAmount(), 1.0f);
    EXPECT_TRUE(row->checkMark->ActiveSelf());
    EXPECT_TRUE(hud.popup->ActiveSelf());
    EXPECT_EQ(hud.controller->dailyCompleteText->Text(), mission.Name());
    Seconds(DailyEventsTuning::kPopupSeconds + 1.0);  // the popup's fade-out included
    EXPECT_FALSE(hud.popup->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
