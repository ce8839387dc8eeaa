#pragma once
#include "EngineFixture.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// Loads the real game scene as a launch does, on a fresh save in memory; the caller runs its frames.
/// `pastTutorial` saves the tutorial as done first, as for a returning player: none of its steps
/// freezes play.
inline void LoadGameSceneOnMemorySave(bool pastTutorial = false) {
    CellStores::ResetAll();
    GameCells::Get().Reload();
    KeyValueStore::OpenInstanceInMemory();
    if (pastTutorial) KeyValueStore::Instance().SetInt(SaveKeys::kUpgradeCarTutorial, 1);
    AdService::Instance().Reset({});
    GameServices::InstallHooks();
    GameContent::Install();
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
}

/// A test in the real game scene on a fresh save in memory, two frames in; afterwards the cells go
/// back to their authored values for the next test.
class GameSceneInPlay : public EngineFixture {
protected:
    explicit GameSceneInPlay(bool pastTutorial = true) : pastTutorial(pastTutorial) {}
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(pastTutorial);
        Frames(2);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

private:
    bool pastTutorial;
};

}  // namespace korvex::test
