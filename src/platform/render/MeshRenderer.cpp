/*
 * Turns a component into draw items: Submit fills in the mesh, world matrix and animation phase
 * once, then sends the same item for each sub-mesh with that slot's material kind and colours.
 * Without a mesh it submits nothing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/Renderer.h"

namespace korvex {

MeshRenderer::MeshRenderer(MeshId mesh, MaterialPtr material) : mesh(mesh) {
    if (material) SetSharedMaterial(std::move(material));
}

void MeshRenderer::Submit(Renderer& renderer) {
    if (mesh == kNoMesh) return;
    DrawItem item;
    item.mesh = mesh;
    item.model = transform().LocalToWorld();
    item.animationPhase = animationPhase;
    // An unknown mesh still goes to the renderer, which logs it once and skips it.
    const MeshData* data = renderer.Meshes().Get(mesh);
    // An unknown id counts as one sub-mesh, so the loop below still submits a single item for it.
    const size_t subMeshes = data ? data->subMeshes.size() : 1;
    if (subMeshes > static_cast<size_t>(MaterialCount()) && MaterialCount() > 0) {
        ReportOnce("mesh \"" + renderer.Meshes().NameOf(mesh) +
                   "\" has more sub-meshes than materials; the last " + "material draws the rest");
    }
    for (size_t slot = 0; slot < subMeshes; ++slot) {
        const korvex::Material& material = SlotMaterial(slot);
        item.subMesh = static_cast<uint16_t>(slot);
        item.kind = material.Kind();
        item.colors = ColorsFor(material);
        renderer.Submit(item);
    }
}

}  // namespace korvex
