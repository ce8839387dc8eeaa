/*
 * Places the arena and adds its floor and pillars to the level's navigation geometry, then has the
 * affected area rebuilt. The move in OnEnable has to come before LayNavigation, which reads the
 * transform for everything it adds. Once laid is true, a later enabling does not add the same
 * shapes again.
 */
#include "levels/BossArena.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

void BossArena::OnEnable() {
    if (laid) return;
    if (GameObject* place = GameObject::Find("Boss Pos"))
        transform().SetPosition(place->transform.Position());
    else
        Log::Write("BossArena: the level has no \"Boss Pos\"; the arena stays where it was built");
    LayNavigation();
}

void BossArena::LayNavigation() {
    NavSurface* surface = NavigationService::Get().Surface();
    if (!surface) {
        Log::Write("BossArena: no navigation surface to lay the arena into; the boss walks the level's own");
        return;
    }
    NavGeometry& geometry = surface->Geometry();
    const glm::vec3 centre = transform().Position();
    const int sides = std::max(floorSides, 3);
    for (int i = 0; i < sides; ++i) {
        // With 24 sides each triangle spans 15 degrees, from a0 to a1, measured from the z axis
        // towards x.
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        geometry.AddTriangle(centre, centre + floorRadius * glm::vec3(std::sin(a1), 0.0f, std::cos(a1)),
                             centre + floorRadius * glm::vec3(std::sin(a0), 0.0f, std::cos(a0)));
    }
    // Each box is copied, so the authored ones stay in the arena's frame.
    for (NavBox pillar : pillars) {
        pillar.center = transform().TransformPoint(pillar.center);
        geometry.AddBox(pillar);
    }
    const glm::vec3 reach(floorRadius, 0.0f, floorRadius);
    laid = surface->RebuildArea(centre - reach, centre + reach);
}

}  // namespace korvex
