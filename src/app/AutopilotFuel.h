#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace korvex {

/// How the autopilot plans its fuel, as a player who watches the gauge does: it learns how much of
/// the tank a metre of driving burns, turns back to the depot in time for the way back, and goes on
/// when the crowd it hunts lies beyond what a full tank reaches and brings back (turning back could
/// only start the same trip again).
class AutopilotFuel {
public:
    // Tuning
    float wayBackSafety = 1.5f;      // the way back is planned with this much more than the learnt burn
    float learnOverMetres = 40.0f;   // metres of driving behind each reading of the gauge
    float newReadingWeight = 0.3f;   // share of a new reading in the learnt burn, 0..1

    /// Each frame: the car's position and the gauge (tank share 0..1); `filling` while a depot fills it.
    void Observe(const glm::vec3& car, float tank, bool filling);
    /// Tank share a metre of driving burns, once learnt.
    std::optional<float> BurnPerMetre() const { return burn; }
    /// Tank share below which it heads for a depot `toDepot` metres away, keeping `reserve`;
    /// `fallbackPerMetre` is the margin per metre before the burn is learnt.
    float LeaveAt(float reserve, float fallbackPerMetre, float toDepot) const;
    /// True when a place `fromDepot` metres from the depot cannot be reached and left again on a
    /// tank filled to `full` while keeping `reserve`: refilling cannot help. False before the burn is learnt.
    bool BeyondReach(float full, float reserve, float fromDepot) const;

private:
    std::optional<float> burn;
    std::optional<glm::vec3> last;
    float lastTank = 0.0f;
    float metres = 0.0f;  // driven since the reading began
    float burnt = 0.0f;   // tank share burnt since the reading began
};

}  // namespace korvex
