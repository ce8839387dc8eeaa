#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

struct RenderEnvironment;

/// Switches the outline effect with the `outlinesEnabled` cell (the creative console's switch): at
/// start, and again whenever the scene reports the cell changed.
class CheckEnableOutlines : public Component {
public:
    // Cells
    BoolScriptableData* outlinesEnabled = nullptr;
    // Scene references
    RenderEnvironment* outliner = nullptr;  // the renderer's settings that hold the outline switch

    void Start() override;
    /// Outlines on exactly when the cell is true.
    void Check();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
