#include "app/DriveRoute.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void DriveRoute::LookUpGate() {
    // Looked up once per level load rather than every frame: a name search walks every object.
    if (!hubGate) hubGate = GameObject::Find("Gate");
}

// Leaving or entering the fenced hub goes through its gate: first in line with it, then through.
std::optional<glm::vec3> DriveRoute::GateWaypoint(const glm::vec3& car, const glm::vec3& goalPoint) const {
    GameObject* gate = hubGate.Get();
    if (!gate) return std::nullopt;
    const glm::vec3 at = gate->transform.Position();
    const glm::vec3 out = gate->transform.Forward();
    const float carSide = glm::dot(car - at, out), goalSide = glm::dot(goalPoint - at, out);
    if ((carSide < 0.0f) == (goalSide < 0.0f)) return std::nullopt;  // same side of the fence
    const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), out);
    const float offCentre = std::abs(glm::dot(car - at, across));
    const float side = carSide < 0.0f ? -1.0f : 1.0f;
    if (offCentre > gateLineUp) return at + out * (side * gateApproach);
    return at - out * (side * gateApproach);
}

glm::vec3 DriveRoute::NextPoint(const glm::vec3& car, const glm::vec3& goalPoint) const {
    if (auto gateStep = GateWaypoint(car, goalPoint)) return *gateStep;
    if (NavSurface* surface = NavigationService::Get().Surface()) {
        NavPath path = surface->FindPath(car, goalPoint);
        for (const glm::vec3& corner : path.corners)
            if (Flat(corner, car) > waypointReach) return corner;
    }
    return goalPoint;
}

}  // namespace korvex
