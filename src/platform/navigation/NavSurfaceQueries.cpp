/*
 * Answers position and path questions against the built mesh. Each query turns the area mask into
 * a Detour filter, snaps its points to the nearest accepted polygon and works from there; without
 * data it returns an empty result before touching the query object. All calls share one
 * dtNavMeshQuery, and a path search writes to its node pool even though FindPath is const, so
 * searches on one surface must not run at the same time.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/Log.h"
#include "platform/navigation/NavSurface.h"

namespace korvex {

// Bit n of the mask admits area n, matching the flags set by MeshProcess: mask 5 admits areas 0
// and 2, and mask 0 admits nothing. Detour flags have 16 bits, so higher mask bits are dropped.
dtQueryFilter NavSurface::MakeFilter(uint32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

// The limit is the distance to the grid's box plus its diagonal, so no point of the box is lost.
// With a diagonal of 50 and a point 10 outside, a limit of 1000 becomes 60.
float NavSurface::ClampedExtent(const glm::vec3& point, float distance) const {
    // A huge search box would make Detour walk every tile slot it spans, on the mesh or not.
    const glm::vec3 outside = glm::max(glm::max(grid.origin - point, point - grid.extent), glm::vec3(0.0f));
    const float reach = glm::length(outside) + glm::length(grid.extent - grid.origin);
    return std::min(distance, reach);
}

std::optional<glm::vec3> NavSurface::SamplePosition(const glm::vec3& point, float maxDistance,
                                                    uint32_t areaMask) const {
    // The negated comparison also rejects a NaN distance.
    if (!hasData || !(maxDistance >= 0.0f)) return std::nullopt;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        Log::Write("Navigation: SamplePosition was given a point that is not a number; no sample");
        return std::nullopt;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    const float e = ClampedExtent(point, maxDistance);
    const float half[3] = {e, e, e};
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    // Detour reports success with a zero reference when the box holds no matching polygon, so both
    // are tested.
    if (dtStatusFailed(query->findNearestPoly(&point.x, half, &filter, &ref, &nearest.x)) || ref == 0)
        return std::nullopt;
    // The search box is a cube; the distance limit is a sphere.
    if (glm::distance(nearest, point) > maxDistance) return std::nullopt;
    return nearest;
}

NavPath NavSurface::FindPath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask) const {
    NavPath path;
    if (!hasData) return path;
    const dtQueryFilter filter = MakeFilter(areaMask);
    const float* half = &settings.queryHalfExtents.x;
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start{0.0f}, end{0.0f};
    query->findNearestPoly(&from.x, half, &filter, &startRef, &start.x);
    query->findNearestPoly(&to.x, half, &filter, &endRef, &end.x);
    if (startRef == 0 || endRef == 0) return path;

    // A path uses each search node at most once, so a buffer of maxSearchNodes polygons can hold
    // it.
    std::vector<dtPolyRef> polys(static_cast<size_t>(settings.maxSearchNodes));
    int polyCount = 0;
    const dtStatus status = query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(),
                                            &polyCount, static_cast<int>(polys.size()));
    if (dtStatusFailed(status) || polyCount == 0) return path;
    // When the goal cannot be reached, Detour returns the route to the polygon nearest to it. The
    // end point must then move onto that last polygon, or the corners would aim outside the route.
    const bool partial = polys[static_cast<size_t>(polyCount - 1)] != endRef;
    if (partial)
        query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], &end.x, &end.x, nullptr);

    // Room for the start, the end and a turn per polygon.
    std::vector<glm::vec3> corners(static_cast<size_t>(polyCount) + 2);
    int cornerCount = 0;
    query->findStraightPath(&start.x, &end.x, polys.data(), polyCount, &corners[0].x, nullptr, nullptr,
                            &cornerCount, static_cast<int>(corners.size()));
    corners.resize(static_cast<size_t>(cornerCount));
    path.corners = std::move(corners);
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

bool NavSurface::IsOnMesh(const glm::vec3& point, uint32_t areaMask) const {
    if (!hasData) return false;
    const dtQueryFilter filter = MakeFilter(areaMask);
    const float reach = settings.agentHeight * 0.5f;
    const float half[3] = {settings.cellSize, reach, settings.cellSize};
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    bool over = false;
    query->findNearestPoly(&point.x, half, &filter, &ref, &nearest.x, &over);
    // The box test uses polygon bounds, so a sloped polygon can match while its surface at the
    // point is too far away. With an agent height of 2, a point 0.9 above the mesh counts and one
    // 1.1 above does not.
    return ref != 0 && over && std::abs(nearest.y - point.y) <= reach;
}

}  // namespace korvex
