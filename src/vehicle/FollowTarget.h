#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

/// Sits on a target's position each frame (the money attractor on the vehicle, for instance).
class FollowTarget : public Component {
public:
    // Authored
    Ref<GameObject> target;

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
