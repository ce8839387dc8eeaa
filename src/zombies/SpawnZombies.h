#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/render/Material.h"
#include "zombies/SpawnAreaRecord.h"

namespace korvex {

class BoxCollider;
class GameObject;

/// Fills a spawn area of a level section with regular zombies when it is created, and now and then
/// adds one fat zombie and one charger. The area is the floor of `boxColl`'s world bounds. In a level
/// with a ZombieManager the area keeps in the save what it spawned and which of its zombies are
/// gone, so a later launch spawns only the zombies still standing and counts the rest as killed.
class SpawnZombies : public Component {
public:
    /// Draws are 0..kDrawRange-1: a fat zombie comes on kFatDrawFrom or more (four in a hundred),
    /// a charger above kChargerDrawAbove (three in a hundred).
    static constexpr int kDrawRange = 100;
    static constexpr int kFatDrawFrom = 96;
    static constexpr int kChargerDrawAbove = 96;

    // Authored
    /// Template path of the regular zombie.
    std::string zombie;
    /// The spawn area; only its world bounds are used, so it may stay switched off.
    BoxCollider* boxColl = nullptr;
    /// Zombies per square metre of floor.
    float populationDensity = 0.0f;
    /// Parent of every zombie spawned (the section's character container).
    GameObject* zombieContainer = nullptr;
    /// Template paths of the fat zombie and the charger; empty for none.
    std::string bigZombie;
    std::string chargerZombie;
    /// Carried with the area; spawning does not use them.
    MaterialPtr whiteMat;
    MaterialPtr blackMat;

    // Cells
    BoolScriptableData* spawnDoubleZombie = nullptr;
    BoolScriptableData* spawnFatZombie = nullptr;
    BoolScriptableData* spawnChargerZombie = nullptr;
    /// Carried with the area; spawning does not use it.
    BoolScriptableData* halfBlackHalfWhite = nullptr;
    IntScriptableData* currentLevel = nullptr;
    /// The level's zombie total: every zombie this area creates is counted in.
    IntScriptableData* totalAmountOfZombiesInLevel = nullptr;

    // Run-time state
    /// Floor area of the bounds, square metres (x size times z size).
    float volume = 0.0f;
    /// Zombie budget of the area; one fewer regular zombie than this is created.
    int amountToSpawn = 0;
    /// Zombies this area created, of every kind.
    int spawnedCount = 0;
    /// Position among the level's areas (from 0, in creation order), -1 when no ZombieManager
    /// numbered it: such an area keeps nothing in the save.
    int areaIndex = -1;
    /// What the area holds and what of it is gone, as saved.
    SpawnAreaRecord record;

    void Awake() override;

    /// The whole spawning; runs once when the spawner is created.
    void SpawnZombiesNow();

    /// One of the area's zombies of `kind` was killed: counted in `record`, which is saved.
    void ZombieGone(SpawnAreaRecord::Kind kind);

    /// `area` x `density` rounded to the nearest whole number, halves to even.
    static int Budget(float area, float density);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    struct TemplateFacts {
        int zombieLevel = 0;
        MaterialPtr bodyMaterial;
    };
    /// What the regular template is authored with, read from an instance that never wakes.
    const TemplateFacts& RegularTemplateFacts();
    GameObject* SpawnOne(const std::string& path, SpawnAreaRecord::Kind kind, const glm::vec3& minimum,
                         const glm::vec3& maximum);
    /// True when the special zombie came into the area.
    bool SpawnFat(const glm::vec3& minimum, const glm::vec3& maximum);
    bool SpawnCharger(const glm::vec3& minimum, const glm::vec3& maximum);
    /// The layout to spawn: `fresh` on a first visit, else the saved record fitted to what the area
    /// can spawn now (`fatAllowed`, `chargerAllowed`). Numbers the area; logs a damaged entry.
    SpawnAreaRecord RestoredRecord(const SpawnAreaRecord& fresh, bool fatAllowed, bool chargerAllowed);
    void SaveRecord();
    /// False, with one log line, for a template path that is not registered.
    bool SpecialTemplateExists(const std::string& path);

    bool regularFactsRead = false;
    TemplateFacts regularFacts;
    std::string recordKey;     // empty while the area keeps nothing
    bool spawnedOnce = false;  // the spawning at creation has run
    bool recording = false;    // zombies spawned now belong to `record`
};

}  // namespace korvex
