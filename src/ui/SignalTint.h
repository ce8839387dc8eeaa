#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "ui/SignalPalette.h"

namespace korvex {

class UiGraphic;

/// Keeps a graphic in its signal's colour from SignalPalette, and recolours it at once when the
/// colour-vision setting changes. Listens while active and applies its colour as it becomes active.
class SignalTint : public Component {
public:
    // Scene references
    UiGraphic* graphic = nullptr;

    // Cells
    BoolScriptableData* colourVision = nullptr;

    // Authored
    Signal signal = Signal::Progress;

    /// Switches the meaning shown (a price becoming affordable, fuel running low) and recolours.
    void SetSignal(Signal value);

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Apply();
    void VisionChanged(const bool&) { Apply(); }
};

}  // namespace korvex
