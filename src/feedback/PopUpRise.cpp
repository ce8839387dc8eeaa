/*
 * Lifts and shrinks the body at each activation, from a pose saved once in Awake, and keeps it
 * turned like the main camera.
 */
#include "feedback/PopUpRise.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/render/Camera.h"

namespace korvex {

// The pose must be read before the first tween moves the body, because each later activation
// restores it.
void PopUpRise::Awake() {
    if (GameObject* part = body.Get()) {
        restPosition = part->transform.LocalPosition();
        restScale = part->transform.LocalScale();
    }
}

void PopUpRise::OnEnable() {
    GameObject* part = body.Get();
    if (!part) return;
    // A pooled pop-up starts over from its authored pose.
    Tweens::Kill(part);
    part->transform.SetLocalPosition(restPosition);
    part->transform.SetLocalScale(restScale);
    DoLocalMove(part->transform, restPosition + glm::vec3(0.0f, riseHeight, 0.0f), riseSeconds)
        .SetEase(Ease::OutCubic);
    // The delay makes both tweens end together: a 1 s rise with a 0.3 s shrink waits 0.7 s. A
    // shrink longer than the rise starts at once.
    DoScale(part->transform, 0.0f, shrinkSeconds).SetDelay(std::max(0.0f, riseSeconds - shrinkSeconds));
}

void PopUpRise::OnDisable() {
    if (GameObject* part = body.Get()) Tweens::Kill(part);
}

void PopUpRise::LateUpdate() {
    GameObject* part = body.Get();
    const Camera* camera = Camera::Main();
    if (part && camera) part->transform.SetRotation(camera->transform().Rotation());
}

void PopUpRise::RequiredReferences(ReferenceCheck& check) const {
    check.Require("body", body);
}

}  // namespace korvex
