/*
 * Compares the screen's height with its width each frame and places the element anew when the
 * shape differs from the last one applied.
 */
#include "platform/ui/UiShapePlacement.h"

#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

void UiShapePlacement::OnEnable() { Update(); }

void UiShapePlacement::Update() {
    const bool tall = IsPortrait(UiSystem::Get().ScreenSize());
    if (appliedShape != static_cast<int>(tall)) Apply(tall);
}

void UiShapePlacement::Apply(bool tall) {
    UiRect* rect = gameObject().GetComponent<UiRect>();
    // Leaves appliedShape as it was, so Update tries again next frame.
    if (!rect) return;
    const Placement& placement = tall ? portrait : landscape;
    rect->Place(placement.anchor, placement.position, placement.size);
    appliedShape = static_cast<int>(tall);
}

}  // namespace korvex
