// Pictures of a new player's first trip, driven by hand, in a real window: each panel the driver
// reads (every tutorial step, the advert card, brought to the short trip) is saved as it is read. Slow under a software
// renderer, so it runs only when KORVEX_TRIP_SHOTS names a folder to keep the pictures in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "HandDriver.h"
#include "ScreenshotFixture.h"
#include "app/GameServices.h"
#include "app/WindowLoop.h"
#include "cells/CellStores.h"
#include "content/GameContent.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/store/KeyValueStore.h"
#include "retention/InterstitialManager.h"

namespace korvex::test {
namespace {

/// Brings the interstitial to the short trip: 30 s of play instead of two minutes.
class ShortAdPacing : public Component {
public:
    void Update() override {
        if (InterstitialManager* ads = InterstitialManager::instance) ads->timeTillAd = 30.0f;
    }
};

class FirstTripScreenshots : public ScreenshotFixture {
protected:
    void SetUp() override {
        if (!std::getenv("KORVEX_TRIP_SHOTS")) GTEST_SKIP() << "set KORVEX_TRIP_SHOTS to a folder to take them";
        ScreenshotFixture::SetUp();
    }
};

std::string FileName(std::string panel) {
    for (char& c : panel) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "tutorial-" + panel + ".png";
}

TEST_F(FirstTripScreenshots, EveryPanelOfAHandDrivenFirstTripIsSavedAsItIsRead) {
    const std::filesystem::path shots = std::getenv("KORVEX_TRIP_SHOTS");
    KeyValueStore::OpenInstanceAt(folder.Path());
    CellStores::ResetAll();
    GameCells::Get().Reload();
    AdService::Instance().Reset({});
    GameServices::Start(SoundOutput::Silent);
    GameContent::Install();
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    GameObject* object = GameObject::Create("Hand Driver");
    scenes.MoveGameObjectToScene(object, scenes.PersistentScene());
    auto* driver = object->AddComponent<HandDriver>();
    object->AddComponent<ShortAdPacing>();
    driver->fightSeconds = 12.0f;
    std::set<std::string> saved;
    // The back buffer still holds the frame last shown: the panel, read for a while already.
    driver->onPanel = [&](const std::string& panel) {
        const glm::ivec2 size = Graphics::Get().GetWindow()->DrawableSize();
        if (Screenshot::WritePng((shots / FileName(panel)).string(), Screenshot::ReadBackBuffer(size)))
            saved.insert(panel);
    };
    WindowLoop::Settings settings;
    settings.frames = 60 * 75;
    settings.screenshotPath = (folder / "last.png").string();
    settings.windowWidth = 960;
    settings.windowHeight = 540;
    ASSERT_EQ(WindowLoop::Run(settings), 0);
    for (const char* panel : {"Fuel Tutorial", "Progress Bar Tutorial", "Home Button Tutorial", "Stash Cash Tutorial",
                              "Upgrade Car Tutorial", "Advert Card"})
        EXPECT_TRUE(saved.count(panel)) << panel << " was never read";
}

}  // namespace
}  // namespace korvex::test
