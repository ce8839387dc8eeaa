#pragma once
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class FillImage;
class GameObject;
class TextLabel;
class Transform;

/// A buyable hub tile (an area, a building or a prop). While the vehicle stands in its pay zone,
/// cash drains from `cashCollected` into the tile in growing steps until the price is met; then
/// the tile unlocks for good. Every payment step saves what it changed, so a restart neither
/// refunds a payment nor forgets it.
class Unlock_Tile : public Component {
public:
    // Payment timing: a step every kStepSeconds; the step time t starts at 1.0 and grows by 0.1.
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kFillTweenSeconds = 0.1f;
    static constexpr float kUnlockPunch = 1.5f;  // added to the scale on every axis
    static constexpr float kUnlockPunchSeconds = 0.3f;
    static constexpr int kUnlockPunchVibrato = 3;
    static constexpr float kUnlockPunchElasticity = 0.5f;
    static constexpr float kBuyParticlesSeconds = 3.0f;  // before the pool takes them back
    static constexpr float kPayParticleSeconds = 0.3f;

    // Authored tuning
    /// The tile's identity in the store keys.
    std::string ID;
    /// Remaining price; authored as the full price.
    int value = 0;
    /// Store key that `cashCollected` is written to after each payment ("CashInBank" when the tiles
    /// pay from the bank); empty writes nothing.
    std::string cashSaveKey;
    /// When set the store is ignored: the tile starts unlocked exactly when `overrideUnlockValue` is set.
    bool overrideUnlock = false;
    bool overrideUnlockValue = false;
    bool dontPerformScaleAnimation = false;
    /// Template paths of the unlock burst and of the small effect of each payment; empty for none.
    std::string buyParticles;
    std::string payParticle;

    // Scene references
    TextLabel* valueText = nullptr;
    FillImage* fillImage = nullptr;
    GameObject* unlockObject = nullptr;  // shown when unlocked
    GameObject* unlockCanvas = nullptr;  // the price display, hidden when unlocked
    std::vector<GameObject*> deactivateOnUnlock;
    Transform* spawnParticlePos = nullptr;  // where the unlock burst appears; the tile itself when null
    ActionList<> eventOnUnlock;             // the tile was bought
    ActionList<> eventOnOverrideUnlock;     // the tile started already unlocked

    // Cells
    IntScriptableData* cashCollected = nullptr;

    // Run-time state
    int originalValue = 0;   // the full price
    float fillAmount = 0.0f; // paid share, 0..1
    bool alreadyPurchased = false;
    SequenceHandle paymentCR;

    void Awake() override;
    void Start() override;

    /// Starts draining cash into the tile; a payment already running is replaced, not doubled.
    /// Does nothing for a bought tile.
    void StartPaying();
    void StopPaying();
    void SpawnPayParticle();
    void Unlock();

    /// What one payment step at step time `t` asks for: t * t / 2 rounded, halves to even.
    static int StepAmount(double t);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence PayForTile();
    void LoadSavedState();
    void ShowValue();
    void UpdateFill();
    void SavePayment();
    void ShowUnlockedState();
};

}  // namespace korvex
