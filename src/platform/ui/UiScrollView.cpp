/*
 * Turns pointer drags and wheel notches into changes of the content's anchored y. Update runs Drag
 * before Wheel, so the wheel knows whether a drag is under way and stays idle during it. A press
 * records the y of both pointer and content, and the drag works from that pair.
 */
#include "platform/ui/UiScrollView.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

void UiScrollView::Update() {
    if (!content || !vertical) {
        dragging = false;
        return;
    }
    Drag();
    Wheel();
}

void UiScrollView::Drag() {
    const Input& input = Input::Get();
    if (input.PointerDown()) {
        const UiRect* view = gameObject().GetComponent<UiRect>();
        dragging = view && view->ContainsScreenPoint(input.PressPosition());
        pressPointerY = input.PressPosition().y;
        pressContentY = content->AnchoredPosition().y;
    }
    if (!dragging) return;
    if (!input.PointerHeld() && !input.PointerDown()) {
        dragging = false;
        return;
    }
    // Screen pixels to the content's reference pixels, so the content stays under the finger.
    const float scale = UiSystem::Get().ScaleFactorFor(content->gameObject());
    // Measured from the press, not from the last frame, so clamping in between does not add up:
    // 100 pixels up at scale 2 moves content that began at 30 to 80.
    const float moved = (input.PointerPosition().y - pressPointerY) / (scale > 0.0f ? scale : 1.0f);
    content->SetAnchoredPosition({content->AnchoredPosition().x, pressContentY + moved});
}

void UiScrollView::Wheel() {
    const float notches = Input::Get().WheelDelta().y;
    if (notches == 0.0f || dragging) return;
    // Content moves down to bring what lies above into view.
    content->SetAnchoredPosition({content->AnchoredPosition().x, content->AnchoredPosition().y - notches * wheelStep});
}

void UiScrollView::OnDisable() { dragging = false; }

void UiScrollView::RequiredReferences(ReferenceCheck& check) const { check.Require("content", content); }

}  // namespace korvex
