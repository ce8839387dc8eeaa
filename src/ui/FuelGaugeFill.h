#pragma once
#include "platform/Component.h"

namespace korvex {

class FillImage;

/// The HUD's fuel bar: shows the vehicle's tank level each frame.
class FuelGaugeFill : public Component {
public:
    FillImage* fill = nullptr;

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
