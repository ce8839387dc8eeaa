/*
 * Checks how kills turn into a filling bar, a boss call, a kill count and a percentage. Build
 * creates the objects and binds them to the shared cells, then KillUpTo raises the manager's kill
 * count and the displays follow it. The bar is full at 80 percent of the zombies, whereas the
 * percentage is taken of them all. What a full bar sets off depends on how currentLevel compares
 * with levelsUnlocked.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "LevelTestSupport.h"
#include "levels/LevelManager.h"
#include "levels/Percent.h"
#include "levels/ProgressBarController.h"
#include "levels/UpdateKillCount.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// A zombie registry whose census says `total`, a progress bar with its pop child, a kill counter
/// and a percentage, all bound to the catalogue cells.
class LevelProgress : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Cells().activateBossEvent.OnInvoked.Add(&watcher, "boss", [this] { ++bossCalls; });
    }

    // The total is given twice: in the cell that the kill counter is bound to, and in the manager
    // after the first frame. The build scope closes before that frame, so the components run it
    // with their fields set.
    void Build(int total, int world, int unlocked) {
        Cells().currentLevel.SetValue(world);
        Cells().levelsUnlocked.SetValue(unlocked);
        Cells().totalAmountOfZombiesInLevel.SetValue(total);
        {
            BuildScope build;
            manager = GameObject::Create("Zombie Manager")->AddComponent<ZombieManager>();
            GameObject* barObject = GameObject::Create("Progress Bar");
            pop = GameObject::Create("Pop", &barObject->transform);
            bar = barObject->AddComponent<ProgressBarController>();
            bar->imageFill = GameObject::Create("Fill", &barObject->transform)->AddComponent<FillImage>();
            bar->imageFill->SetFillAmount(0.0f);
            bar->activateBossEvent = &Cells().activateBossEvent;
            bar->currentLevel = &Cells().currentLevel;
            bar->levelsUnlocked = &Cells().levelsUnlocked;

            killCounter = GameObject::Create("Kill Count")->AddComponent<UpdateKillCount>();
            killCounter->killCountText = killCounter->gameObject().AddComponent<TextLabel>();
            killCounter->totalZombiesInLevel = &Cells().totalAmountOfZombiesInLevel;

            percent = GameObject::Create("Percent")->AddComponent<Percent>();
            percent->percentText = percent->gameObject().AddComponent<TextLabel>();
        }
        Frames(1);
        manager->totalZombies = total;  // the census of a scene without zombies, as if it had them
    }
    // Goes up one kill at a time, so that each count is seen: a jump from 0 to 82 would hide the
    // bar's reports at 80 and 81. No frame passes in between, and a count already reached does
    // nothing.
    void KillUpTo(int kills) {
        while (manager->KillCount() < kills) manager->SetKillCount(manager->KillCount() + 1);
    }

    ZombieManager* manager = nullptr;
    ProgressBarController* bar = nullptr;
    GameObject* pop = nullptr;
    UpdateKillCount* killCounter = nullptr;
    Percent* percent = nullptr;
    Object watcher{"watcher"};
    int bossCalls = 0;
};

TEST_F(LevelProgress, InTheNewestWorldTheEightiethKillOfAHundredCallsTheBossOnce) {
    Build(100, 0, 0);
    // The bar needs 80 of the 100 kills, so 79 / 80 = 0.9875 is one kill short of full. No frame
    // has run since the kill, so the fill has to be updated by the kill itself.
    KillUpTo(79);
    EXPECT_FLOAT_EQ(bar->progressBarFill, 0.9875f);
    EXPECT_FLOAT_EQ(bar->imageFill->FillAmount(), 0.9875f);
    EXPECT_EQ(AnalyticsCount("Completed Level: 0"), 0);

    KillUpTo(80);
    EXPECT_TRUE(bar->alreadyCompleted);
    EXPECT_EQ(AnalyticsCount(R"("status":"Complete","name":"Completed Level: 0")"), 1);
    EXPECT_EQ(bossCalls, 0) << "the boss comes when the pop ends";
    // The small margin carries the clock past the end of the pop, which both calls the boss and
    // hides the pop object.
    Seconds(ProgressBarController::kPopSeconds + 0.05);
    EXPECT_EQ(bossCalls, 1);
    EXPECT_FALSE(pop->ActiveSelf());

    KillUpTo(95);
    EXPECT_EQ(AnalyticsCount("Completed Level: 0"), 1) << "the bar is frozen";
    EXPECT_EQ(bossCalls, 1);
}

TEST_F(LevelProgress, InAnOlderWorldTheBarKeepsFillingAndEveryLaterKillReportsAgain) {
    // World 0 with 2 unlocked is an older world, so a full bar neither pops, calls the boss nor
    // freezes. At 82 kills the ratio is 82 / 80 = 1.025, which the image cuts to 1.
    Build(100, 0, 2);
    KillUpTo(82);
    Seconds(1.0);
    EXPECT_EQ(bossCalls, 0);
    EXPECT_TRUE(pop->ActiveSelf());
    EXPECT_FALSE(bar->alreadyCompleted);
    EXPECT_EQ(AnalyticsCount("Completed Level: 0"), 3) << "kills 80, 81 and 82";
    EXPECT_FLOAT_EQ(bar->imageFill->FillAmount(), 1.0f) << "the fill image clamps past full";
}

TEST_F(LevelProgress, AfterTheLastBossWorldTheBarPopsButNoBossComes) {
    // The current world equals the unlock value, as in the newest world, so the bar pops. Index 10
    // lies past the last world, though, and has no boss to call.
    Build(100, 10, 10);
    KillUpTo(80);
    Seconds(0.5);
    EXPECT_FALSE(pop->ActiveSelf());
    EXPECT_EQ(bossCalls, 0);
}

TEST_F(LevelProgress, ALevelWithoutZombiesShowsZeroAndReportsNothing) {
    Build(0, 0, 0);
    // Dividing by a total of 0 would give infinity here and NaN before the kill, so both displays
    // must hold at 0. One kill out of none must not count as a cleared map either, hence the empty
    // analytics.
    manager->SetKillCount(1);  // a kill the census never saw (a zombie spawned later)
    Frames(3);
    EXPECT_EQ(bar->progressBarFill, 0.0f);
    EXPECT_FALSE(std::isnan(bar->imageFill->FillAmount()));
    EXPECT_EQ(bar->imageFill->FillAmount(), 0.0f);
    EXPECT_EQ(percent->percentText->Text(), "%0");
    EXPECT_EQ(AnalyticsLines().size(), 0u);
    EXPECT_EQ(bossCalls, 0);
}

TEST_F(LevelProgress, TheKillCounterShowsKillsSlashTheSpawnedTotal) {
    Build(240, 0, 0);
    EXPECT_EQ(killCounter->killCountText->Text(), "0/240") << "shown once after creation";
    KillUpTo(12);
    EXPECT_EQ(killCounter->killCountText->Text(), "12/240");
}

TEST_F(LevelProgress, ThePercentageLeadsWithTheSignAndRoundsHalvesToEven) {
    struct Case {
        int kills, total, percent;
    };
    // 1 / 8 is 12.5 percent and goes down to the even 12, while 3 / 8 is 37.5 and goes up to the
    // even 38. A total of 0 gives 0 instead of a division.
    for (Case c : {Case{57, 100, 57}, Case{1, 8, 12}, Case{3, 8, 38}, Case{0, 5, 0}, Case{5, 5, 100},
                   Case{1, 3, 33}, Case{3, 0, 0}})
        EXPECT_EQ(Percent::PercentKilled(c.kills, c.total), c.percent) << c.kills << "/" << c.total;
    EXPECT_EQ(Percent::PercentText(57), "%57");
}

TEST_F(LevelProgress, ClearingEveryZombieReportsTheClearedWorldOnce) {
    Build(20, 1, 3);
    GameObject::Create("Level Manager")->AddComponent<LevelManager>()->currentLevel = &Cells().currentLevel;
    // 19 / 20 is 95 percent, and the clear report must wait for the very last zombie even though
    // the bar was full at 16 kills.
    KillUpTo(19);
    Frames(2);
    EXPECT_EQ(percent->percentText->Text(), "%95");
    EXPECT_EQ(AnalyticsCount("ClearMap:"), 0);
    KillUpTo(20);
    // Many frames at 100 percent show that the report is not repeated on each one. World index 1
    // is reported as 2, counted from one.
    Frames(30);
    EXPECT_EQ(percent->percentText->Text(), "%100");
    EXPECT_EQ(AnalyticsCount(R"("type":"design","name":"ClearMap:2")"), 1);
}

TEST_F(LevelProgress, AnAnimatedBarGlidesToTheNewFillAtItsSpeed) {
    Build(10, 0, 1);
    bar->lerpFill = true;
    bar->lerpFillSpeed = 0.5f;
    KillUpTo(4);  // 4 / 8 = 0.5 of the bar: one second at 0.5 per second
    Seconds(0.5);
    // Halfway through the second the bar should be near 0.25. The wide limits rule out only a bar
    // that stands still or one that jumps to its goal.
    EXPECT_GT(bar->imageFill->FillAmount(), 0.1f);
    EXPECT_LT(bar->imageFill->FillAmount(), 0.5f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->imageFill->FillAmount(), 0.5f);
}

}  // namespace
}  // namespace korvex::test
