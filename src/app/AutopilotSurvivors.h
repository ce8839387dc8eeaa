#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class SurvivorStandController;

/// How the autopilot rescues, as a player does: it drives to a stand it sees within reach while
/// hunting, taps "Save" on the choice screen, and with a survivor riding on the car heads for the hub
/// to drop them off. It reads only what the screen shows (the stands, the riders, the buttons).
class AutopilotSurvivors {
public:
    // Tuning
    float noticeDistance = 35.0f;  // metres: a stand this near is worth the detour

    /// The stand to drive to from `car`, if one waits within reach.
    std::optional<glm::vec3> StandToVisit(const glm::vec3& car);
    /// Where to drop riders off (the hub's middle), while a survivor rides on the car.
    std::optional<glm::vec3> HubToVisit();
    /// With the choice screen up: taps "Save" and returns true. False when no choice is shown.
    bool PressSave() const;

private:
    void FindStands();

    std::vector<Ref<SurvivorStandController>> stands;
    double lookedAt = -1.0e9;  // game time of the last look around
};

}  // namespace korvex
