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
#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"

namespace korvex::test {
namespace {

/// Opens a shop as its pad does, `openAt` frames in, and taps one of its buttons `tapAt` frames in.
class ShopVisit : public Component {
public:
    ScriptableEvent* opening = nullptr;
    std::string tapped;  // a button's object name
    uint64_t openAt = 0, tapAt = 0;
    void Update() override {
        if (!opened && Time::FrameCount() >= openAt) {
            opened = true;
            opening->Invoke();
        }
        if (!done && Time::FrameCount() >= tapAt) {
            done = true;
            if (GameObject* button = GameObject::Find(tapped)) button->GetComponent<UiButton>()->Click();
        }
    }

private:
    bool opened = false, done = false;
};

struct ShotCase {
    const char* name;
    ScriptableEvent GameCells::*opening;
    const char* tapped;  // the price button tapped
    int width, height;
};

void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

const ShotCase kShots[] = {
    {"garage_tapping_the_bike", &GameCells::openGaragePanelEvent, "Buy Motorbike", 1280, 720},
};

class ShopScreenshot : public EngineFixture, public ::testing::WithParamInterface<ShotCase> {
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

// The shop drawn in a real window on a new player's save: a tap on a price the bank cannot pay
// flashes it red. KORVEX_SHOP_SHOTS names a folder to keep the pictures in, to look at.
TEST_P(ShopScreenshot, IsDrawnAndARefusedTapFlashesThePriceRed) {
    const ShotCase& c = GetParam();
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
    GameObject* visitor = GameObject::Create("Shop Visitor");
    scenes.MoveGameObjectToScene(visitor, scenes.PersistentScene());
    auto* visit = visitor->AddComponent<ShopVisit>();
    constexpr int kOpenFrame = 520;  // past the loading screen
    constexpr int kTapFrame = kOpenFrame + 40;
    visit->opening = &(GameCells::Get().*c.opening);
    visit->tapped = c.tapped;
    visit->openAt = kOpenFrame;
    visit->tapAt = kTapFrame;
    const char* keep = std::getenv("KORVEX_SHOP_SHOTS");
    const std::string png = (keep ? std::string(keep) + "/" : folder.Path().string() + "/") + c.name + ".png";
    WindowLoop::Settings settings;
    settings.frames = kTapFrame + 6;  // the flash is still strong
    settings.screenshotPath = png;
    settings.windowWidth = c.width;
    settings.windowHeight = c.height;
    ASSERT_EQ(WindowLoop::Run(settings), 0);

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(png.c_str(), &width, &height, &channels, 3), stbi_image_free);
    ASSERT_TRUE(pixels) << "no screenshot was written";
    int flash = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + i * 3;
        if (p[0] > 200 && p[1] < 70 && p[2] < 70) ++flash;
    }
    EXPECT_GT(flash, 1500) << "the refused price flashes red";
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopScreenshot, ::testing::ValuesIn(kShots));

}  // namespace
}  // namespace korvex::test
