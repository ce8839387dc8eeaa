#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "app/GameServices.h"
#include "app/RunStats.h"
#include "app/WindowLoop.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/map/RematchTuning.h"
#include "content/map/WorldMapTuning.h"
#include "economy/SaveKeys.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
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

class WorldMapScreenshot : public EngineFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
        EngineFixture::SetUp();
    }
    void TearDown() override {
        GameServices::Stop();
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
    }
};

// The game in a real window: two worlds cleared, the boss of the third dies after the loading screen,
// and the last frame is drawn 1.6 s into the presentation of the fourth island.
TEST_F(WorldMapScreenshot, MidPresentationTheMapShowsTheSeaTheClearedIslandsAndTheGoldBurst) {
    const StoreTempFolder folder;
    KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
    store.SetInt("Levels Unlocked", 2);
    store.SetInt("Current Level", 2);
    store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);  // a player past the tutorial: no step freezes the clock
    CellStores::ResetAll();
    GameCells::Get().Reload();
    AdService::Instance().Reset({});
    GameServices::Start(SoundOutput::Silent);
    GameContent::Install();
    RunStats::Get().Begin();
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    GameObject* boss = GameObject::Create("Boss Stand-In");
    scenes.MoveGameObjectToScene(boss, scenes.PersistentScene());
    constexpr int kDeathFrame = 500;  // past the 7.5 s loading screen
    boss->AddComponent<BossDiesAt>()->atFrame = kDeathFrame;
    // The map opens two seconds after the death; the burst starts 0.6 s into the presentation.
    const int frames = kDeathFrame + static_cast<int>((WorldMapTuning::kOpenAfterBossDeath + 1.6f) * 60.0f);
    const std::string png = (folder / "map.png").string();
    const char* keep = std::getenv("KORVEX_MAP_SHOT");  // a path to keep the picture at, to look at
    WindowLoop::Settings settings;
    settings.frames = frames;
    settings.screenshotPath = keep ? keep : png;
    settings.windowWidth = 540;
    settings.windowHeight = 960;
    ASSERT_EQ(WindowLoop::Run(settings), 0);

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(keep ? keep : png.c_str(), &width, &height, &channels, 3),
                                                           stbi_image_free);
    ASSERT_TRUE(pixels) << "no screenshot was written";
    int sea = 0, gold = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + i * 3;
        if (p[2] > 150 && p[0] < 80 && p[1] > 90 && p[1] < 150) ++sea;
        if (p[0] > 220 && p[1] > 180 && p[2] < 110) ++gold;
    }
    EXPECT_GT(sea, width * height / 3) << "the map's sea covers the screen";
    EXPECT_GT(gold, 200) << "the unlock burst is playing";
    EXPECT_TRUE(GameCells::Get().levelJustUnlocked.Value()) << "the new island is still waiting for its pop";
    EXPECT_EQ(GameCells::Get().levelsUnlocked.Value(), 3);
}

// A second after the boss of the first world dies the banner is up over play, gold on dark, and the
// map has not come in yet.
TEST_F(WorldMapScreenshot, ASecondAfterTheBossDiesTheVictoryBannerIsUpAndTheMapStillWaits) {
    const StoreTempFolder folder;
    KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
    store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
    CellStores::ResetAll();
    GameCells::Get().Reload();
    AdService::Instance().Reset({});
    GameServices::Start(SoundOutput::Silent);
    GameContent::Install();
    RunStats::Get().Begin();
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    GameObject* boss = GameObject::Create("Boss Stand-In");
    scenes.MoveGameObjectToScene(boss, scenes.PersistentScene());
    constexpr int kDeathFrame = 500;
    boss->AddComponent<BossDiesAt>()->atFrame = kDeathFrame;
    const std::string png = (folder / "banner.png").string();
    const char* keep = std::getenv("KORVEX_BANNER_SHOT");  // a path to keep the picture at, to look at
    WindowLoop::Settings settings;
    settings.frames = kDeathFrame + 60;
    settings.screenshotPath = keep ? keep : png;
    settings.windowWidth = 960;
    settings.windowHeight = 540;
    ASSERT_EQ(WindowLoop::Run(settings), 0);

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(keep ? keep : png.c_str(), &width, &height, &channels, 3),
                                                           stbi_image_free);
    ASSERT_TRUE(pixels) << "no screenshot was written";
    int gold = 0, sea = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + i * 3;
        if (p[0] > 220 && p[1] > 170 && p[2] < 80) ++gold;
        if (p[2] > 150 && p[0] < 80 && p[1] > 90 && p[1] < 150) ++sea;
    }
    EXPECT_GT(gold, 1500) << "the banner's gold title and border are drawn";
    EXPECT_LT(sea, width * height / 10) << "the map's sea is not up yet";
    EXPECT_EQ(GameCells::Get().levelsUnlocked.Value(), 1);
}

// Every world cleared and the first world's rematch boss dies after the loading screen: the map opens
// on the islands' rounds, the won world a round further, and the sharper saws for sale.
TEST_F(WorldMapScreenshot, AfterARematchWinTheMapShowsEachWorldsRoundAndSellsSharperSaws) {
    const StoreTempFolder folder;
    KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
    store.SetInt("Levels Unlocked", 10);
    store.SetInt("Current Level", 0);
    store.SetInt(SaveKeys::kCashInBank, 5000);
    store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
    CellStores::ResetAll();
    GameCells::Get().Reload();
    AdService::Instance().Reset({});
    GameServices::Start(SoundOutput::Silent);
    GameContent::Install();
    RunStats::Get().Begin();
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    GameObject* boss = GameObject::Create("Rematch Boss Stand-In");
    scenes.MoveGameObjectToScene(boss, scenes.PersistentScene());
    constexpr int kDeathFrame = 500;  // past the 7.5 s loading screen
    boss->AddComponent<RematchBossDiesAt>()->atFrame = kDeathFrame;
    const int frames = kDeathFrame + static_cast<int>((WorldMapTuning::kOpenAfterBossDeath + 1.0f) * 60.0f);
    const std::string png = (folder / "rematch-map.png").string();
    const char* keep = std::getenv("KORVEX_REMATCH_MAP_SHOT");  // a path to keep the picture at, to look at
    WindowLoop::Settings settings;
    settings.frames = frames;
    settings.screenshotPath = keep ? keep : png;
    settings.windowWidth = 540;
    settings.windowHeight = 960;
    ASSERT_EQ(WindowLoop::Run(settings), 0);

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(keep ? keep : png.c_str(), &width, &height, &channels, 3),
                                                           stbi_image_free);
    ASSERT_TRUE(pixels) << "no screenshot was written";
    int sea = 0, green = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + i * 3;
        if (p[2] > 150 && p[0] < 80 && p[1] > 90 && p[1] < 150) ++sea;
        if (p[1] > 130 && p[0] < 80 && p[2] < 100) ++green;
    }
    EXPECT_GT(sea, width * height / 3) << "the map is open";
    EXPECT_GT(green, 500) << "the sharper saws are on sale";
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::RematchRoundKey(0)), 3) << "the round was won";
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 5000 + 2 * RematchTuning::kRewardPerRound);
}

}  // namespace
}  // namespace korvex::test
