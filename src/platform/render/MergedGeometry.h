#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace korvex {

struct InstanceData;

/// One corner of a triangle already placed in the world, with its instance's colours baked in: the
/// form in which many small meshes of one shader kind are drawn together in one call (36 bytes).
struct MergedVertex {
    glm::vec3 position;     // world, metres
    glm::vec3 normal;       // world, unit length
    uint32_t color;         // RGBA8: the part colour tinted by the instance's base colour
    uint32_t outlineColor;  // RGBA8, as InstanceData::outlineColor
    uint32_t fogColor;      // RGBA8, as InstanceData::fogColor
};
static_assert(sizeof(MergedVertex) == 36, "merged vertex layout is shared with the shaders");

/// A run of merged vertices drawn with one shader kind: one draw call.
struct MergedRun {
    ShaderKind kind = ShaderKind::Lit;
    uint32_t firstVertex = 0;  // into RenderFrame::mergedVertices
    uint32_t vertexCount = 0;
};

/// Appends the triangles of `range` of `mesh` as `instance` places, poses and paints them, the same
/// way the mesh shader would draw that instance.
void AppendMerged(const MeshData& mesh, const SubMesh& range, const InstanceData& instance,
                  std::vector<MergedVertex>& out);

}  // namespace korvex
