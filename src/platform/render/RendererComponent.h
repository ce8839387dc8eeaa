#pragma once
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Material.h"

namespace korvex {

class OutlineEffect;
class Renderer;

/// What every drawn component shares: material slots (shared, or this renderer's own copies),
/// the walk-cycle phase, the outline, and its place in the Graphics registry while active.
/// Shared vs own: `SharedMaterial()` is the material as authored, possibly used by many renderers;
/// `Material()` gives this renderer its own copy the first time it is called (later calls return
/// that copy) so colour changes touch this renderer only. Setting a shared material drops the copy.
class RendererComponent : public Component {
public:
    /// Walk-cycle phase in cycles (wraps at 1); moves the mesh parts built with a swing.
    float animationPhase = 0.0f;
    /// Set on scenery that never moves, breaks or fades (see DrawItem::staticGeometry).
    bool staticGeometry = false;

    /// Slot 0 as authored, or nullptr.
    const MaterialPtr& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    /// Replaces every slot; the number of slots becomes materials.size().
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    /// This renderer's own copy of slot 0 (a default lit material when the slot is empty).
    korvex::Material& Material() { return MaterialAt(0); }
    /// Own copy of `slot`; a slot past the list logs once and gives slot 0.
    korvex::Material& MaterialAt(int slot);
    /// Own copies of every slot.
    const std::vector<MaterialPtr>& Materials();
    bool HasOwnMaterial(int slot) const;

    /// Adds this renderer's draws for the frame.
    virtual void Submit(Renderer& renderer) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The material drawing `slot` (the last slot past the end; a default one when there is none).
    const korvex::Material& SlotMaterial(size_t slot) const;
    /// The slot's instance colours with the outline effect's front colour applied.
    InstanceColors ColorsFor(const korvex::Material& material) const;
    /// One log line per renderer for a data mistake that is skipped every frame.
    void ReportOnce(const std::string& message);

private:
    friend class Graphics;
    friend class OutlineEffect;

    std::vector<MaterialPtr> materials;
    std::vector<bool> owned;  // parallel to materials: the slot holds this renderer's own copy
    Ref<OutlineEffect> outline;
    size_t registrySlot = static_cast<size_t>(-1);
    bool reported = false;
};

}  // namespace korvex
