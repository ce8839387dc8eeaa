/*
 * Hands the authored geometry, settings and agent limit to the navigation service.
 */
#include "levels/NavMeshBakeOnAwake.h"

namespace korvex {

void NavMeshBakeOnAwake::Awake() { NavigationService::Get().BuildSurface(geometry, settings, maxAgents); }

}  // namespace korvex
