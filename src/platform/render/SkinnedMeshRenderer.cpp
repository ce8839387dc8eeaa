/*
 * Draws a body as rigid parts, one draw item per part, and tests whether some part may be seen by
 * a camera. Submit and IsVisible skip parts by the same bone rules and place them with the same
 * matrix product, so a change to either in one method belongs in the other too.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace korvex {

void SkinnedMeshRenderer::Submit(Renderer& renderer) {
    DrawItem item;
    item.animationPhase = animationPhase;
    for (const SkinnedPart& part : parts) {
        if (part.bone < 0 || part.bone >= static_cast<int>(bones.size())) {
            ReportOnce("part bone " + std::to_string(part.bone) + " is outside its " +
                       std::to_string(bones.size()) + " bones; that part is not drawn");
            continue;
        }
        const GameObject* bone = bones[static_cast<size_t>(part.bone)].Get();
        if (!bone || !bone->ActiveInHierarchy()) continue;
        // A negative index is raised to 0 before the cast, which would otherwise turn it into a
        // huge slot number.
        const korvex::Material& material = SlotMaterial(static_cast<size_t>(std::max(part.materialIndex, 0)));
        item.mesh = part.mesh;
        item.model = bone->transform.LocalToWorld() * part.offset;
        item.kind = material.Kind();
        item.colors = ColorsFor(material);
        renderer.Submit(item);
    }
}

// Compares bounding spheres rather than triangles, so true means only that a part may be in view.
// Without cameras or parts the loops find nothing and the answer is false.
bool SkinnedMeshRenderer::IsVisible() const {
    if (!Enabled() || !gameObject().ActiveInHierarchy()) return false;
    const MeshLibrary& meshes = Graphics::Get().Meshes();
    for (const Camera* camera : Graphics::Get().Cameras()) {
        const CameraView view = camera->View();
        for (const SkinnedPart& part : parts) {
            if (part.bone < 0 || part.bone >= static_cast<int>(bones.size())) continue;
            const GameObject* bone = bones[static_cast<size_t>(part.bone)].Get();
            const MeshData* mesh = meshes.Get(part.mesh);
            if (!bone || !bone->ActiveInHierarchy() || !mesh) continue;
            const glm::mat4 model = bone->transform.LocalToWorld() * part.offset;
            // The longest basis column is the largest axis scale, so the sphere still covers a
            // part scaled unevenly along its axes: scales of 1, 2 and 3 turn a radius of 0.5 into
            // 1.5.
            const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                          glm::length(glm::vec3(model[2]))});
            const glm::vec3 center(model * glm::vec4(mesh->BoundsCenter(), 1.0f));
            if (view.MaySee(center, mesh->BoundingRadius() * scale)) return true;
        }
    }
    return false;
}

}  // namespace korvex
