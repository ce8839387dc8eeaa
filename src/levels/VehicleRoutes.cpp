/*
 * Builds one navigation surface from the level's geometry on waking and answers route and
 * nearest-ground queries from it. If building fails, `surface` stays null and the queries return
 * an empty path or no point.
 */
#include "levels/VehicleRoutes.h"

#include "platform/Log.h"
#include "platform/navigation/NavSurface.h"

namespace korvex {

VehicleRoutes* VehicleRoutes::instance = nullptr;

VehicleRoutes::VehicleRoutes() = default;
VehicleRoutes::~VehicleRoutes() = default;

void VehicleRoutes::Awake() {
    instance = this;
    auto built = std::make_unique<NavSurface>(settings);
    if (built->Build(geometry))
        surface = std::move(built);
    else
        Log::Write("VehicleRoutes: the level's geometry holds no ground; pointers lead in straight lines");
}

void VehicleRoutes::OnDestroy() {
    if (instance == this) instance = nullptr;
}

NavPath VehicleRoutes::Route(const glm::vec3& from, const glm::vec3& to) const {
    return surface ? surface->FindPath(from, to) : NavPath{};
}

std::optional<glm::vec3> VehicleRoutes::NearestDrivable(const glm::vec3& point, float maxDistance) const {
    if (!surface) return std::nullopt;
    return surface->SamplePosition(point, maxDistance);
}

glm::vec3 FirstCornerBeyond(const NavPath& route, const glm::vec3& from, float reach, const glm::vec3& fallback) {
    if (!route.Found() || route.corners.empty()) return fallback;
    // Distance is measured flat from `from` and must exceed `reach`: with a reach of 5, corners 0,
    // 3 and 9 m away give the last. When none is far enough, the route's end is used.
    for (const glm::vec3& corner : route.corners)
        if (glm::length(glm::vec2(corner.x - from.x, corner.z - from.z)) > reach) return corner;
    return route.corners.back();
}

}  // namespace korvex
