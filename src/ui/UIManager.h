#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// The fail screen's texts: the title that names why the run ended and the cash that going on costs.
/// One per scene.
class UIManager : public Component {
public:
    static UIManager* instance;

    static constexpr const char* kKilledByBossText = "You Died!";
    static constexpr const char* kRanOutOfGasText = "Ran Out Of Gas!";

    // Authored
    TextLabel* lostCashCount = nullptr;  // "-" and half the stacked bills
    TextLabel* loseText = nullptr;       // the fail screen's title

    void Awake() override;
    void OnDestroy() override;

    /// Shows "-" and half the bills now stacked on the vehicle (KorvexController::instance), rounded down.
    void UpdateLostCashCount();
    void SetLoseTextToKilledByBoss();
    void SetLoseTextToRanOutOfGas();

    /// "-" followed by half of `stackedBills`, rounded down.
    static std::string LostCashText(int stackedBills);

    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
