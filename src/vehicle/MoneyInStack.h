#pragma once
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace korvex {

class MeshRenderer;
class TrailRenderer;

/// A bill on the vehicle's cash stack: remembers its template's own material, so a full stack can
/// flash on a shared copy and every bill can go back to its own look, whichever template it came from.
class MoneyInStack : public Component {
public:
    // Authored (found on the object or below when left empty)
    MeshRenderer* meshRenderer = nullptr;
    TrailRenderer* trail = nullptr;

    // Run-time state
    MaterialPtr ownMaterial;  // the template's material, taken when the bill is first made

    void Awake() override;

    /// Paints the bill with `material` (shared with the other bills of the stack).
    void ShowMaterial(const MaterialPtr& material);
    /// Back to the template's own material, dropping any tween on the renderer.
    void ShowOwnMaterial();
    /// The material the bill is drawn with now, or nullptr without a renderer.
    const MaterialPtr& CurrentMaterial() const;
    /// Switches the flight trail on or off.
    void SetTrail(bool on);
};

}  // namespace korvex
