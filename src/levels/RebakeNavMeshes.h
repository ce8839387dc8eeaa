#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class NavMeshSurface;
class ZombieController;

/// Navigation upkeep around the vehicle: `RebakeNavMeshNow` empties the section surfaces near the
/// vehicle, builds its own surface where the vehicle stands and sends those sections' zombies at
/// it; `ClearNavMesh` gives the sections their surfaces back and sends the zombies home. The scene
/// calls both (a charger's attack, the boss fight). Building is spread over frames; the zombies are
/// sent once the surface around the vehicle is whole.
class RebakeNavMeshes : public Component {
public:
    /// Name of the child of a surface's parent that holds its section's zombies.
    static constexpr const char* kCharacterContainer = "Character Container";

    // Authored
    /// Metres: section surfaces whose object is nearer than this to the vehicle are emptied.
    float distanceToPlayerToRebuild = 0.0f;
    /// Its own surface, on its own object (not baked with the level).
    NavMeshSurface* navMeshSurface = nullptr;

    // Run-time state
    /// The surfaces it emptied, each once.
    std::vector<Ref<NavMeshSurface>> navMeshSurfaces;
    /// The zombies of those sections, each once.
    std::vector<Ref<ZombieController>> zombiesInArea;

    /// Starts (or moves) the rebake to the vehicle. A second call before `ClearNavMesh` adds no
    /// surface or zombie twice and skips zombies that have died.
    void RebakeNavMeshNow();
    /// Ends the rebake; does nothing when its own surface holds no data.
    void ClearNavMesh();
    /// True while the rebake holds its surface (from RebakeNavMeshNow to ClearNavMesh).
    bool Active() const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void EmptySurfacesNearVehicle(const glm::vec3& vehicle);
    void AddZombiesOf(const NavMeshSurface& surface);
    Sequence SendZombiesWhenBuilt();

    SequenceHandle sendZombies;
};

}  // namespace korvex
