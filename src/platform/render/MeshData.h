#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace korvex {

/// One corner of one triangle. Meshes are flat-shaded: every triangle owns its three vertices, so
/// `normal` is the face normal.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Part colour, RGBA8 (see PackColor). Alpha is the tint weight: 1 takes the instance's base
    /// colour fully (rgb multiplied by it), 0 keeps the part's own colour (tyres, eyes).
    uint32_t color = 0xFFFFFFFFu;
    /// Walk-cycle sway: peak angle in radians about the mesh's X axis, signed (0 for rigid parts).
    float swingAngle = 0.0f;
    /// Height (mesh space, metres) of the hinge the part swings about.
    float swingPivotY = 0.0f;
};

/// A run of triangles drawn with one material slot of its renderer.
struct SubMesh {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

/// Triangle-list geometry in mesh space (metres), ready to upload as it is.
struct MeshData {
    std::vector<MeshVertex> vertices;
    /// At least one entry once built; entry i is drawn with material slot i.
    std::vector<SubMesh> subMeshes;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    uint32_t TriangleCount() const { return static_cast<uint32_t>(vertices.size() / 3); }
    glm::vec3 BoundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    /// Radius of the sphere around `BoundsCenter` that holds every vertex.
    float BoundingRadius() const { return glm::length(boundsMax - boundsMin) * 0.5f; }
};

}  // namespace korvex
