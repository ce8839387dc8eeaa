#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotFixture.h"
#include "content/GameCells.h"
#include "content/map/RematchTuning.h"
#include "content/map/WorldMapTuning.h"
#include "economy/SaveKeys.h"
#include "platform/Time.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {
namespace {

/// Stands in for the boss of the newest world: raises its destroyed event once, `atFrame` frames in.
class BossDiesAt : public Component {
public:
    uint64_t atFrame = 0;
    void Update() override {
        if (raised || Time::FrameCount() < atFrame) return;
        raised = true;
        GameCells::Get().destroyedBossEvent.Invoke();
    }

private:
    bool raised = false;
};

/// Stands in for a rematch round's boss: raises its destroyed event once, `atFrame` frames in.
class RematchBossDiesAt : public Component {
public:
    uint64_t atFrame = 0;
    void Update() override {
        if (raised || Time::FrameCount() < atFrame) return;
        raised = true;
        GameCells::Get().rematchBossDestroyedEvent.Invoke();
    }

private:
    bool raised = false;
};

class WorldMapScreenshot : public ScreenshotFixture {
protected:
    /// The boss stand-in raises its death `atFrame` frames in.
    void LaunchWithBossDeathAt(int atFrame) { Launch("Boss Stand-In")->AddComponent<BossDiesAt>()->atFrame = atFrame; }
    static bool Sea(const unsigned char* p) { return p[2] > 150 && p[0] < 80 && p[1] > 90 && p[1] < 150; }
};

// The game in a real window: two worlds cleared, the boss of the third dies after the loading screen,
// and the last frame is drawn 1.6 s into the presentation of the fourth island.
TEST_F(WorldMapScreenshot, MidPresentationTheMapShowsTheSeaTheClearedIslandsAndTheGoldBurst) {
    KeyValueStore& store = OpenSave();
    store.SetInt("Levels Unlocked", 2);
    store.SetInt("Current Level", 2);
    constexpr int kDeathFrame = 500;  // past the 7.5 s loading screen
    LaunchWithBossDeathAt(kDeathFrame);
    // The map opens two seconds after the death; the burst starts 0.6 s into the presentation.
    const int frames = kDeathFrame + static_cast<int>((WorldMapTuning::kOpenAfterBossDeath + 1.6f) * 60.0f);
    const char* keep = std::getenv("KORVEX_MAP_SHOT");  // a path to keep the picture at, to look at
    const std::string png = keep ? std::string(keep) : (folder / "map.png").string();
    ASSERT_EQ(RunAndShoot(frames, png, 540, 960), 0);

    const Picture picture(png);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    const int sea = picture.Count(Sea);
    const int gold = picture.Count([](const unsigned char* p) { return p[0] > 220 && p[1] > 180 && p[2] < 110; });
    EXPECT_GT(sea, picture.width * picture.height / 3) << "the map's sea covers the screen";
    EXPECT_GT(gold, 200) << "the unlock burst is playing";
    EXPECT_TRUE(GameCells::Get().levelJustUnlocked.Value()) << "the new island is still waiting for its pop";
    EXPECT_EQ(GameCells::Get().levelsUnlocked.Value(), 3);
}

// A second after the boss of the first world dies the banner is up over play, gold on dark, and the
// map has not come in yet.
TEST_F(WorldMapScreenshot, ASecondAfterTheBossDiesTheVictoryBannerIsUpAndTheMapStillWaits) {
    OpenSave();
    constexpr int kDeathFrame = 500;
    LaunchWithBossDeathAt(kDeathFrame);
    const char* keep = std::getenv("KORVEX_BANNER_SHOT");  // a path to keep the picture at, to look at
    const std::string png = keep ? std::string(keep) : (folder / "banner.png").string();
    ASSERT_EQ(RunAndShoot(kDeathFrame + 60, png, 960, 540), 0);

    const Picture picture(png);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    const int gold = picture.Count([](const unsigned char* p) { return p[0] > 220 && p[1] > 170 && p[2] < 80; });
    const int sea = picture.Count(Sea);
    EXPECT_GT(gold, 1500) << "the banner's gold title and border are drawn";
    EXPECT_LT(sea, picture.width * picture.height / 10) << "the map's sea is not up yet";
    EXPECT_EQ(GameCells::Get().levelsUnlocked.Value(), 1);
}

// Every world cleared and the first world's rematch boss dies after the loading screen: the map opens
// on the islands' rounds, the won world a round further, and the sharper saws for sale.
TEST_F(WorldMapScreenshot, AfterARematchWinTheMapShowsEachWorldsRoundAndSellsSharperSaws) {
    KeyValueStore& store = OpenSave();
    store.SetInt("Levels Unlocked", 10);
    store.SetInt("Current Level", 0);
    store.SetInt(SaveKeys::kCashInBank, 5000);
    constexpr int kDeathFrame = 500;  // past the 7.5 s loading screen
    Launch("Rematch Boss Stand-In")->AddComponent<RematchBossDiesAt>()->atFrame = kDeathFrame;
    const int frames = kDeathFrame + static_cast<int>((WorldMapTuning::kOpenAfterBossDeath + 1.0f) * 60.0f);
    const char* keep = std::getenv("KORVEX_REMATCH_MAP_SHOT");  // a path to keep the picture at, to look at
    const std::string png = keep ? std::string(keep) : (folder / "rematch-map.png").string();
    ASSERT_EQ(RunAndShoot(frames, png, 540, 960), 0);

    const Picture picture(png);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    const int sea = picture.Count(Sea);
    const int green = picture.Count([](const unsigned char* p) { return p[1] > 130 && p[0] < 80 && p[2] < 100; });
    EXPECT_GT(sea, picture.width * picture.height / 3) << "the map is open";
    EXPECT_GT(green, 500) << "the sharper saws are on sale";
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::RematchRoundKey(0)), 3) << "the round was won";
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 5000 + 2 * RematchTuning::kRewardPerRound);
}

}  // namespace
}  // namespace korvex::test
