#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class IntScriptableData;
class MeshRenderer;

/// Gives the vehicle body the material of its speed level (the vehicle controller's
/// `matsForSpeedChange`) when it starts, and lets the creative console repaint it.
class UpdateMaterialBasedOnSpeed : public Component {
public:
    // Cells
    IntScriptableData* carSpeedLevel = nullptr;

    // Run-time state
    /// The body's renderer, found on this object when created.
    Ref<MeshRenderer> renderer;
    glm::vec4 carColor{1.0f};

    /// The body's current colour (white without a renderer).
    glm::vec4 VehicleColor() const;
    /// Stores the colour in `carColor` and paints the body with it (this body only).
    void SetVehicleColor(const glm::vec4& color);
    void UpdateCarColorUA();
    /// Paints the body with the material of the current speed level.
    void SetSpeedMaterial();

    void Awake() override;
    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
