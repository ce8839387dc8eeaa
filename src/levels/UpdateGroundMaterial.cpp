/*
 * Keeps one pair of ground colours for all the renderers that Awake finds by tag; objects tagged
 * later are not reached. Start depends on that list, as it reads the colours from its first entry.
 * The colour setters store and repaint, while SetGroundType swaps the material and takes over its
 * colours, replacing any set before.
 */
#include "levels/UpdateGroundMaterial.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

void UpdateGroundMaterial::Awake() {
    groundMeshes.clear();
    for (GameObject* ground : GameObject::FindGameObjectsWithTag(kGroundTag))
        if (auto* renderer = ground->GetComponent<MeshRenderer>()) groundMeshes.emplace_back(renderer);
}

void UpdateGroundMaterial::Start() {
    // The first renderer speaks for the whole ground, even if others wear a different material.
    MeshRenderer* first = groundMeshes.empty() ? nullptr : groundMeshes.front().Get();
    if (!first || !first->SharedMaterial()) {
        Log::Write("UpdateGroundMaterial: no renderer on an object tagged \"" + std::string(kGroundTag) +
                   "\"; the ground is left as built");
        return;
    }
    ReadColors(*first->SharedMaterial());
}

void UpdateGroundMaterial::SetGroundColor(const glm::vec4& color) {
    groundColor = color;
    PaintGround();
}

void UpdateGroundMaterial::SetGroundFogColor(const glm::vec4& color) {
    groundFogColor = color;
    PaintGround();
}

void UpdateGroundMaterial::SetGroundType(int index) {
    if (index < 0 || index >= static_cast<int>(groundMaterials.size()) ||
        !groundMaterials[static_cast<size_t>(index)]) {
        Log::Write("UpdateGroundMaterial: ground type " + std::to_string(index) + " is not one of the " +
                   std::to_string(groundMaterials.size()) + " ground materials; ignored");
        return;
    }
    groundIndex = index;
    const MaterialPtr& chosen = groundMaterials[static_cast<size_t>(index)];
    for (const Ref<MeshRenderer>& ground : groundMeshes) {
        if (MeshRenderer* renderer = ground.Get()) {
            renderer->SetSharedMaterial(chosen);
            // Read only once a live renderer has taken the material; with none left, the colours
            // keep their old values although `groundIndex` has changed.
            ReadColors(*chosen);
        }
    }
}

void UpdateGroundMaterial::ReadColors(const Material& material) {
    groundColor = material.GetColor(MaterialProperty::BaseColor);
    groundFogColor = material.GetColor(MaterialProperty::VerticalFogColor);
}

// Changing one colour also writes the other from its field, so renderers that began with different
// colours end up with the same pair.
void UpdateGroundMaterial::PaintGround() {
    for (const Ref<MeshRenderer>& ground : groundMeshes) {
        if (MeshRenderer* renderer = ground.Get()) {
            renderer->Material().SetColor(MaterialProperty::BaseColor, groundColor);
            renderer->Material().SetColor(MaterialProperty::VerticalFogColor, groundFogColor);
        }
    }
}

}  // namespace korvex
