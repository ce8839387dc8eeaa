#include "platform/render/SkinnedMeshRenderer.h"

#include <string>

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
        const korvex::Material& material = SlotMaterial(static_cast<size_t>(std::max(part.materialIndex, 0)));
        item.mesh = part.mesh;
        item.model = bone->transform.LocalToWorld() * part.offset;
        item.kind = material.Kind();
        item.colors = ColorsFor(material);
        renderer.Submit(item);
    }
}

}  // namespace korvex
