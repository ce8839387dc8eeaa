/*
 * Sets up a scene's shared services in two passes. BuildSceneServices creates the purchase
 * manager, console, haptics, sound and particle objects under one parent and returns the two
 * pointers that later steps need. WireSceneServices then takes that result and fills in the
 * particle spawner's links to the vehicle and the zombie tracker, which need not exist during the
 * first pass. Both passes share the settings and levels through GameCells, whose cells are bound
 * by address, not copied.
 */
#include "content/scenes/SceneServices.h"

#include <vector>

#include "cells/components/DataListeners.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/SoundManagerContent.h"
#include "content/scenes/ConsoleContent.h"
#include "economy/PurchaseManager.h"
#include "feedback/HapticsController.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/SceneComponents.h"
#include "platform/GameObject.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

namespace {

void BuildHaptics(Transform& parent, GameCells& cells) {
    GameObject* object = GameObject::Create("Haptics", &parent);
    auto* haptics = object->AddComponent<HapticsController>();
    // The controller gets the same cell that the listener below watches, so both work from one
    // setting.
    haptics->hapticsOn = &cells.hapticsOn;
    // The cached switch follows the setting, as the haptics button changes it.
    auto* listener = object->AddComponent<BoolScriptableDataListener>();
    listener->m_data = &cells.hapticsOn;
    listener->OnChanged.Add(haptics, &HapticsController::SetHapticsEnabled);
}

// The saved bank and upgrade levels go into their cells first, before anything reads them.
PurchaseManager& BuildPurchases(Transform& parent, GameCells& cells) {
    // Each level field is bound to the address of a cell, so the manager and everything else using
    // GameCells work on the same values.
    auto* purchases = GameObject::Create("Purchase Manager", &parent)->AddComponent<PurchaseManager>();
    purchases->cashInBank = &cells.cashInBank;
    purchases->currentLevelSawUpgradeQuantity = &cells.currentLevelSawUpgradeQuantity;
    purchases->currentLevelSawUpgradeQuality = &cells.sawQualityLevel;
    purchases->currentLevelGunUpgradeFireRate = &cells.fireRateLevel;
    purchases->currentLevelGunUpgradeDamage = &cells.fireDamageLevel;
    purchases->currentLevelRLDamage = &cells.rocketDamageLevel;
    purchases->currentLevelRLBoomArea = &cells.boomRadiusLevel;
    purchases->fuelAmountLevel = &cells.fuelAmountLevel;
    purchases->fuelRefillLevel = &cells.fuelRefillLevel;
    return *purchases;
}

// Every zombie of the spawner's scene, active or not: the levels whose splat pools are filled.
std::vector<int> ZombieLevelsOf(const SpawnParticleEffects& spawner) {
    // One entry per zombie, duplicates kept: zombies of levels 2, 2 and 5 give three entries, and
    // a scene without zombies gives an empty list.
    std::vector<int> levels;
    for (const ZombieController* zombie :
         FindSceneComponents<ZombieController>(spawner.gameObject().GetScene(), false))
        levels.push_back(zombie->zombieLevel);
    return levels;
}

}  // namespace

SceneServices BuildSceneServices(Transform& parent) {
    GameCells& cells = GameCells::Get();
    // Must stay ahead of the other builders, which may read the cells that the saved levels go
    // into.
    PurchaseManager& purchases = BuildPurchases(parent, cells);
    BuildConsole(parent, cells);
    BuildHaptics(parent, cells);
    const SoundLibrary& sounds = GameContent::Sounds();
    BuildSoundManager(sounds, &parent);
    BuildZombieHordeSound(sounds, &parent);
    BuildBackgroundAmbience(sounds, &parent);
    SceneServices services;
    services.purchases = &purchases;
    services.particles = BuildParticleManager(&parent)->GetComponent<SpawnParticleEffects>();
    return services;
}

void WireSceneServices(const SceneServices& services, ZombieTracker& tracker, GameObject& vehicle) {
    SpawnParticleEffects& particles = *services.particles;
    particles.vehicle = &vehicle;
    // A vehicle without a controller, or a controller without a gas target, leaves the spawner's
    // gasTargetPos as it was.
    if (const KorvexController* controller = vehicle.GetComponent<KorvexController>();
        controller && controller->gasTargetPos)
        particles.gasTargetPos = &controller->gasTargetPos->gameObject();
    // Points into the tracker itself, so the spawner sees later changes to the list, and the
    // tracker has to outlive this use.
    particles.bombs = &tracker.bombs;
    // The count is taken when the spawner calls this, not now, so zombies added in between are
    // included. The capture refers to the component, not to a local, and stays valid after this
    // function returns.
    particles.findZombieLevels = [&particles] { return ZombieLevelsOf(particles); };
    BuildVehicleSounds(GameContent::Sounds(), vehicle);
}

}  // namespace korvex
