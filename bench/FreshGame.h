#pragma once
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Random.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::bench {

/// What a whole-game benchmark starts from: a fresh engine and cells, a save in memory that opens
/// world `currentWorld` with `worldsUnlocked` unlocked, the random source at seed 1 and the game's
/// content installed. The caller loads the scene it measures.
inline void FreshGame(int currentWorld = 0, int worldsUnlocked = 0) {
    Engine::Reset();
    CellStores::ResetAll();
    GameCells::Get().Reload();
    KeyValueStore& store = KeyValueStore::OpenInstanceInMemory();
    if (currentWorld > 0) store.SetInt(SaveKeys::kCurrentLevel, currentWorld);
    if (worldsUnlocked > 0) store.SetInt(SaveKeys::kLevelsUnlocked, worldsUnlocked);
    AdService::Instance().Reset({});
    Random::Seed(1);
    GameServices::InstallHooks();
    GameContent::Install();
    // Synthesised at start-up, alongside the first frames: not part of any load measured here.
    GameContent::Sounds();
}

/// Frames the autopilot needs to leave the hub and reach the first zombies.
inline constexpr int kIntoTheZombiesFrames = 1200;

/// Loads the game scene of the fresh game and puts the autopilot at the wheel, in the persistent
/// scene so a world change keeps it.
inline void LoadWithAutopilot() {
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kGameScene);
    GameObject* driver = GameObject::Create("Autopilot");
    scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
    driver->AddComponent<Autopilot>();
}

}  // namespace korvex::bench
