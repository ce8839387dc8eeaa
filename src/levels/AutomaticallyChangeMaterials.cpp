/*
 * Replaces the whole material list of each renderer found with a list of equal length, filled with
 * one shared material, so the slot count stays right.
 */
#include "levels/AutomaticallyChangeMaterials.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

void AutomaticallyChangeMaterials::ChangeMaterial() {
    if (!desiredMaterial) return;
    for (RendererComponent* renderer : gameObject().GetComponentsInChildren<RendererComponent>(true))
        renderer->SetSharedMaterials(std::vector<MaterialPtr>(static_cast<size_t>(renderer->MaterialCount()),
                                                              desiredMaterial));
}

}  // namespace korvex
