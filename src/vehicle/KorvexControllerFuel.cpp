// Fuel, boosts, rewarded-video pickups, death and revival, and the small vehicle operations.
#include <algorithm>
#include <cmath>
#include <string>

#include "economy/SaveKeys.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Time.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/ads/AdService.h"
#include "platform/input/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "vehicle/MoneyInStack.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

// Drains the tank while the vehicle moves, runs the timed boosts, and takes the player through
// death, revival and the return to the start. Fuel lives in gasFillAmount, where 1.0 is a full
// tank, and lowOnGas mirrors the warning for other systems. CheckUseUpGasoline and CheckBoosts
// subtract frame time, so they must run once per frame. The auto-bank boost and revival also edit
// the cash stack and its flashing state. Revival has to come before ResetGameplayToBase, which
// clears the playerDead flag that it tests.
float KorvexController::StickMagnitude() const {
    const Joystick* stick = joystick ? joystick.Get() : Joystick::instance;
    return stick ? std::min(1.0f, glm::length(stick->Direction())) : 0.0f;
}

// Burn is rate times stick deflection times frame time: at a rate of 0.02 and a half-pushed stick,
// one second costs 0.01 of the tank. In the hub area nothing is burned and no warning or failure
// is raised.
void KorvexController::CheckUseUpGasoline() {
    if (inHubArea && inHubArea->Value()) return;
    if (gasFillDecreaseRateByLevel.empty() && !reportedNoBurnRates) {
        Log::Write("KorvexController: gasFillDecreaseRateByLevel is empty; the vehicle burns no fuel");
        reportedNoBurnRates = true;
    }
    // The emptiness test also protects the clamp below, whose upper bound would be -1 for an empty
    // list.
    if (rb && glm::length(rb->Velocity()) > thresholdToConsumeGas && !gasFillDecreaseRateByLevel.empty()) {
        const int level = gasFillAmountLevel ? gasFillAmountLevel->Value() : 0;
        const int last = static_cast<int>(gasFillDecreaseRateByLevel.size()) - 1;
        // With three rates, level 5 uses index 2 and level -1 uses index 0.
        const int used = std::clamp(level, 0, last);
        // Checked every frame: say it once per bad level, not sixty times a second.
        if (used != level && reportedBurnLevel != level) {
            Log::Write("KorvexController: fuel level " + std::to_string(level) + " is outside 0.." +
                       std::to_string(last) + " of gasFillDecreaseRateByLevel; using " + std::to_string(used));
            reportedBurnLevel = level;
        }
        gasFillAmount -= gasFillDecreaseRateByLevel[used] * StickMagnitude() * Time::DeltaTime();
    }
    // Burning above does not depend on CanWalk(), but the warning and the failure do. No flag here
    // records that OutOfGas ran, so it repeats on each call where CanWalk() still holds and the
    // tank is empty.
    if (!CanWalk()) return;
    const float threshold = gasLowThreshold ? gasLowThreshold->Value() : 0.0f;
    // Set only on the change to low, so listeners are not called each frame. Without a threshold
    // cell the limit is 0 and the warning cannot fire.
    if (gasFillAmount > 0.0f && gasFillAmount < threshold && lowOnGas && !lowOnGas->Value()) lowOnGas->SetValue(true);
    if (gasFillAmount <= kEmptyTankLevel) OutOfGas();
}

void KorvexController::OutOfGas() {
    if (ranOutOfGas) ranOutOfGas->Invoke();
    if (outOfFuel) outOfFuel->SetValue(true);
    if (PlayerTopDownDrivingController* driving = Driving()) driving->SetCantWalk();
    const int level = currentLevel ? currentLevel->Value() : 0;
    // The level cell counts from 0 and the report from 1: a value of 0 is sent as
    // "Level_1:RanOutOfGas".
    AdService::Instance().ReportProgression(ProgressionStatus::Fail,
                                            "Level_" + std::to_string(level + 1) + ":RanOutOfGas", 0);
}

void KorvexController::UpdateGasFillAmount() {
    if (gasFillAmountSO) gasFillAmount = gasFillAmountSO->Value();
}

void KorvexController::CollectFuelCan(Collider& can) {
    GameObject& canObject = can.gameObject();
    // Read before the can goes back to the pool, because the effect is spawned at this spot
    // afterwards.
    const glm::vec3 at = canObject.transform.Position();
    Transform* parent = canObject.transform.Parent();
    // The collider may sit on a child of the can, so the direct parent is returned when there is
    // one.
    Engine::Get().Pool().Return(parent ? &parent->gameObject() : &canObject);
    if (SpawnParticleEffects::instance) SpawnParticleEffects::instance->CollectGasCanEffect(at);
    if (SFXManager::instance) SFXManager::instance->PlayGasCanCollectSound();
    gasFillAmount = 1.0f;
    if (lowOnGas) lowOnGas->SetValue(false);
}

// ---- Boosts

void KorvexController::StartSpeedBoost() {
    // Picking up the boost again restarts the full time; it does not add to what is left.
    timerForSpeedBoost = kSpeedBoostSeconds;
    speedBoostEnabled = true;
}

