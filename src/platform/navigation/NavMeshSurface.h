#pragma once
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/navigation/NavTypes.h"

namespace korvex {

/// One area of the level's navigation surface that can be emptied and built again on its own: a
/// level section, or a patch baked around a moving point. The area is the box `size` centred on
/// the object (x and z, axis-aligned, world metres) and owns the surface tiles it overlaps.
///
/// A tile leaves the mesh when an area over it is emptied and no other area over it still holds
/// data; a tile that lies under no area baked with the level (a road between sections) is never
/// taken out. Building puts the area's tiles back from the voxel layers the surface keeps, a few
/// tiles per frame (NavBuildSettings::maxTileRestoresPerUpdate): the level's geometry does not change
/// in play, so that gives the mesh a new bake would, without rasterising it again.
class NavMeshSurface : public Component {
public:
    // Authored
    glm::vec3 size{64.0f, 10.0f, 64.0f};  // metres; only x and z are used
    /// True when the level's own build covers it, so it holds data from the start; false for an
    /// area that is empty until it is built (a patch around the vehicle).
    bool bakedWithLevel = true;

    /// True from a build (even while its tiles are still being put back) until its data is removed.
    bool HasData() const { return hasData; }
    /// True when it holds data and every tile of it is in the mesh.
    bool IsBuilt() const;
    /// Empties the area now: its tiles leave the mesh unless another area holding data covers them.
    void RemoveData();
    /// Puts the area's tiles back (over the next frames); the area holds data from now.
    void BuildNavMesh();
    /// World corners of the area (y spans the size too).
    glm::vec3 Min() const;
    glm::vec3 Max() const;
    /// The surface tiles the area overlaps now; empty without a level surface.
    NavTileRange Tiles() const;
    /// Takes out of the mesh each of `tiles` that no area needs now (see the class comment).
    static void ReleaseUnwanted(const NavTileRange& tiles);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether tile (tx, tz) should be in the mesh, given every area's state.
    static bool TileWanted(int tx, int tz);

    bool hasData = false;
};

}  // namespace korvex
