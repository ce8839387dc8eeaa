#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/clock/LocalDateTime.h"

namespace korvex {

class TextLabel;

/// Counts down to the next local midnight, after which the next scene load draws new missions.
class DailyTimer : public Component {
public:
    // Authored
    TextLabel* timeTillReset = nullptr;

    void Update() override;

    /// "Dailies reset in HH:MM:SS": the hours, minutes and seconds left until the next local
    /// midnight, fractions of a second dropped; exactly midnight reads 00:00:00.
    static std::string CountdownText(const LocalDateTime& now);
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