void KorvexController::StartAutoBankBoost() {
    timerForAutoBankEnabled = kAutoBankBoostSeconds;
    autoBankEnabled = true;
    // Counted before the list is cleared. Twelve bills become one AddToBank(12), and while the
    // boost lasts AddCashToStack banks arriving cash directly.
    const int stacked = StackedCashCount();
    for (auto bill = stackedCash.rbegin(); bill != stackedCash.rend(); ++bill) Engine::Get().Pool().Return(*bill);
    stackedCash.clear();
    // One store write for the whole stack; it lands in this frame's transaction all the same.
    if (stacked > 0) AddToBank(stacked);
    filledUpCash = false;
    // FlashStack tests this flag at the end of a cycle, so clearing it lets the running sequence
    // finish by itself.
    cashFlashingRed = false;
    if (moneyFull) moneyFull->SetValue(false);
}

void KorvexController::StartMagnetBoost() {
    timerForMagnetBoost = kMagnetBoostSeconds;
    magnetBoostEnabled = true;
    // Computed from the level's plain radius, not from the current one, so a second magnet does
    // not multiply the radius twice.
    currentCollectRadius = VacuumRadiusFor(korvexCapacityLevel ? korvexCapacityLevel->Value() : 0) * kMagnetRadiusFactor;
}

void KorvexController::CheckBoosts() {
    const float dt = Time::DeltaTime();
    if (speedBoostEnabled) {
        timerForSpeedBoost -= dt;
        if (timerForSpeedBoost <= 0.0f) speedBoostEnabled = false;
    }
    if (autoBankEnabled) {
        timerForAutoBankEnabled -= dt;
        if (timerForAutoBankEnabled <= 0.0f) autoBankEnabled = false;
    }
    if (magnetBoostEnabled) {
        timerForMagnetBoost -= dt;
        if (timerForMagnetBoost <= 0.0f) {
            magnetBoostEnabled = false;
            // The level is read again at expiry, so a capacity upgrade made during the boost
            // counts.
            currentCollectRadius = VacuumRadiusFor(korvexCapacityLevel ? korvexCapacityLevel->Value() : 0);
        }
    }
}

// ---- Death and revival

void KorvexController::KilledByKiller() {
    // Only reports and raises the events; playerDead is set by KillPlayerNow.
    const int level = currentLevel ? currentLevel->Value() : 0;
    AdService::Instance().ReportProgression(ProgressionStatus::Fail, "KilledByCharger " + std::to_string(level), 0);
    if (diedByBoss) diedByBoss->Invoke();
    if (killPlayer) killPlayer->Invoke();
}

void KorvexController::KillPlayerNow() { playerDead = true; }

void KorvexController::RevivePlayerFromDeath() {
    if (!playerDead) return;
    // Must run while the bills are still in stackedCash, since it walks that list to give them
    // back their own material.
    StopColorRedLerp();
    if (lowOnGas) lowOnGas->SetValue(false);
    gasFillAmount = 1.0f;
    // Integer division favours the player: 7 bills lose 3 and keep 4, and a single bill is kept.
    const int lost = StackedCashCount() / 2;
    if (lost >= 1) {
        for (int i = 0; i < lost; ++i) {
            Engine::Get().Pool().Return(stackedCash.back());
            stackedCash.pop_back();
        }
        if (cashInCart) cashInCart->SetValue(StackedCashCount());
    }
}

void KorvexController::ResetGameplayToBase() {
    if (PlayerTopDownDrivingController* driving = Driving()) driving->SetCantWalk();
    if (rb) {
        // Without this the body would carry its old speed and spin away from the start position.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (GameObject* start = GameObject::Find("Start Pos")) {
        const glm::vec3 at = start->transform.Position();
        // Only x, z and the rotation come from the start object. A start at (5, 0, 9) and a
        // vehicle at height 1.2 give (5, 1.2, 9).
        transform().SetPositionAndRotation({at.x, transform().Position().y, at.z}, start->transform.Rotation());
    } else {
        Log::Write("KorvexController: no \"Start Pos\" in the scene; the vehicle goes on from where it stopped");
    }
    playerDead = false;
}

// ---- Small operations

void KorvexController::DisableMovement() {
    if (PlayerTopDownDrivingController* driving = Driving()) driving->SetCantWalk();
}

void KorvexController::MoveToPosUI(Transform& pos) {
    // Both tweens share one duration, so the position and the rotation arrive together.
    DoMove(transform(), pos.Position(), kMoveToPosSeconds);
    DoRotateQuaternion(transform(), pos.Rotation(), kMoveToPosSeconds);
}

void KorvexController::ChangeScale() {
    if (playerScale) transform().SetLocalScale(glm::vec3(playerScale->Value()));
}

void KorvexController::StartCarFlashingGold() {
    // Remembers which renderers flash, so StopCarFuelColorLerp can find their tweens later.
    carRenderers.clear();
    if (!vehicleContainer) return;
    for (MeshRenderer* renderer : vehicleContainer->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        carRenderers.push_back(renderer);
        for (const MaterialPtr& material : renderer->Materials()) {
            Material* painted = material.get();
            // The renderer is the tween's target: the loop dies with it and Kill finds it.
            Tweens::To<glm::vec4>([painted] { return painted->Color(); }, [painted](glm::vec4 c) { painted->SetColor(c); },
                                  goldColor, kGoldFlashSeconds, renderer)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
}

void KorvexController::StopCarFuelColorLerp() {
    for (const Ref<RendererComponent>& renderer : carRenderers) {
        if (!renderer) continue;
        // Rewinding first puts the starting colour back; killing alone would leave the paint
        // somewhere on its way to gold.
        Tweens::Rewind(renderer.Get());
        Tweens::Kill(renderer.Get());
    }
}

}  // namespace korvex
