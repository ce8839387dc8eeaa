/*
 * Holds the two water colours in fields and moves them to and from materials. Start and
 * SetWaterType read them from a shared material, while the colour setters store one and repaint
 * both on the plane's own. Choosing a type therefore replaces colours set before it.
 */
#include "levels/SetWater.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

void SetWater::Start() {
    if (MeshRenderer* plane = waterPlane.Get(); plane && plane->SharedMaterial()) ReadColors(*plane->SharedMaterial());
    // A missing `waterOn` cell hides the water, just as a false one does.
    if (GameObject* shown = water.Get()) shown->SetActive(waterOn && waterOn->Value());
}

void SetWater::SetWaterColor(const glm::vec4& color) {
    waterColor = color;
    PaintPlane();
}

void SetWater::SetWaterDepthColor(const glm::vec4& color) {
    waterColorDepth = color;
    PaintPlane();
}

void SetWater::SetWaterType(int index) {
    if (index < 0 || index >= static_cast<int>(waterMaterials.size()) || !waterMaterials[static_cast<size_t>(index)]) {
        Log::Write("SetWater: water type " + std::to_string(index) + " is not one of the " +
                   std::to_string(waterMaterials.size()) + " water materials; ignored");
        return;
    }
    // The index and colours follow the choice even when the plane is gone, so the getters still
    // report it.
    waterIndex = index;
    const MaterialPtr& chosen = waterMaterials[static_cast<size_t>(index)];
    if (MeshRenderer* plane = waterPlane.Get()) plane->SetSharedMaterial(chosen);
    ReadColors(*chosen);
}

void SetWater::ReadColors(const Material& material) {
    waterColor = material.GetColor(MaterialProperty::WaterSurfaceColor);
    waterColorDepth = material.GetColor(MaterialProperty::WaterDepthColor);
}

void SetWater::PaintPlane() {
    MeshRenderer* plane = waterPlane.Get();
    if (!plane) return;
    Material& own = plane->Material();
    own.SetColor(MaterialProperty::WaterSurfaceColor, waterColor);
    own.SetColor(MaterialProperty::WaterDepthColor, waterColorDepth);
}

}  // namespace korvex
