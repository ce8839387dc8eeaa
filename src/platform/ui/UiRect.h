#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/UiFrame.h"

namespace korvex {

/// Common anchor set-ups: the anchors and the pivot on one point of the parent, or stretched along it.
enum class UiAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,        // fills the parent; the size is added to the parent's size
    TopStretch,     // the parent's full width along its top edge; pivot at the top
    BottomStretch,  // the parent's full width along its bottom edge; pivot at the bottom
};

/// The rectangle of an interface element, laid out in its parent's rectangle (the nearest ancestor
/// with a UiRect, else the canvas). Units are reference pixels of the canvas; +y is up.
///
/// Anchors (0..1 of the parent, per axis) pick the part of the parent the element hangs on: equal
/// anchors hang it on a point, different anchors stretch it along a span. The element's size is that
/// span plus `SizeDelta` (so with equal anchors `SizeDelta` is the size). `AnchoredPosition` is the
/// offset of the pivot (0..1 of the element) from the anchor point it would have without an offset.
/// The object's transform adds its local scale (x, y) and its local rotation about z (counter-clockwise
/// on screen) around the pivot, inherited by children; the transform's local position is not used.
class UiRect : public Component {
public:
    const glm::vec2& AnchorMin() const { return anchorMin; }
    const glm::vec2& AnchorMax() const { return anchorMax; }
    void SetAnchorMin(const glm::vec2& value) { anchorMin = value; }
    void SetAnchorMax(const glm::vec2& value) { anchorMax = value; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) { anchorMin = min, anchorMax = max; }
    const glm::vec2& Pivot() const { return pivot; }
    void SetPivot(const glm::vec2& value) { pivot = value; }
    /// Reference pixels; what position tweens move.
    const glm::vec2& AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& value) { anchoredPosition = value; }
    /// Reference pixels added to the anchored span (the size itself when the anchors are equal).
    const glm::vec2& SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const glm::vec2& value) { sizeDelta = value; }

    /// Sets anchors and pivot from a preset, then the anchored position and the size delta.
    void Place(UiAnchor anchor, const glm::vec2& position, const glm::vec2& size);

    /// The size in reference pixels given the parent's size.
    glm::vec2 SizeIn(const glm::vec2& parentSize) const {
        return (anchorMax - anchorMin) * parentSize + sizeDelta;
    }

    // Where it is now, at the interface system's screen size (laid out on demand, not cached).
    UiFrame Frame() const;
    /// Screen pixels (origin bottom-left) of the pivot.
    glm::vec2 ScreenPosition() const;
    /// Moves the anchored position so that the pivot lands on `screenPixels`.
    void SetScreenPosition(const glm::vec2& screenPixels);
    bool ContainsScreenPoint(const glm::vec2& screenPixels) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace korvex
