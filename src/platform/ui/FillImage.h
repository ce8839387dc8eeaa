#pragma once
#include <algorithm>

#include "platform/Component.h"

namespace korvex {

/// An interface image drawn filled to a share of its rectangle (a bar or a gauge).
class FillImage : public Component {
public:
    /// 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

private:
    float fillAmount = 1.0f;
};

}  // namespace korvex
