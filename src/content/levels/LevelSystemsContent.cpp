/*
 * Creates the scene objects that run a level and binds them to the shared cells in GameCells. The
 * managers get the addresses of cells, not their values, so they see later changes and the cells
 * must outlive them. The level manager and the zombie manager share the zombie total, and the
 * level manager and the spawner share the current level. Two listeners on the zombie object push
 * cell changes into the zombie manager, and the returned struct hands the components to the scene.
 */
#include "content/levels/LevelSystemsContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/levels/LevelTuning.h"
#include "content/map/RematchTuning.h"
#include "content/levels/WorldNames.h"
#include "content/levels/WorldThemes.h"
#include "content/zombies/CrowdAnimationContent.h"
#include "content/zombies/ZombieManagerTuning.h"
#include "levels/LevelManager.h"
#include "levels/LevelSections.h"
#include "levels/LevelSpawner.h"
#include "levels/SectionCrowdCensus.h"
#include "platform/GameObject.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

LevelSystems BuildLevelSystems(GameCells& cells, Transform* parent) {
    LevelSystems systems;

    GameObject* levels = GameObject::Create("Level Manager", parent);
    LevelManager* manager = systems.levelManager = levels->AddComponent<LevelManager>();
    manager->maxLevels = LevelTuning::kMaxLevels;
    // Skies are pushed in theme order, so entry i of skyboxPerLevel belongs to theme i; reordering
    // the themes moves the skies with them.
    for (const WorldTheme& theme : WorldThemes()) {
        MaterialPtr sky = Material::MakeSky(theme.skyTint);
        sky->SetColor(MaterialProperty::HorizonColor, theme.horizon);
        sky->SetColor(MaterialProperty::GroundColor, theme.skyBelow);
        manager->skyboxPerLevel.push_back(std::move(sky));
    }
    manager->transitionUI = &cells.transitionUI;
    manager->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
    manager->levelsUnlocked = &cells.levelsUnlocked;
    manager->currentLevel = &cells.currentLevel;
    manager->loadingLevel = &cells.loadingLevel;
    manager->levelJustUnlocked = &cells.levelJustUnlocked;
    manager->cashInBank = &cells.cashInBank;

    GameObject* zombies = GameObject::Create("Zombie Manager", parent);
    ZombieManager* registry = systems.zombieManager = zombies->AddComponent<ZombieManager>();
    // The general tuning goes in first, so the assignments below win wherever both set the same
    // field.
    ApplyZombieManagerTuning(*registry);
    // The same limit as the level manager's; the two must change together.
    registry->maxLevels = LevelTuning::kMaxLevels;
    registry->rematchHealthPerRound = RematchTuning::kHealthPerRound;
    registry->sawPowerPerLevel = RematchTuning::kSawPowerPerLevel;
    registry->fireDamageLevel = &cells.fireDamageLevelForZombies;
    registry->fireDamageValueMultiplier = &cells.fireDamageValueMultiplier;
    registry->blackAndWhiteTheme = &cells.blackAndWhiteTheme;
    registry->sawQualityLevel = &cells.sawQualityLevel;
    registry->sawDamageAmountPerLevel = &cells.sawDamageAmountPerLevel;
    registry->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
    // A hit reads the cached level: a saw-quality purchase must reach the very next hit.
    auto* sharper = zombies->AddComponent<IntScriptableDataListener>();
    sharper->m_data = &cells.sawQualityLevel;
    sharper->OnChanged.Add(registry, &ZombieManager::UpdateSawQualityValue);
    registry->zombieScale = &cells.zombieScale;
    // The console resizes the zombies already standing, not only those set up after the change.
    auto* rescale = zombies->AddComponent<FloatScriptableDataListener>();
    rescale->m_data = &cells.zombieScale;
    // The lambda drops the new value because ChangeZombieScale is called without it; registry is
    // captured as a raw pointer and sits on the same object as the listener.
    rescale->OnChanged.Add(registry, [registry](float) { registry->ChangeZombieScale(); });
    registry->zombiesKilled = &cells.zombiesKilled;
    systems.zombieTracker = zombies->AddComponent<ZombieTracker>();
    systems.crowdAnimation = BuildCrowdAnimation(&zombies->transform);

    GameObject* sections = GameObject::Create("Level Sections", parent);
    systems.levelSections = sections->AddComponent<LevelSections>();
    systems.crowdCensus = sections->AddComponent<SectionCrowdCensus>();
    return systems;
}

LevelSpawner* BuildLevelSpawner(GameCells& cells, Transform* parent) {
    // The spawner gets bare names; ThemedWorldLevelPath builds the matching registry paths with
    // the folder in front, so both must number worlds from 1.
    auto* spawner = GameObject::Create("Level Spawner", parent)->AddComponent<LevelSpawner>();
    // One template per world, "Level 1" to "Level 10"; one not yet authored falls back to the first.
    for (size_t world = 0; world < kWorldNames.size(); ++world)
        spawner->levels.push_back("Level " + std::to_string(world + 1));
    spawner->currentLevel = &cells.currentLevel;
    spawner->levelSpawnEvent = &cells.levelSpawnEvent;
    return spawner;
}

}  // namespace korvex
