#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Material.h"

namespace korvex {

class GameObject;
class MeshRenderer;

/// The level's water: shown or hidden by `waterOn`, its material chosen from a list and its two
/// colours (surface "Color_8B0C7504", depth "Color_7CCE133F") changed live by the console.
class SetWater : public Component {
public:
    // Authored
    Ref<GameObject> water;
    std::vector<MaterialPtr> waterMaterials;
    Ref<MeshRenderer> waterPlane;

    // Cells
    BoolScriptableData* waterOn = nullptr;

    // Run-time state
    int waterIndex = 0;
    glm::vec4 waterColor{0.0f};
    glm::vec4 waterColorDepth{0.0f};

    /// Reads both colours from the plane's shared material and shows the water exactly when
    /// `waterOn` is true.
    void Start() override;

    glm::vec4 WaterColor() const { return waterColor; }
    glm::vec4 WaterDepthColor() const { return waterColorDepth; }
    int WaterType() const { return waterIndex; }
    /// Each write paints both colours into the plane's own material at once.
    void SetWaterColor(const glm::vec4& color);
    void SetWaterDepthColor(const glm::vec4& color);
    /// Makes `waterMaterials[index]` the plane's material and reads its colours back; an index
    /// outside the list is ignored with one log line.
    void SetWaterType(int index);

private:
    void ReadColors(const Material& material);
    void PaintPlane();
};

}  // namespace korvex
