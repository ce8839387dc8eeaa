#pragma once

#include "platform/Component.h"

namespace korvex {

class UiRect;

/// Keeps a scroll view's content inside a vertical range: after each frame's updates (drags, wheel,
/// tweens) the content's anchored y is clamped to `minY`..`maxY`, so a drag past an end springs back
/// before the frame is drawn. The other coordinate is left alone. Switched off, it clamps nothing.
class MinMaxScrollView : public Component {
public:
    // Authored
    float minY = 0.0f;  // reference pixels; at most maxY
    float maxY = 0.0f;
    /// The scrolled content.
    UiRect* rectTransform = nullptr;

    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
