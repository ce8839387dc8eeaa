#pragma once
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
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// A screenshot read back as RGB; `pixels` is empty when none was written.
struct Picture {
    explicit Picture(const std::string& png)
        : pixels(stbi_load(png.c_str(), &width, &height, &channels, 3), stbi_image_free) {}
    /// How many pixels `match` accepts; it is given each pixel's three bytes.
    template <class Match>
    int Count(Match match) const {
        int count = 0;
        for (int i = 0; i < width * height; ++i)
            if (match(pixels.get() + i * 3)) ++count;
        return count;
    }
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels;
};

/// The whole game in a real window, launched from the loading screen on a save in a folder of the
/// test's own; skipped without a display.
class ScreenshotFixture : public EngineFixture {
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
    /// Opens the save in `folder` past the tutorial's first step; the caller may add to it before Launch.
    KeyValueStore& OpenSave() {
        KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);  // past the tutorial: no step freezes the clock
        return store;
    }
    /// Starts the game with sound off and loads the loading screen; returns an object that outlives
    /// scene loads, for the test's stand-ins.
    GameObject* Launch(const char* standInName) {
        CellStores::ResetAll();
        GameCells::Get().Reload();
        AdService::Instance().Reset({});
        GameServices::Start(SoundOutput::Silent);
        GameContent::Install();
        RunStats::Get().Begin();
        SceneManager& scenes = Engine::Get().Scenes();
        scenes.LoadScene(GameContent::kLoadingScene);
        GameObject* standIn = GameObject::Create(standInName);
        scenes.MoveGameObjectToScene(standIn, scenes.PersistentScene());
        return standIn;
    }
    /// Runs the game in a `width` x `height` window for `frames` frames and saves the last at `png`;
    /// returns the loop's exit code.
    static int RunAndShoot(int frames, const std::string& png, int width, int height) {
        WindowLoop::Settings settings;
        settings.frames = frames;
        settings.screenshotPath = png;
        settings.windowWidth = width;
        settings.windowHeight = height;
        return WindowLoop::Run(settings);
    }
    const StoreTempFolder folder;  // each test its own: ctest runs them side by side
};

}  // namespace korvex::test
