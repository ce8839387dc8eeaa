#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace korvex {

class BoxCollider;
class GameObject;

/// Fills a spawn area of a level section with regular zombies when it is created, and now and then
/// adds one fat zombie and one charger. The area is the floor of `boxColl`'s world bounds.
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

    void Awake() override;

    /// The whole spawning; runs once when the spawner is created.
    void SpawnZombiesNow();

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
    GameObject* SpawnOne(const std::string& path, const glm::vec3& minimum, const glm::vec3& maximum);
    void SpawnFat(const glm::vec3& minimum, const glm::vec3& maximum);
    void SpawnCharger(const glm::vec3& minimum, const glm::vec3& maximum);
    /// False, with one log line, for a template path that is not registered.
    bool SpecialTemplateExists(const std::string& path);

    bool regularFactsRead = false;
    TemplateFacts regularFacts;
};

}  // namespace korvex
