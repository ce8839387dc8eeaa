/*
 * Gives the renderer the material of the first theme whose cell name equals the current value; a
 * match without a material still ends the search.
 */
#include "levels/SwapMaterialsToTheme.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

void SwapMaterialsToTheme::SwapTheme() {
    if (!currentTheme) return;
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) return;
    for (const Theme& entry : themes) {
        if (!entry.theme || entry.theme->Name() != currentTheme->Value()) continue;
        if (entry.matForTheme) renderer->SetSharedMaterial(entry.matForTheme);
        return;
    }
}

}  // namespace korvex
