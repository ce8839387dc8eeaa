/*
 * Places triangles in mesh space and gathers them in one flat list where each triangle owns three
 * vertices. Quad goes through Triangle, while Append transforms the vertices of a finished mesh
 * directly. BeginSubMesh cuts the list into runs by remembering where the current one starts, and
 * Build closes the last run before it hands the mesh over.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/PackedColor.h"

namespace korvex {

MeshPart MeshPart::At(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    const glm::vec3 r = glm::radians(eulerDegrees);
    const glm::quat rotation = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    MeshPart part;
    // The rightmost factor acts first, so scale follows the part's own axes and position is
    // neither turned nor scaled: unrotated, with scale 2 and position x = 5, a point at x = 1
    // lands at 7.
    part.transform = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
                     glm::scale(glm::mat4(1.0f), scale);
    return part;
}

MeshPart& MeshPart::Color(const glm::vec3& rgb, float tint) {
    color = glm::vec4(rgb, tint);
    return *this;
}

MeshPart& MeshPart::Swing(float angleRadians, float pivotY) {
    swingAngle = angleRadians;
    // Triangle and Append copy this height without applying `transform`, so moving a part does not
    // move its hinge.
    swingPivotY = pivotY;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                   const MeshPart& part) {
    glm::vec3 p[3] = {glm::vec3(part.transform * glm::vec4(a, 1.0f)),
                      glm::vec3(part.transform * glm::vec4(b, 1.0f)),
                      glm::vec3(part.transform * glm::vec4(c, 1.0f))};
    // A mirroring part turns the winding inside out; swap to keep normals outward.
    if (glm::determinant(glm::mat3(part.transform)) < 0.0f) std::swap(p[1], p[2]);
    const glm::vec3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float length = glm::length(cross);
    // Written as a negation so that NaN corners are dropped along with triangles of almost no
    // area.
    if (!(length > 1e-12f)) return *this;
    const glm::vec3 normal = cross / length;
    const uint32_t color = PackColor(part.color);
    for (const glm::vec3& position : p) {
        MeshVertex vertex;
        vertex.position = position;
        vertex.normal = normal;
        vertex.color = color;
        vertex.swingAngle = part.swingAngle;
        vertex.swingPivotY = part.swingPivotY;
        mesh.vertices.push_back(vertex);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                               const MeshPart& part) {
    Triangle(a, b, c, part);
    return Triangle(a, c, d, part);
}

MeshBuilder& MeshBuilder::Append(const MeshData& source, const MeshPart& part) {
    // The inverse transpose keeps normals perpendicular under uneven scale; it needs a non-zero
    // scale on each axis.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
    const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
    const size_t first = mesh.vertices.size();
    // The source's sub-meshes are not carried over; its triangles all join the current run.
    for (const MeshVertex& in : source.vertices) {
        MeshVertex out = in;
        out.position = glm::vec3(part.transform * glm::vec4(in.position, 1.0f));
        out.normal = glm::normalize(normalMatrix * in.normal);
        // Tint weights multiply too, so a source part with weight 0 keeps ignoring the instance
        // colour.
        out.color = PackColor(UnpackColor(in.color) * part.color);
        if (part.swingAngle != 0.0f) {
            out.swingAngle = part.swingAngle;
            out.swingPivotY = part.swingPivotY;
        }
        mesh.vertices.push_back(out);
    }
    // The normals already point outward here; only the corner order needs turning, from `first` on
    // so earlier triangles stay untouched.
    if (mirrored) {
        for (size_t i = first; i + 2 < mesh.vertices.size(); i += 3)
            std::swap(mesh.vertices[i + 1], mesh.vertices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::BeginSubMesh() {
    const auto end = static_cast<uint32_t>(mesh.vertices.size());
    // An empty run adds no entry, so repeated calls do not skip a material slot. Six vertices, a
    // call, then three more end as {0, 6} and {6, 3}.
    if (end > subMeshStart) {
        mesh.subMeshes.push_back({subMeshStart, end - subMeshStart});
        subMeshStart = end;
    }
    return *this;
}

MeshData MeshBuilder::Build() {
    BeginSubMesh();
    if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, 0});

    if (mesh.vertices.empty()) {
        mesh.boundsMin = mesh.boundsMax = glm::vec3(0.0f);
    } else {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
        for (const MeshVertex& vertex : mesh.vertices) {
            mesh.boundsMin = glm::min(mesh.boundsMin, vertex.position);
            mesh.boundsMax = glm::max(mesh.boundsMax, vertex.position);
        }
    }

    MeshData result = std::move(mesh);
    mesh = MeshData{};
    subMeshStart = 0;
    return result;
}

}  // namespace korvex
