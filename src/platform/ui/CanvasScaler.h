#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Scales an interface authored at a reference resolution to any window, like a phone layout that
/// still reads on a desktop window: the scale is the geometric blend of the width ratio and the height
/// ratio, weighted by `matchWidthOrHeight`.
struct CanvasScaler {
    glm::vec2 referenceResolution{1080.0f, 1920.0f};  // reference pixels, portrait phone; each > 0
    float matchWidthOrHeight = 0.5f;                  // 0 follows the width, 1 the height, 0..1

    /// Screen pixels per reference pixel for a screen of `screenPixels`; always > 0.
    float ScaleFactor(const glm::vec2& screenPixels) const;
    /// The screen in reference pixels: what a full-screen element measures.
    glm::vec2 CanvasSize(const glm::vec2& screenPixels) const {
        return screenPixels / ScaleFactor(screenPixels);
    }
};

}  // namespace korvex
