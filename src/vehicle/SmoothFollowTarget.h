#pragma once
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

/// Eases toward a target's position (and, optionally, rotation) each frame; raises `eventOnDisable`
/// when it becomes inactive. A collected pickup floats before the camera with it.
class SmoothFollowTarget : public Component {
public:
    // Authored tuning
    Ref<GameObject> target;
    /// Per second: share of the remaining way covered per second (clamped to the whole way per frame).
    float smoothSpeed = 5.0f;
    bool followRotation = false;
    ActionList<> eventOnDisable;

    void RemoveTarget();

    void Update() override;
    void OnDisable() override;
};

}  // namespace korvex
