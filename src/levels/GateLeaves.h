#pragma once
#include "platform/Component.h"

namespace korvex {

class Animator;
class Transform;

/// Poses a gate's two leaves from its animation state machine: they swing toward -z while
/// "OpenInwards" is set, toward +z while "OpenOutwards" is set, and shut otherwise.
class GateLeaves : public Component {
public:
    // Authored tuning
    float openAngle = 90.0f;     // degrees from shut
    float swingSpeed = 240.0f;   // degrees per second

    // Scene references
    Animator* anim = nullptr;
    Transform* leftLeaf = nullptr;   // hinged at its -x end
    Transform* rightLeaf = nullptr;  // hinged at its +x end

    // Run-time state
    float currentAngle = 0.0f;  // degrees; positive opens toward -z

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
