/*
 * Runs a tile's purchase from loading to unlocking. Awake keeps the full price, then Start applies
 * the saved remainder and purchase flag, or the override in their place, and shows a bought tile
 * as unlocked. StartPaying launches the PayForTile sequence, which at each step moves cash from
 * the shared cell into the tile, saves and redraws, until StopPaying ends it, the cash runs out or
 * the price reaches 0 and Unlock completes the sale. `alreadyPurchased` closes the tile to further
 * payments.
 */
#include "levels/Unlock_Tile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

void Unlock_Tile::Awake() {
    // Taken before Start can replace `value` with the saved remainder; the clamp on loading and
    // the fill share both need the full price.
    originalValue = value;
    ShowValue();
}

void Unlock_Tile::Start() {
    if (!overrideUnlock)
        LoadSavedState();
    else if (overrideUnlockValue)
        alreadyPurchased = true;
    // Reached for a saved purchase as well as for an override. `eventOnUnlock`, the scale punch
    // and the burst are left to a fresh purchase in Unlock.
    if (alreadyPurchased) {
        ShowUnlockedState();
        eventOnOverrideUnlock.Raise();
        for (GameObject* object : deactivateOnUnlock)
            if (object) object->SetActive(false);
    }
}

void Unlock_Tile::LoadSavedState() {
    KeyValueStore& store = KeyValueStore::Instance();
    const std::string remainingKey = SaveKeys::HubTilePriceRemainingKey(ID);
    if (store.HasKey(remainingKey)) {
        const int saved = store.GetInt(remainingKey);
        // With a full price of 100, a saved 250 becomes 100 and a saved -5 becomes 0. The inner
        // max keeps the upper bound from falling below the lower one, which std::clamp does not
        // allow.
        value = std::clamp(saved, 0, std::max(originalValue, 0));
        if (value != saved)
            Log::Write("Unlock_Tile " + ID + ": saved remaining price " + std::to_string(saved) +
                       " is outside 0.." + std::to_string(originalValue) + "; using " + std::to_string(value));
        ShowValue();
        UpdateFill();
    }
    const std::string purchasedKey = SaveKeys::HubTilePurchasedKey(ID);
    if (store.HasKey(purchasedKey)) {
        const std::optional<bool> purchased = SavedFlags::ParseBooleanWord(store, purchasedKey);
        if (purchased)
            alreadyPurchased = *purchased;
        else
            Log::Write("Unlock_Tile " + ID + ": saved purchase flag '" + Log::Excerpt(store.GetString(purchasedKey)) +
                       "' is not true or false; the tile stays locked");
    }
}

void Unlock_Tile::ShowUnlockedState() {
    if (unlockObject) unlockObject->SetActive(true);
    if (unlockCanvas) unlockCanvas->SetActive(false);
}

void Unlock_Tile::StartPaying() {
    if (alreadyPurchased) return;
    // Two payments at once would both drain the cash and only one could be stopped.
    paymentCR.Stop();
    // Checked after the stop, so a call on an inactive tile still ends a payment that was running.
    if (!IsActiveAndEnabled()) return;
    paymentCR = StartSequence(PayForTile());
}

void Unlock_Tile::StopPaying() { paymentCR.Stop(); }

int Unlock_Tile::StepAmount(double t) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(t * t * 0.5));
}

Sequence Unlock_Tile::PayForTile() {
    // Waiting first means that a stop within the first step costs nothing. Each new start also
    // begins again at the smallest step.
    co_await WaitSeconds(kStepSeconds);
    // The step time counts in tenths so that t = 3.0 is exact and its 4.5 rounds to even.
    for (int step = 0;; ++step) {
        if (!cashCollected || cashCollected->Value() < 1) co_return;
        const double t = (10 + step) / 10.0;
        // The smallest of step, cash and remaining price, so neither balance goes below 0. With 2
        // cash and a price of 3, the steps at t = 1.0, 1.1 and 1.2 pay 0, 1 and 1; the cash is
        // then gone and 1 is left to pay.
        const int payment = std::max(0, std::min({StepAmount(t), cashCollected->Value(), value}));
        cashCollected->SetValue(cashCollected->Value() - payment);
        value -= payment;
        SavePayment();
        ShowValue();
        UpdateFill();
        if (value <= 0) {
            Unlock();
            co_return;
        }
        if (cashCollected->Value() <= 0) co_return;
        co_await WaitSeconds(kStepSeconds);
    }
}

void Unlock_Tile::SavePayment() {
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetInt(SaveKeys::HubTilePriceRemainingKey(ID), value);
    if (!cashSaveKey.empty() && cashCollected) store.SetInt(cashSaveKey, cashCollected->Value());
}

void Unlock_Tile::ShowValue() {
    if (valueText) valueText->SetText(std::to_string(value));
}

void Unlock_Tile::UpdateFill() {
    // A free tile counts as fully paid rather than dividing by zero.
    fillAmount = originalValue > 0 ? 1.0f - static_cast<float>(value) / static_cast<float>(originalValue) : 1.0f;
    if (!fillImage) return;
    FillImage* image = fillImage;
    // Steps come as often as a tween lasts, so the previous one is ended first; otherwise two
    // could write the same fill. The image serves as the key that Kill finds the tween by.
    Tweens::Kill(image);
    Tweens::To<float>([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                      fillAmount, kFillTweenSeconds, image);
}

void Unlock_Tile::Unlock() {
    alreadyPurchased = true;
    if (unlockObject) {
        unlockObject->SetActive(true);
        if (!dontPerformScaleAnimation)
            DoPunchScale(unlockObject->transform, glm::vec3(kUnlockPunch), kUnlockPunchSeconds, kUnlockPunchVibrato,
                         kUnlockPunchElasticity);
    }
    if (unlockCanvas) unlockCanvas->SetActive(false);
    // Stored before `eventOnUnlock` is raised, so a listener that reads the store already finds
    // the purchase.
    SavedFlags::SetLowerCaseTrue(KeyValueStore::Instance(), SaveKeys::HubTilePurchasedKey(ID));
    eventOnUnlock.Raise();
    if (!buyParticles.empty()) {
        const glm::vec3 at = spawnParticlePos ? spawnParticlePos->Position() : transform().Position();
        ObjectPool& pool = Engine::Get().Pool();
        if (GameObject* burst = pool.Take(buyParticles, at)) pool.Return(burst, kBuyParticlesSeconds);
    }
    // Comes last, so the listeners have run and the burst has been placed before these objects go
    // dark.
    for (GameObject* object : deactivateOnUnlock)
        if (object) object->SetActive(false);
}

void Unlock_Tile::SpawnPayParticle() {
    if (payParticle.empty()) return;
    ObjectPool& pool = Engine::Get().Pool();
    if (GameObject* puff = pool.Take(payParticle, transform().Position())) pool.Return(puff, kPayParticleSeconds);
}

void Unlock_Tile::RequiredReferences(ReferenceCheck& check) const {
    check.Require("valueText", valueText);
    check.Require("fillImage", fillImage);
    check.Require("unlockObject", unlockObject);
    check.Require("unlockCanvas", unlockCanvas);
    check.Require("cashCollected", cashCollected);
}

}  // namespace korvex
