/*
 * Turns a component's authored shape and transform into a cut in the navigation surface and keeps
 * that cut up to date. `Refresh` computes the world shape on each call while carving is on and
 * compares it with `carved`, the shape last handed over, so small changes cost no new cut.
 * `obstacleId` is 0 while there is no cut, which makes `Uncarve` harmless to repeat.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

namespace {
// A turn that moves the box's far corner by less than the threshold is not worth a re-cut either.
bool Differs(const NavObstacle& a, const NavObstacle& b, float threshold) {
    if (a.shape != b.shape || glm::distance(a.center, b.center) > threshold) return true;
    if (a.shape == NavObstacle::Shape::Cylinder)
        return std::abs(a.radius - b.radius) > threshold || std::abs(a.height - b.height) > threshold;
    const float reach = glm::length(a.halfExtents);
    // The yaw change times the half diagonal approximates how far a corner travels: half extents
    // (2, 1, 2) have length 3, so a turn of 0.05 rad moves it 0.15 m, past a threshold of 0.1.
    return std::abs(a.yawRadians - b.yawRadians) * reach > threshold ||
           glm::distance(a.halfExtents, b.halfExtents) > threshold;
}
}  // namespace

NavObstacle NavMeshObstacle::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const glm::vec3 worldCenter = t.TransformPoint(center);
    if (shape == Shape::Cylinder) {
        const float h = height * scale.y;
        // The cylinder is given by its base: with height 2 and a vertical scale of 1.5, `h` is 3
        // and the point lies 1.5 below the centre.
        return NavObstacle::Cylinder(worldCenter - glm::vec3(0.0f, h * 0.5f, 0.0f),
                                     radius * std::max(scale.x, scale.z), h);
    }
    const glm::vec3 forward = t.Forward();
    // Yaw is 0 when facing +Z and a quarter turn when facing +X; pitch and roll are dropped.
    const float yaw = std::atan2(forward.x, forward.z);
    return NavObstacle::Box(worldCenter, size * scale * 0.5f, yaw);
}

void NavMeshObstacle::OnEnable() {
    registered = true;
    NavigationService::Get().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (!registered) return;
    registered = false;
    NavigationService::Get().RemoveObstacle(*this);
}

NavMeshObstacle::~NavMeshObstacle() {
    if (registered) NavigationService::Get().RemoveObstacle(*this);
}

void NavMeshObstacle::Refresh(NavSurface& surface) {
    if (!carve) {
        Uncarve(surface);
        return;
    }
    // Computed every frame, not only when the transform moved: authored sizes may change too.
    const NavObstacle world = WorldShape();
    if (obstacleId == 0) {
        obstacleId = surface.AddObstacle(world);
        carved = world;
    } else if (Differs(world, carved, moveThreshold)) {
        surface.MoveObstacle(obstacleId, world);
        carved = world;
    }
}

void NavMeshObstacle::Uncarve(NavSurface& surface) {
    if (obstacleId != 0) surface.RemoveObstacle(obstacleId);
    obstacleId = 0;
}

}  // namespace korvex
