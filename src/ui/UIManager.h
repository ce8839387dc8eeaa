#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// The interface's manager, one per play scene, reached through `instance`: it writes the fail
/// screen's texts (the title that names why the run ended, the cash going on costs), and its object
/// is the parent of the warning signs that point at dangerous objects off screen.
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
