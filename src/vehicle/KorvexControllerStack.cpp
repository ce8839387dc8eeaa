// The cash stack: bills landing on the vehicle, the full state, and stashing into the bank.
#include <algorithm>
#include <memory>

#include "economy/SaveKeys.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/TweenShortcuts.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "vehicle/MoneyInStack.h"

namespace korvex {

namespace {

MoneyInStack* BillOf(GameObject* bill) { return bill ? bill->GetComponent<MoneyInStack>() : nullptr; }

glm::vec3 RandomPointInSphere(float radius) {
    // Rejection keeps the points uniform in the ball.
    for (;;) {
        const glm::vec3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p * radius;
    }
}

}  // namespace

int KorvexController::StackCapacity() const { return stackMaxAmount * static_cast<int>(moneyStacks.size()); }

void KorvexController::PlayMoneySound() const {
    if (SFXManager::instance) SFXManager::instance->PlayMoneySound();
}

void KorvexController::AddToBank(int amount) {
    if (!cashInBank) return;
    cashInBank->AddSaturating(amount);
    SaveBank();
    if (cashBanked) cashBanked->Invoke(amount);
}

// Every change of the bank reaches the store in the frame that made it; a cell listener would also
// fire when the cell loads its authored value and overwrite the save.
void KorvexController::SaveBank() const {
    if (cashInBank) KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cashInBank->Value());
}

