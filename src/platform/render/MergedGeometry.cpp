#include "platform/render/MergedGeometry.h"

#include <cmath>

#include "platform/render/PackedColor.h"
#include "platform/render/RenderFrame.h"

namespace korvex {

namespace {

constexpr float kTwoPi = 6.28318531f;
// Axis scales this close (relative) count as one even scale.
constexpr float kEvenScale = 1e-4f;

// The walk-cycle sway of the mesh shader: a turn about the mesh X axis through the hinge height.
glm::vec3 SwingAboutX(const glm::vec3& v, float angle, float pivot, float w) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float y = v.y - pivot * w;
    return {v.x, pivot * w + y * c - v.z * s, y * s + v.z * c};
}

glm::mat3 Cofactor(const glm::mat3& m) {
    return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
}

}  // namespace

void AppendMerged(const MeshData& mesh, const SubMesh& range, const InstanceData& instance,
                  std::vector<MergedVertex>& out) {
    const glm::mat3 linear(instance.model);
    const glm::vec3 scale(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
    // Under an even scale the rotation alone turns normals, and they stay unit length.
    const bool even = std::abs(scale.x - scale.y) <= kEvenScale * scale.x &&
                      std::abs(scale.x - scale.z) <= kEvenScale * scale.x && scale.x > 0.0f;
    const glm::mat3 normalMatrix = even ? linear / scale.x : Cofactor(linear);
    const glm::vec3 base(UnpackColor(instance.baseColor));
    const float swing = std::sin(kTwoPi * instance.animationPhase);
    // Neighbouring corners mostly share a part colour: tint each colour once.
    uint32_t lastPart = 0;
    uint32_t lastTinted = 0;
    bool tintedAny = false;
    const uint32_t end = std::min<uint32_t>(range.firstVertex + range.vertexCount,
                                            static_cast<uint32_t>(mesh.vertices.size()));
    for (uint32_t i = range.firstVertex; i < end; ++i) {
        const MeshVertex& in = mesh.vertices[i];
        glm::vec3 position = in.position;
        glm::vec3 normal = in.normal;
        if (in.swingAngle != 0.0f) {
            const float angle = in.swingAngle * swing;
            position = SwingAboutX(position, angle, in.swingPivotY, 1.0f);
            normal = SwingAboutX(normal, angle, in.swingPivotY, 0.0f);
        }
        if (!tintedAny || in.color != lastPart) {
            const glm::vec4 part = UnpackColor(in.color);
            lastTinted =
                PackColor(glm::vec4(glm::mix(glm::vec3(part), glm::vec3(part) * base, part.a), 1.0f));
            lastPart = in.color;
            tintedAny = true;
        }
        MergedVertex vertex;
        vertex.position = glm::vec3(instance.model * glm::vec4(position, 1.0f));
        vertex.normal = even ? normalMatrix * normal : glm::normalize(normalMatrix * normal);
        vertex.color = lastTinted;
        vertex.outlineColor = instance.outlineColor;
        vertex.fogColor = instance.fogColor;
        out.push_back(vertex);
    }
}

}  // namespace korvex
