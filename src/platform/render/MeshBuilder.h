#pragma once
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace korvex {

/// How one primitive sits in the mesh being built: its pose, colour and sway.
struct MeshPart {
    glm::mat4 transform{1.0f};  // part space -> mesh space
    /// rgb is the part's colour; a is its tint weight (1: takes the instance colour, 0: keeps rgb).
    glm::vec4 color{1.0f};
    float swingAngle = 0.0f;   // radians of walk-cycle sway about the mesh X axis; 0 for rigid parts
    float swingPivotY = 0.0f;  // mesh-space height of the sway hinge, metres

    /// Placed at `position`, turned by Euler degrees (Z, then X, then Y), scaled.
    static MeshPart At(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                       const glm::vec3& scale = glm::vec3(1.0f));
    MeshPart& Color(const glm::vec3& rgb, float tint = 1.0f);
    MeshPart& Swing(float angleRadians, float pivotY);
};

/// Builds flat-shaded triangle meshes from primitives, each placed by a `MeshPart`, so a whole model
/// (body, head, limbs in their own colours) becomes one mesh and one instanced draw.
/// Primitives are centred on the part's origin; Y is their axis where they have one.
/// Winding: outward normal = cross(b - a, c - a).
class MeshBuilder {
public:
    MeshBuilder& Box(const glm::vec3& size, const MeshPart& part = {});
    /// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side),
    /// with `segments` facets per quarter round (1..8).
    MeshBuilder& RoundedBox(const glm::vec3& size, float radius, int segments = 2, const MeshPart& part = {});
    /// Axis Y, from -height/2 to +height/2; `sides` 3..64.
    MeshBuilder& Cylinder(float radius, float height, int sides = 12, const MeshPart& part = {});
    /// `segments` around (3..64), `rings` from pole to pole (2..32).
    MeshBuilder& Sphere(float radius, int segments = 12, int rings = 8, const MeshPart& part = {});
    /// Axis Y; `height` is the whole length tip to tip (at least 2 * radius); `capRings` per cap 1..16.
    MeshBuilder& Capsule(float radius, float height, int sides = 12, int capRings = 3,
                         const MeshPart& part = {});
    /// Base disc at -height/2, apex at +height/2.
    MeshBuilder& Cone(float radius, float height, int sides = 12, const MeshPart& part = {});
    /// In the XZ plane, facing +Y; size.x along X, size.y along Z.
    MeshBuilder& Plane(const glm::vec2& size, const MeshPart& part = {});
    /// A flat toothed disc in the XZ plane, `thickness` along Y, with a steel hub that keeps its own
    /// colour. `toothDepth` is the radial height of a tooth (clamped to radius / 2); `teeth` 3..64.
    MeshBuilder& SawBlade(float radius, float thickness, int teeth = 12, float toothDepth = 0.08f,
                          const MeshPart& part = {});
    /// A banknote: a thin flat box, size.x wide (X), size.y long (Z), `thickness` along Y.
    MeshBuilder& Bill(const glm::vec2& size, float thickness, const MeshPart& part = {});
    /// Copies a built mesh in, placed by `part`; its colours are multiplied by the part's colour.
    MeshBuilder& Append(const MeshData& mesh, const MeshPart& part = {});

    /// Ends the current run of triangles; what follows is drawn with the next material slot.
    MeshBuilder& BeginSubMesh();

    /// One triangle in part space; degenerate ones are dropped.
    MeshBuilder& Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const MeshPart& part);
    /// Two triangles (a, b, c) and (a, c, d).
    MeshBuilder& Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const MeshPart& part);

    uint32_t TriangleCount() const { return static_cast<uint32_t>(mesh.vertices.size() / 3); }
    /// Finishes the mesh (outline normals, bounds, sub-meshes) and leaves the builder empty.
    MeshData Build();

private:
    MeshData mesh;
    uint32_t subMeshStart = 0;
};

}  // namespace korvex
