#pragma once
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class BoxCollider;
class GameObject;
class SurvivorController;

/// A raised platform with one survivor waiting on it. Driving into it opens the rescue choice (or
/// rescues at once with automatic rescue on); saving sends the survivor onto the vehicle and stores
/// the rescue, leaving lets the survivor fall and spills cash instead. A rescued stand removes itself
/// when its world loads again; a left one comes back.
class SurvivorStandController : public Component {
public:
    static constexpr int kRewardBills = 30;          // bills spilled when the survivor is left
    static constexpr int kRewardMaxReach = 7;        // metres: bills land up to this far (whole metres 1..7)
    static constexpr float kRewardHeight = 1.2f;     // metres above the stand's origin
    static constexpr float kCloseDelay = 0.3f;       // seconds from the choice to the platform opening
    static constexpr float kFallDelay = 0.2f;        // seconds from leaving to the fall
    static constexpr float kFallSeconds = 1.0f;
    static constexpr float kDestroyAfterReward = 3.0f;  // seconds

    // ---- Authored
    Ref<SurvivorController> survivor;
    int survivorIndex = 0;                       // number of the stand within its world
    GameObject* vcam = nullptr;                  // close-up camera, on while the choice is open
    std::vector<BoxCollider*> boxCollsPlatforms; // switched off once the choice is made
    GameObject* successSound = nullptr;          // shown kCloseDelay after the choice

    // ---- Cells and events
    IntScriptableData* currentLevel = nullptr;   // world index, for the store key
    ScriptableEvent* initiateSurvivorChoice = nullptr;
    ActionList<> ChoseToSave;
    ActionList<> ChoseToLeave;
    ActionList<> MadeSurvivalChoice;

    // ---- Run-time state
    std::string playerPrefsName;  // "Level_<world>_Survivor_Unlocked <index>"
    bool makingChoice = false;    // a choice is open
    bool choiceMade = false;      // saved or left: nothing more happens on this stand

    void Awake() override;

    /// Opens the choice (the vehicle entered the stand). Does nothing once the choice is made.
    void InitiateSurvivorChoice();
    /// Saves without asking (automatic rescue). Does nothing once the choice is made.
    void AutoRescue();
    /// The choice screen's save button; only while a choice is open and not yet made.
    void ChooseToSave();
    /// The choice screen's leave button; only while a choice is open and not yet made.
    void ChooseToLeave();
    bool CanChoose() const { return makingChoice && !choiceMade; }
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void MadeChoice();
    void SpillReward();
    Sequence OpenPlatformAfterChoice();
    Sequence FallAndSpill();
};

}  // namespace korvex
