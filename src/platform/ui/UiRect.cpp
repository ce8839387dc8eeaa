/*
 * Holds the placement side of an interface element and leaves frame computation to UiSystem. Place
 * writes the anchor fields, Frame asks the system for the resulting frame, and position queries
 * and hit tests go through that frame. Enabling and disabling the component adds it to and removes
 * it from the system.
 */
#include "platform/ui/UiRect.h"

#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

namespace {

// Anchors and pivot are fractions from 0 to 1, with (0, 0) at the bottom left and (1, 1) at the
// top right.
struct AnchorPreset {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
};

AnchorPreset PresetOf(UiAnchor anchor) {
    switch (anchor) {
        case UiAnchor::TopLeft:
            return {{0, 1}, {0, 1}, {0, 1}};
        case UiAnchor::Top:
            return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        case UiAnchor::TopRight:
            return {{1, 1}, {1, 1}, {1, 1}};
        case UiAnchor::Left:
            return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
        case UiAnchor::Center:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        case UiAnchor::Right:
            return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        case UiAnchor::BottomLeft:
            return {{0, 0}, {0, 0}, {0, 0}};
        case UiAnchor::Bottom:
            return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        case UiAnchor::BottomRight:
            return {{1, 0}, {1, 0}, {1, 0}};
        case UiAnchor::Stretch:
            // Differing anchors span the parent: both axes here, and just x in the two presets
            // below.
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
        case UiAnchor::TopStretch:
            return {{0, 1}, {1, 1}, {0.5f, 1}};
        case UiAnchor::BottomStretch:
            return {{0, 0}, {1, 0}, {0.5f, 0}};
    }
    // Reached when the value matches no enumerator; it falls back to the centre.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

// Overwrites all five placement fields, so earlier adjustments to the anchors or pivot are lost.
void UiRect::Place(UiAnchor anchor, const glm::vec2& position, const glm::vec2& size) {
    const AnchorPreset preset = PresetOf(anchor);
    anchorMin = preset.anchorMin;
    anchorMax = preset.anchorMax;
    pivot = preset.pivot;
    anchoredPosition = position;
    sizeDelta = size;
}

UiFrame UiRect::Frame() const { return UiSystem::Get().FrameOf(gameObject()); }

glm::vec2 UiRect::ScreenPosition() const { return Frame().origin; }

void UiRect::SetScreenPosition(const glm::vec2& screenPixels) {
    // The anchored position moves the pivot along the parent's axes, so solve in the parent's space.
    const UiFrame parent = UiSystem::Get().ParentFrameOf(gameObject());
    // Subtracting two converted points cancels the parent's origin and leaves a pure move. If the
    // parent has scale 2 and no rotation, a target 100 pixels to the right adds 50 to the anchored
    // x.
    const glm::vec2 offset = parent.ToLocal(screenPixels) - parent.ToLocal(Frame().origin);
    anchoredPosition += offset;
}

bool UiRect::ContainsScreenPoint(const glm::vec2& screenPixels) const {
    return Frame().Contains(screenPixels);
}

void UiRect::OnEnable() { UiSystem::Get().Register(this); }

void UiRect::OnDisable() { UiSystem::Get().Unregister(this); }

}  // namespace korvex
