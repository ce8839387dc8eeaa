#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

class BoolScriptableData;
class FloatScriptableData;
class IntScriptableData;

/// The saw rack on the vehicle's front: shows the saw arrangement of the quantity level and scales
/// the rack. The scene wires listeners of the level and scale cells to `SetSawLevel` / `SetSawScale`.
class SawsController : public Component {
public:
    // Authored
    /// One saw arrangement per quantity level.
    std::vector<Ref<GameObject>> levels;

    // Cells
    IntScriptableData* sawsLevel = nullptr;
    /// Uniform scale of the rack: written when it starts, read by SetSawScale (the console writes it).
    FloatScriptableData* sawScale = nullptr;
    /// Held for the scene data; not read.
    BoolScriptableData* hittingToughZombie = nullptr;

    /// Hides every arrangement, then shows the one of the quantity level.
    void SetSawLevel();
    /// The rack's local scale becomes `sawScale` on all three axes.
    void SetSawScale();

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
