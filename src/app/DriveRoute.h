#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "platform/Object.h"

namespace korvex {

class GameObject;

/// The way a driver sees from the car to where it wants to go: through the fenced hub's gate when the
/// goal lies on the other side of the fence, else along the navigation path's corners around
/// obstacles. Shared by the built-in drivers.
class DriveRoute {
public:
    // Tuning
    float waypointReach = 2.5f;  // metres: a path corner this close counts as passed
    float gateLineUp = 2.5f;     // metres off the gate's centre line that still drive straight through
    float gateApproach = 7.0f;   // metres before and after the gate

    /// Finds the hub's gate when none is known (a walk over every object: call it now and then).
    void LookUpGate();
    /// The next point to head for from `car` on the way to `goal` (the goal itself when nothing is
    /// in the way).
    glm::vec3 NextPoint(const glm::vec3& car, const glm::vec3& goal) const;

private:
    std::optional<glm::vec3> GateWaypoint(const glm::vec3& car, const glm::vec3& goal) const;

    Ref<GameObject> hubGate;
};

}  // namespace korvex
