/*
 * Keeps the world index in shared cells and writes changes to the key-value store, so the choice
 * outlives the scene reload that every world change makes. Awake prepares the cells, then Start
 * runs BeginLevel, which sets the sky and lowers the loading flag after a short wait. GoToWorld
 * checks its target and GoToLatestWorld computes a clamped one; both end in ChangeWorld, which
 * records the world before WaitAndLoadLevel raises the flag, starts the transition and reloads the
 * scene.
 */
#include "levels/LevelManager.h"

#include <algorithm>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "levels/LevelIndex.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Tweens.h"
#include "platform/ads/AdService.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

LevelManager* LevelManager::instance = nullptr;

void LevelManager::Awake() {
    if (totalAmountOfZombiesInLevel) totalAmountOfZombiesInLevel->SetValue(0);
    if (levelsUnlocked)
        // One past the last world is what beating the last boss stores: every world cleared.
        levelsUnlocked->SetValue(SavedNumbers::ReadInt(KeyValueStore::Instance(), SaveKeys::kLevelsUnlocked,
                                                       0, std::max(0, maxLevels), "LevelManager"));
    instance = this;
}

void LevelManager::Start() { StartSequence(BeginLevel()); }

void LevelManager::OnDestroy() {
    // A newer manager may already have taken the pointer during a reload, and the old one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

int LevelManager::CurrentLevelIndex() const { return currentLevel ? currentLevel->Value() : 0; }

Sequence LevelManager::BeginLevel() {
    ApplySky();
    co_await WaitSeconds(kLoadingSettleTime);
    if (loadingLevel) loadingLevel->SetValue(false);
    // Reads the store rather than the cell, so the report carries the number as saved: with ten
    // levels and a stored 12, LevelSpawner puts 2 in the cell but this reports "Level Start 12".
    const int stored = KeyValueStore::Instance().GetInt(SaveKeys::kCurrentLevel, 0);
    AdService::Instance().ReportProgression(ProgressionStatus::Start, "Level Start " + std::to_string(stored),
                                            0);
}

void LevelManager::ApplySky() {
    const int world = CurrentLevelIndex();
    // With four skies, world 6 takes entry 2. An empty list gives -1, which the next test must
    // catch before indexing.
    const int index = WrapLevelIndex(world, static_cast<int>(skyboxPerLevel.size()));
    if (index < 0 || !skyboxPerLevel[static_cast<size_t>(index)]) {
        Log::Write("LevelManager: no sky material for world " + std::to_string(world) +
                   "; keeping the current sky");
        return;
    }
    Graphics::Get().SetSky(skyboxPerLevel[static_cast<size_t>(index)]);
}

int LevelManager::LatestPlayableWorld() const {
    const int unlocked = levelsUnlocked ? levelsUnlocked->Value() : 0;
    // With `maxLevels` 10 and 10 unlocked this gives 9, the last real world. The inner max keeps
    // the upper bound from falling below 0, which std::clamp needs.
    return std::clamp(unlocked, 0, std::max(0, maxLevels - 1));
}

void LevelManager::GoToWorld(int worldNo) {
    // The flag stays up until BeginLevel lowers it in the reloaded scene, so a second tap cannot
    // start a second reload.
    if (loadingLevel && loadingLevel->Value()) return;
    if (worldNo == CurrentLevelIndex()) return;
    if (worldNo < 0 || worldNo > LatestPlayableWorld()) {
        Log::Write("LevelManager: world " + std::to_string(worldNo) + " is locked (newest unlocked is " +
                   std::to_string(LatestPlayableWorld()) + "); staying in world " +
                   std::to_string(CurrentLevelIndex()));
        return;
    }
    ChangeWorld(worldNo);
}

void LevelManager::GoToLatestWorld() {
    // Lowered before the change, so the map does not later present an unlock the player has
    // already travelled to.
    if (levelJustUnlocked) levelJustUnlocked->SetValue(false);
    ChangeWorld(LatestPlayableWorld());
}

void LevelManager::ChangeWorld(int worldNo) {
    if (currentLevel) currentLevel->SetValue(worldNo);
    // The store must be written before the reload, because LevelSpawner reads the world from there
    // and overwrites the cell with it.
    KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, worldNo);
    // Comes before the sequence that raises `transitionUI`, so tweens started by that event are
    // not killed with the old ones.
    Tweens::KillAll();
    StartSequence(WaitAndLoadLevel());
}

Sequence LevelManager::WaitAndLoadLevel() {
    if (loadingLevel) loadingLevel->SetValue(true);
    if (transitionUI) transitionUI->Invoke();
    co_await WaitSeconds(kWorldChangeDelay);
    SceneManager& scenes = Engine::Get().Scenes();
    const Scene* active = scenes.ActiveScene();
    // The authored index also covers an active scene whose own build index is negative.
    const int buildIndex = active && active->BuildIndex() >= 0 ? active->BuildIndex() : gameSceneIndex;
    // The old scene's objects, this one included, go at the end of the frame: nothing runs here after.
    scenes.LoadScene(buildIndex, LoadSceneMode::Single);
}

void LevelManager::UnlockedNewWorld() {
    if (!levelsUnlocked) {
        Log::Write("LevelManager: no levelsUnlocked cell; the unlock is not recorded");
        return;
    }
    // One past the last world means every world is cleared; there is nothing further to unlock.
    if (levelsUnlocked->Value() >= maxLevels) {
        Log::Write("LevelManager: every world is already unlocked; nothing more to unlock");
        return;
    }
    if (levelJustUnlocked) levelJustUnlocked->SetValue(true);
    levelsUnlocked->Add(1);
    const int unlocked = levelsUnlocked->Value();
    AdService& service = AdService::Instance();
    // `unlocked` counts from 0 and the report from 1: going from 2 to 3 reports "Unlocked world
    // 4".
    service.ReportProgression(ProgressionStatus::Complete, "Unlocked world " + std::to_string(unlocked + 1),
                              0);
    service.ReportLevelCompleted();
    KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, unlocked);
}

void LevelManager::SaveCashInBank() {
    if (cashInBank) KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cashInBank->Value());
}

void LevelManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("transitionUI", transitionUI);
    check.Require("totalAmountOfZombiesInLevel", totalAmountOfZombiesInLevel);
    check.Require("levelsUnlocked", levelsUnlocked);
    check.Require("currentLevel", currentLevel);
    check.Require("loadingLevel", loadingLevel);
    check.Require("levelJustUnlocked", levelJustUnlocked);
    check.Require("cashInBank", cashInBank);
}

}  // namespace korvex
