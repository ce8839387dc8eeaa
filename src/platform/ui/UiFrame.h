#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Where an interface element lies on screen: a local space in reference pixels whose origin is the
/// element's pivot, mapped to screen pixels (origin bottom-left, +y up) by an origin and two axes that
/// carry the canvas scale and every rotation and scale of the element and its ancestors.
struct UiFrame {
    glm::vec2 origin{0.0f};          // screen pixels of the local point (0, 0), the pivot
    glm::vec2 axisX{1.0f, 0.0f};     // screen pixels per local unit along local x
    glm::vec2 axisY{0.0f, 1.0f};     // screen pixels per local unit along local y
    glm::vec2 min{0.0f}, max{0.0f};  // the element's rectangle in local units

    /// The whole screen as a canvas: `scaleFactor` screen pixels per reference pixel, origin bottom-left.
    static UiFrame Screen(const glm::vec2& screenPixels, float scaleFactor);

    glm::vec2 Size() const { return max - min; }
    glm::vec2 ToScreen(const glm::vec2& local) const { return origin + axisX * local.x + axisY * local.y; }
    /// Inverse of ToScreen; a degenerate frame (zero scale) maps everything to its origin.
    glm::vec2 ToLocal(const glm::vec2& screen) const;
    /// True when the screen point lies in the rectangle (edges included).
    bool Contains(const glm::vec2& screen) const;
    /// Axis-aligned bounds of the rectangle on screen, in pixels.
    void ScreenBounds(glm::vec2& lowerLeft, glm::vec2& upperRight) const;
    /// Counter-clockwise turn of the local x axis on screen, radians.
    float Rotation() const;
    /// Screen pixels per local unit along each axis.
    glm::vec2 Scale() const { return {glm::length(axisX), glm::length(axisY)}; }
};

}  // namespace korvex
