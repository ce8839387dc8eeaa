#include "ui/UIManager.h"

#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "vehicle/KorvexController.h"

namespace korvex {

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string UIManager::LostCashText(int stackedBills) { return "-" + std::to_string(stackedBills / 2); }

void UIManager::UpdateLostCashCount() {
    const int stacked = KorvexController::instance ? KorvexController::instance->StackedCashCount() : 0;
    if (lostCashCount) lostCashCount->SetText(LostCashText(stacked));
}

void UIManager::SetLoseTextToKilledByBoss() {
    if (loseText) loseText->SetText(kKilledByBossText);
}

void UIManager::SetLoseTextToRanOutOfGas() {
    if (loseText) loseText->SetText(kRanOutOfGasText);
}

void UIManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("lostCashCount", lostCashCount);
    check.Require("loseText", loseText);
}

}  // namespace korvex
