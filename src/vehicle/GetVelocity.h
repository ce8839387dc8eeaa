#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Animator;

/// Feeds the animation parameter "Xvel" with the object's sideways speed (metres per second along
/// its own x axis), eased each frame.
class GetVelocity : public Component {
public:
    // Authored tuning
    Ref<Animator> anim;
    /// Per second: how fast "Xvel" follows the measured speed.
    float smoothSpeed = 1.0f;

    // Run-time state
    glm::vec3 previous{0.0f};

    void Start() override;
    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
