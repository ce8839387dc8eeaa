/*
 * Plays simulated ads by stepping the shared ad service and checks its rewards, banner, analytics
 * file and freezing of the game. The service is a single instance, so the fixture resets it onto a
 * folder of its own before a test and resets it again afterwards. Reward handlers are registered
 * under an owner object and receive the placement name. Analytics events go into a buffer and
 * reach the file at a flush, so tests flush before they read it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"

namespace korvex::test {
namespace {

using ::testing::HasSubstr;

// Serves as the owner under which handlers are registered and removed.
class Listener : public Object {
public:
    std::vector<std::string> rewards;
};

class Ads : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("korvex-ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since the folder name depends only on
        // the test's name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ads.Reset(folder);
        ads.AddRewardEarnedHandler(&listener, [this](const std::string& p) { listener.rewards.push_back(p); });
    }
    void TearDown() override {
        ads.Reset({});
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }
    // Advances the ad service alone, not the engine's frames, so ads progress even at time scale
    // 0. Steps of 0.1 s can overshoot the asked time by up to one step, which is why the tests
    // keep a margin around each deadline.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) ads.Advance(0.1f);
    }
    // A file that does not exist gives an empty list.
    std::vector<std::string> AnalyticsLines() {
        std::ifstream file(folder / AnalyticsLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder;
    AdService& ads = AdService::Instance();
    Listener listener;
};

TEST_F(Ads, AVideoIsReadyAFewSecondsAfterStartAndRewardsOnlyAtItsEnd) {
    EXPECT_FALSE(ads.HasRewardedVideo());
    ads.PlayRewardedVideo("UnlockGunRV");
    EXPECT_EQ(ads.Overlay(), AdOverlay::None) << "no video was ready";
    Run(AdService::kVideoReadyDelay + 0.1f);
    ASSERT_TRUE(ads.HasRewardedVideo());
    ads.PlayRewardedVideo("UnlockGunRV");
    EXPECT_EQ(ads.Overlay(), AdOverlay::RewardedVideo);
    EXPECT_FALSE(ads.HasRewardedVideo());
    // Stops half a second short of the end; the next run of one second crosses it.
    Run(AdService::kVideoLength - 0.5f);
    EXPECT_TRUE(listener.rewards.empty());
    Run(1.0f);
    EXPECT_THAT(listener.rewards, ::testing::ElementsAre("UnlockGunRV"));
    EXPECT_EQ(ads.Overlay(), AdOverlay::None);
    EXPECT_FALSE(ads.HasRewardedVideo()) << "the next one needs loading again";
    Run(AdService::kVideoReadyDelay + 0.1f);
    EXPECT_TRUE(ads.HasRewardedVideo());
}

TEST_F(Ads, ClosingAVideoEarlyGrantsNothing) {
    Run(AdService::kVideoReadyDelay + 0.1f);
    ads.PlayRewardedVideo("speed");
    Run(1.0f);
    ads.CloseOverlay();
    // Long enough for the video to have ended on its own, so a reward that was merely late would
    // show.
    Run(AdService::kVideoLength);
    EXPECT_TRUE(listener.rewards.empty());
}

TEST_F(Ads, AHandlerAddedTwiceIsCalledOnceAndARemovedOneNever) {
    Listener other;
    int calls = 0;
    ads.AddRewardEarnedHandler(&other, [&](const std::string&) { ++calls; });
    // The same owner again, with a different lambda: the owner decides what counts as a duplicate.
    ads.AddRewardEarnedHandler(&other, [&](const std::string&) { ++calls; });
    Run(AdService::kVideoReadyDelay + 0.1f);
    ads.PlayRewardedVideo("a");
    Run(AdService::kVideoLength + 0.1f);
    EXPECT_EQ(calls, 1);
    ads.RemoveRewardEarnedHandler(&other);
    Run(AdService::kVideoReadyDelay + 0.1f);
    ads.PlayRewardedVideo("b");
    Run(AdService::kVideoLength + 0.1f);
    EXPECT_EQ(calls, 1);
    // The fixture's own handler heard both videos, so removing one owner left the other in place.
    EXPECT_EQ(listener.rewards.size(), 2u);
}

TEST_F(Ads, TheBannerIsReadyAfterLoadingAndShowsOnlyWhileRevealed) {
    std::vector<std::string> ready;
    ads.AddBannerReadyHandler(&listener, [&](const std::string& p) { ready.push_back(p); });
    ads.PrepareBanner();
    // Asked for before loading has finished, the banner stays hidden but the wish is kept: it
    // appears once loaded, without a second call.
    ads.RevealBanner();
    EXPECT_FALSE(ads.BannerVisible());
    Run(AdService::kBannerLoadDelay + 0.1f);
    EXPECT_EQ(ready.size(), 1u);
    EXPECT_TRUE(ads.BannerVisible());
    ads.ConcealBanner();
    EXPECT_FALSE(ads.BannerVisible());
}

TEST_F(Ads, ProgressionAndDesignEventsAreJsonLinesInTheDataFolder) {
    ads.ReportProgression(ProgressionStatus::Fail, "Level_1:RanOutOfGas");
    ads.ReportDesignEvent("MoneyDeposit:1", 25.0f);
    // Quotes and backslashes must be escaped in the output, or the line would not be valid JSON.
    ads.ReportDesignEvent("Quote \"and\" slash \\", 0.0f);
    ads.FlushAnalytics();
    std::vector<std::string> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr(R"("type":"progression","status":"Fail","name":"Level_1:RanOutOfGas","score":0)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("type":"design","name":"MoneyDeposit:1","value":25.000)"));
    EXPECT_THAT(lines[2], HasSubstr(R"("name":"Quote \"and\" slash \\")"));
}

TEST_F(Ads, AnAnalyticsFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    // A regular file stands where the data folder should be, so no file can be created below it.
    std::filesystem::path blocker = folder / "not-a-folder";
    std::ofstream(blocker) << "x";
    ads.Reset(blocker);
    ads.ReportDesignEvent("a");
    ads.ReportDesignEvent("b");
    EXPECT_EQ(Log::Count("Analytics: cannot write"), 1);
    // Lines are counted even when they cannot be written, so the count does not show what reached
    // the disk.
    EXPECT_EQ(ads.Analytics().LinesAppended(), 2);
}

TEST_F(Ads, TheAnalyticsFileIsOpenedOnceAndKeptOpenBetweenLines) {
    ads.ReportDesignEvent("first");
    ads.FlushAnalytics();
    // Moved away while open: a log that reopened its file for each line would start a new one.
    const std::filesystem::path moved = folder / "moved.jsonl";
    // On POSIX systems an open file follows its rename, so the second line must land in the moved
    // file.
    std::filesystem::rename(folder / AnalyticsLog::kFileName, moved);
    ads.ReportDesignEvent("second");
    ads.FlushAnalytics();
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsLog::kFileName));
    std::ifstream file(moved);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1], HasSubstr(R"("name":"second")"));
}

TEST_F(Ads, LinesReachTheFileAtTheFlushNotBefore) {
    ads.ReportDesignEvent("buffered");
    EXPECT_TRUE(AnalyticsLines().empty()) << "one write a frame, not one per event";
    ads.FlushAnalytics();
    EXPECT_EQ(AnalyticsLines().size(), 1u);
}

TEST_F(Ads, AWriteThatFailsOnlyAtTheFlushIsReportedOnce) {
    // A full disk takes the lines into the buffer and refuses them when they are flushed.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    const std::filesystem::path full = folder / "full";
    std::filesystem::create_directories(full);
    // The log opens this link like an ordinary file; the error comes with the flush, not with the
    // open.
    std::filesystem::create_symlink("/dev/full", full / AnalyticsLog::kFileName);
    ads.Reset(full);
    ads.ReportDesignEvent("a");
    ads.FlushAnalytics();
    ads.ReportDesignEvent("b");
    ads.FlushAnalytics();
    // Two flushes fail, yet the log holds one message.
    EXPECT_EQ(Log::Count("Analytics: cannot write"), 1);
    EXPECT_EQ(ads.Analytics().LinesAppended(), 2);
}

// A full-screen ad stops the game under it; its end gives back whatever time scale it found, so a
// game already paused (a tutorial's freeze, the pause menu) stays paused.
TEST_F(Ads, AFullScreenAdFreezesTheGameAndGivesBackTheTimeScaleItFound) {
    struct Case {
        bool video;
        bool closedEarly;
        float scaleBefore;
    };
    // The cases with scale 0 and 0.5 catch an end that simply sets the scale back to 1.
    for (const Case c : {Case{false, false, 1.0f}, Case{false, true, 1.0f}, Case{true, false, 1.0f},
                         Case{true, true, 0.5f}, Case{false, false, 0.0f}, Case{true, false, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << " closed early " << c.closedEarly
                                        << " scale " << c.scaleBefore);
        // Each round needs a freshly loaded video, because the one before may have been used up.
        Run(AdService::kVideoReadyDelay + 0.1f);
        Time::SetTimeScale(c.scaleBefore);
        if (c.video)
            ads.PlayRewardedVideo("UnlockGunRV");
        else
            ads.PlayInterstitial("interstial_120");
        ASSERT_NE(ads.Overlay(), AdOverlay::None);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        Run(1.0f);
        EXPECT_EQ(Time::TimeScale(), 0.0f) << "still showing";
        if (c.closedEarly)
            ads.CloseOverlay();
        else
            Run(std::max(AdService::kVideoLength, AdService::kInterstitialLength));
        EXPECT_EQ(ads.Overlay(), AdOverlay::None);
        EXPECT_EQ(Time::TimeScale(), c.scaleBefore);
    }
}

TEST_F(Ads, AnInterstitialAskedForWhileAnotherAdPlaysLeavesTheSavedTimeScaleAlone) {
    Time::SetTimeScale(0.75f);
    ads.PlayInterstitial("interstial_120");
    // Saving the scale again here would store the frozen 0 over 0.75, and the game would stay
    // stopped after the ad.
    ads.PlayInterstitial("interstial_120");  // refused: one already plays
    Run(AdService::kInterstitialLength + 0.2f);
    EXPECT_EQ(Time::TimeScale(), 0.75f);
}

TEST_F(Ads, AResetDuringAnAdUnfreezesTheGame) {
    ads.PlayInterstitial("interstial_120");
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    ads.Reset({});
    // The ad began at scale 1, which the reset must give back because the ad will not reach its
    // end.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(ads.Overlay(), AdOverlay::None);
}

}  // namespace
}  // namespace korvex::test
