/*
 * Turns one object into draw items, one per sub-mesh, after testing a cached world bounding sphere
 * against the view. The mesh is looked up by id on each Submit, so geometry replaced under the
 * same id is picked up, and its new revision makes the cached sphere stale.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Renderer.h"

namespace korvex {

MeshRenderer::MeshRenderer(MeshId mesh, MaterialPtr material) : mesh(mesh) {
    if (material) SetSharedMaterial(std::move(material));
}

const MeshRenderer::WorldBounds& MeshRenderer::BoundsOf(const MeshData& data, uint32_t revision) {
    const uint64_t version = transform().Version();
    // The cached mesh starts as kNoMesh, an id Submit never passes on, so the first call always
    // computes the sphere.
    if (bounds.transformVersion == version && bounds.mesh == mesh && bounds.meshRevision == revision) return bounds;
    const glm::mat4& model = transform().LocalToWorld();
    // The longest axis of the model matrix scales the radius, which keeps the mesh enclosed under
    // uneven scaling: scale (1, 3, 2) turns radius 0.5 into 1.5.
    const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                            glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                            glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
    bounds.center = glm::vec3(model * glm::vec4(data.BoundsCenter(), 1.0f));
    bounds.radius = data.BoundingRadius() * scale;
    bounds.transformVersion = version;
    bounds.mesh = mesh;
    bounds.meshRevision = revision;
    return bounds;
}

void MeshRenderer::Submit(Renderer& renderer) {
    if (mesh == kNoMesh) return;
    // An unknown mesh still goes to the renderer, which logs it once and skips it.
    const MeshData* data = renderer.Meshes().Get(mesh);
    const size_t subMeshes = data ? data->subMeshes.size() : 1;
    if (data) {
        const WorldBounds& world = BoundsOf(*data, renderer.Meshes().Revision(mesh));
        if (!renderer.MayBeVisible(world.center, world.radius)) {
            // Counted per sub-mesh, since each would have been submitted as its own item.
            renderer.CountCulled(static_cast<uint32_t>(subMeshes));
            return;
        }
    }
    DrawItem item;
    item.mesh = mesh;
    item.model = transform().LocalToWorld();
    item.animationPhase = animationPhase;
    item.staticGeometry = staticGeometry;
    if (subMeshes > static_cast<size_t>(MaterialCount()) && MaterialCount() > 0) {
        ReportOnce("mesh \"" + renderer.Meshes().NameOf(mesh) +
                   "\" has more sub-meshes than materials; the last " + "material draws the rest");
    }
    // Mesh, matrix and phase are the same for all slots, so the one item is reused and only its
    // sub-mesh and material values change.
    for (size_t slot = 0; slot < subMeshes; ++slot) {
        const korvex::Material& material = SlotMaterial(slot);
        item.subMesh = static_cast<uint16_t>(slot);
        item.kind = material.Kind();
        item.colors = ColorsFor(material);
        renderer.Submit(item);
    }
}

}  // namespace korvex
