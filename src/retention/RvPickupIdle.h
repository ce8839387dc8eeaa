#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class Animator;
class Transform;

/// The floating pickup's idle motion: its model bobs and spins while the pickup's animation state
/// machine is switched on. The vehicle switches it off when it takes the pickup; each new use of
/// the pooled pickup switches it on again.
class RvPickupIdle : public Component {
public:
    // Authored tuning
    float bobHeight = 0.35f;  // metres above and below the rest height
    float bobSpeed = 2.2f;    // radians per second of the bob cycle
    float spinSpeed = 90.0f;  // degrees per second about the vertical axis

    // Scene references
    Animator* anim = nullptr;
    Transform* model = nullptr;

    // Run-time state
    float phase = 0.0f;            // radians of the bob cycle
    glm::vec3 restPosition{0.0f};  // the model's local position at rest

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
