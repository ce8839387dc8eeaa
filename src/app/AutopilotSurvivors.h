#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class SurvivorStandController;

/// How the autopilot rescues, as a player does: while hunting it drives to a stand it sees that is
/// about as near as the next zombie, and taps "Save" on the choice screen; the riders hop off at its next trip to the bank in
/// the hub. It reads only what the screen shows (the stands, the riders, the buttons).
class AutopilotSurvivors {
public:
    // Tuning
    float noticeDistance = 120.0f;  // metres: a stand farther than this is out of sight
    float detourMetres = 35.0f;     // a stand this much farther than the next zombie is still on the way

    /// The stand to drive to from `car`, if one waits in sight and no nearer than `nextZombie`
    /// (plus the detour) the hunt would go anyway.
    std::optional<glm::vec3> StandToVisit(const glm::vec3& car, const std::optional<glm::vec3>& nextZombie);
    /// With the choice screen up: taps "Save" and returns true. False when no choice is shown.
    bool PressSave() const;

private:
    void FindStands();

    std::vector<Ref<SurvivorStandController>> stands;
    double lookedAt = -1.0e9;  // game time of the last look around
};

}  // namespace korvex
