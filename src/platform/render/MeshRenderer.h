#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/MeshLibrary.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

/// Draws one mesh of the Graphics mesh library at its object's world transform; sub-mesh i uses
/// material slot i (the last slot when there are fewer).
class MeshRenderer : public RendererComponent {
public:
    MeshId mesh = kNoMesh;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshId mesh, MaterialPtr material = nullptr);

    void Submit(Renderer& renderer) override;

private:
    /// The world bounding sphere of the mesh, worked out again only when the transform, the mesh or
    /// its geometry changed, so an object out of view costs a version check and a sphere test.
    struct WorldBounds {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        uint64_t transformVersion = 0;
        MeshId mesh = kNoMesh;
        uint32_t meshRevision = 0;
    };
    const WorldBounds& BoundsOf(const MeshData& data, uint32_t revision);

    WorldBounds bounds;
};

}  // namespace korvex
