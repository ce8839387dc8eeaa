#pragma once
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace korvex {

/// Paints every renderer under its object with one material on demand.
class AutomaticallyChangeMaterials : public Component {
public:
    // Authored
    MaterialPtr desiredMaterial;

    /// Every slot of every renderer under the object, inactive ones included, becomes
    /// `desiredMaterial`; the number of slots stays. Without a material it does nothing.
    void ChangeMaterial();
};

}  // namespace korvex