void KorvexController::PlaceBill(GameObject& bill, int index) const {
    if (moneyStacks.empty() || stackMaxAmount <= 0) return;
    // Bills past the capacity (a smaller model after a rebuild) keep rising on the last anchor.
    const int anchor = std::min(index / stackMaxAmount, static_cast<int>(moneyStacks.size()) - 1);
    const int height = index - anchor * stackMaxAmount;
    const Transform& anchorPart = *moneyStacks[anchor];
    bill.transform.SetParent(moneyStacksContainer, true);
    bill.transform.SetPosition(anchorPart.Position() + anchorPart.Up() * (static_cast<float>(height) * moneyStackOffset));
    bill.transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void KorvexController::AddCashToStack() {
    if (autoBankEnabled) {
        AddToBank(1);
        PlayMoneySound();
        return;
    }
    const int before = StackedCashCount();
    if (cashInCart) cashInCart->SetValue(before);

    if (before < StackCapacity()) {
        if (!moneyStacksContainer) return;
        GameObject* bill = Engine::Get().Pool().Take(moneyInStackPrefab, moneyStacksContainer->Position());
        if (!bill) {
            if (!reportedNoStackTemplate)
                Log::Write("KorvexController: no stacked bill template at \"" + moneyInStackPrefab +
                           "\"; arriving cash is not stacked (set moneyInStackPrefab)");
            reportedNoStackTemplate = true;
            return;
        }
        PlayMoneySound();
        // A pooled bill may come back from a flashing stack: it starts in its own look.
        if (MoneyInStack* stacked = BillOf(bill)) {
            if (cashFlashingRed && moneyLerpingRedMat)
                stacked->ShowMaterial(moneyLerpingRedMat);
            else
                stacked->ShowOwnMaterial();
            stacked->SetTrail(false);
        }
        const int stackIndex = before / stackMaxAmount;
        amountInFirstStack = stackIndex > 0 ? stackMaxAmount : (cashInCart ? cashInCart->Value() : before);
        PlaceBill(*bill, before);
        stackedCash.push_back(bill);
        if (StackedCashCount() < StackCapacity()) return;
    } else if (moneyStacks.empty()) {
        if (!reportedNoAnchors)
            Log::Write("KorvexController: the vehicle model has no \"Money Stacks\"; arriving cash is not stacked");
        reportedNoAnchors = true;
        return;
    }
    MaxedOutOnCash();
}

void KorvexController::MaxedOutOnCash() {
    if (cashFlashingRed) return;
    StartCashFlashingRed();
    CheckMaxedOutOnCashTutorial();
    filledUpCash = true;
    cashFlashingRed = true;
    if (moneyFull) moneyFull->SetValue(true);
}

void KorvexController::CheckMaxedOutOnCashTutorial() {
    if (KeyValueStore::Instance().GetInt(SaveKeys::kStashCashTutorial) == 0 && openStashCashTutorail)
        openStashCashTutorail->Invoke();
}

void KorvexController::StartCashFlashingRed() {
    // A sequence left over from the last fill would pick the new fill up and run forever beside the
    // new one, each with its own material: end it, so one fill costs one material for one sequence.
    flashingSequence.Stop();

    MaterialPtr source;
    for (GameObject* bill : stackedCash)
        if (MoneyInStack* stacked = BillOf(bill); stacked && stacked->ownMaterial) {
            source = stacked->ownMaterial;
            break;
        }
    moneyLerpingRedMat = source ? std::make_shared<Material>(*source) : Material::Make(ShaderKind::Lit, "Stack Flash");
    originalColor = moneyLerpingRedMat->Color();
    for (GameObject* bill : stackedCash)
        if (MoneyInStack* stacked = BillOf(bill)) stacked->ShowMaterial(moneyLerpingRedMat);
    // The sequence holds its own reference: the material lives exactly as long as it flashes.
    flashingSequence = StartSequence(FlashStack(moneyLerpingRedMat));
}

Sequence KorvexController::FlashStack(MaterialPtr material) {
    for (;;) {
        for (float elapsed = 0.0f; elapsed < kFlashHalfCycleSeconds; elapsed += Time::DeltaTime()) {
            material->SetColor(glm::mix(material->Color(), flashingRedColor, Time::DeltaTime() * colorLerpSpeed));
            co_await WaitEndOfFrame{};
        }
        for (float elapsed = 0.0f; elapsed < kFlashHalfCycleSeconds; elapsed += Time::DeltaTime()) {
            material->SetColor(glm::mix(material->Color(), originalColor, Time::DeltaTime() * colorLerpSpeed));
            co_await WaitEndOfFrame{};
        }
        if (!cashFlashingRed || material != moneyLerpingRedMat) co_return;
    }
}

void KorvexController::StopColorRedLerp() {
    for (GameObject* bill : stackedCash)
        if (MoneyInStack* stacked = BillOf(bill)) stacked->ShowOwnMaterial();
    cashFlashingRed = false;
    if (moneyFull) moneyFull->SetValue(false);
}

void KorvexController::StashCash(const glm::vec3& stashPos, bool addRandomness) {
    const int count = StackedCashCount();
    if (cashInCart) cashInCart->SetValue(count);
    if (count < stackMaxAmount) amountInFirstStack = count;
    if (count == 0) return;

    GameObject* bill = stackedCash.back();
    MoneyInStack* stacked = BillOf(bill);
    if (stacked) stacked->SetTrail(true);
    if (cashFlashingRed) StopColorRedLerp();
    // Off the vehicle for the flight, so a model rebuilt meanwhile cannot take the bill with it.
    bill->transform.SetParent(nullptr, true);
    if (addRandomness) bill->transform.Translate(RandomPointInSphere(kStashScatterRadius));

    DoJump(bill->transform, stashPos, kStashJumpHeight, 1, kStashJumpSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([self = Ref<KorvexController>(this), landed = Ref<GameObject>(bill)] {
            if (!self) return;
            self->billsInFlight = std::max(0, self->billsInFlight - 1);
            if (landed) self->CashStashed(landed.Get());
        });
    stackedCash.pop_back();
    ++billsInFlight;
}

void KorvexController::CashStashed(GameObject* cashGO) {
    if (!cashGO) return;
    if (MoneyInStack* stacked = BillOf(cashGO)) stacked->SetTrail(false);
    if (SpawnParticleEffects::instance) SpawnParticleEffects::instance->SpawnStashPoof(cashGO->transform.Position());
    Engine::Get().Pool().Return(cashGO);
    AddToBank(1);
    PlayMoneySound();
    // The bank only stashes while a bill is on the vehicle, so the cart last read 1 as the final bill
    // left: synchronise it here, where the stack is seen empty. Bills still in the air land later.
    if (cashInCart) cashInCart->SetValue(StackedCashCount());
    const bool lastBillBanked = StackedCashCount() == 0 && billsInFlight == 0;
    // After the stash step, however few bills were carried: a trip rarely fills the stack at first.
    const KeyValueStore& store = KeyValueStore::Instance();
    if (lastBillBanked && store.GetInt(SaveKeys::kStashCashTutorial) == 1 &&
        store.GetInt(SaveKeys::kUpgradeCarTutorial) == 0 && openUpgradeTutorialEvent)
        openUpgradeTutorialEvent->Invoke();
}

void KorvexController::RestackOnModel() {
    for (int i = 0; i < StackedCashCount(); ++i) PlaceBill(*stackedCash[i], i);
    const int count = StackedCashCount();
    amountInFirstStack = std::min(count, stackMaxAmount);
    // A bigger model may have room again: the bills in the air must not stay frozen.
    if (cashFlashingRed && count < StackCapacity()) StopColorRedLerp();
}

}  // namespace korvex
