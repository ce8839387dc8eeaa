#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;

/// The trigger at the vehicle's front: lists the zombies in contact and, ten times a second, turns
/// the strongest of them into a slowdown of the vehicle and the flag that says the front is stuck on
/// a zombie too tough for the saws. A zombie's level is read from its object's name. One per scene.
class DetectZombiesTouchingFront : public Component {
public:
    static DetectZombiesTouchingFront* instance;

    /// Seconds between evaluations.
    static constexpr float kTic = 0.1f;
    /// Drive speed lost per level of the strongest touching zombie.
    static constexpr int kSpeedCostPerZombieLevel = 5;

    // Authored
    /// Drive speed bought back per saw-quality level.
    int amountForSawQualityToAffectSpeed = 0;
    /// The tough flag is raised while speedModifier + 1 stays below this.
    float speedToHitToughZombie = 0.0f;

    // Cells
    IntScriptableData* sawQualityLevel = nullptr;       // read
    BoolScriptableData* hittingToughZombie = nullptr;  // written at every evaluation

    // Run-time state
    /// Zombies in contact, in order of entry, without duplicates.
    std::vector<Ref<GameObject>> zombies;
    float tic = kTic;
    float timer = 0.0f;
    /// The vehicle's slowdown (added to its drive speed); <= 0 after an evaluation.
    float speedModifier = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Removes `zombie` from the list if it is listed.
    void RemoveZombie(GameObject* zombie);
    /// Clears the tough flag, the slowdown and the list; for scene bindings.
    void Reset();
    /// Works out the slowdown and the tough flag from the listed zombies now.
    void Evaluate();
    /// Level read from a zombie's name; a name that is not a decimal number reads as 0.
    static int LevelFromName(const GameObject& zombie);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool Listed(const GameObject* zombie) const;
};

}  // namespace korvex
