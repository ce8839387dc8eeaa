#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/Component.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavTypes.h"

namespace korvex {

class NavSurface;

/// The ground the player's vehicle can drive on: the level's navigation geometry built once more,
/// for an agent as wide as the vehicle, so that routes keep off gaps only a zombie fits through.
/// Built when created; on the level's root. The crowd pointer leads along its routes.
class VehicleRoutes : public Component {
public:
    static VehicleRoutes* instance;

    // Authored
    /// Walkable ground and solid boxes of the level, world space.
    NavGeometry geometry;
    /// Voxels and agent; `agentRadius` is the vehicle's half-width with room to turn.
    NavBuildSettings settings;

    VehicleRoutes();
    ~VehicleRoutes() override;
    void Awake() override;
    void OnDestroy() override;

    /// Path corners from `from` to `to` over the drivable ground (partial toward an unreachable
    /// goal); not found without a surface or when either end lies off it.
    NavPath Route(const glm::vec3& from, const glm::vec3& to) const;
    /// The drivable point nearest `point` within `maxDistance` metres; nothing when there is none.
    std::optional<glm::vec3> NearestDrivable(const glm::vec3& point, float maxDistance) const;
    /// The surface, or nullptr when the geometry held no ground.
    const NavSurface* Surface() const { return surface.get(); }

private:
    std::unique_ptr<NavSurface> surface;
};

/// Where a pointer leading along `route` from `from` should aim: the first corner more than `reach`
/// metres away (height ignored), else the route's end; `fallback` when the route has no corners.
glm::vec3 FirstCornerBeyond(const NavPath& route, const glm::vec3& from, float reach, const glm::vec3& fallback);

}  // namespace korvex
