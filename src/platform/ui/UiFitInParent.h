#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// Shrinks its element (beside its UiRect) around the pivot, never grows it, until its rectangle lies
/// inside the parent's rectangle less the padding: a card laid out once that still fits a small or
/// oddly shaped window at any interface scale. Applied as the element is laid out, so it is right at
/// once after a resize. Children shrink with it.
class UiFitInParent : public Component {
public:
    // Authored: reference pixels of the parent kept clear along its edges (each >= 0)
    glm::vec2 paddingLow{0.0f};   // left and bottom (room for the ad banner, say)
    glm::vec2 paddingHigh{0.0f};  // right and top

    /// The scale (0..1] that fits a rectangle of local extent `min`..`max` around a pivot at `pivotAt`
    /// into `low`..`high` (all in the parent's units); 1 when it fits as it is.
    static float FitScale(const glm::vec2& pivotAt, const glm::vec2& min, const glm::vec2& max,
                          const glm::vec2& low, const glm::vec2& high);
};

}  // namespace korvex
