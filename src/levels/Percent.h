#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// Shows the share of the level's zombies killed ("%57") and reports a cleared world once when it
/// reaches 100.
class Percent : public Component {
public:
    static constexpr int kClearedPercent = 100;

    // Authored
    TextLabel* percentText = nullptr;

    // Run-time state
    /// The cleared-world report has been made in this level.
    bool reported = false;

    void Update() override;

    /// Kills as a whole per cent of `total`, halves to even; 0 when there are no zombies.
    static int PercentKilled(int kills, int total);
    /// The per-cent sign, then the number.
    static std::string PercentText(int percent);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void ReportClearedWorld();
};

}  // namespace korvex
