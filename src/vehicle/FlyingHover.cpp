/*
 * Sets the object's local height each frame from the animator's state, and leaves x and z as they
 * are.
 */
#include "vehicle/FlyingHover.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "vehicle/Animator.h"

namespace korvex {

void FlyingHover::Awake() {
    if (!animator) animator = gameObject().GetComponent<Animator>();
    // Read once, so the object must be at its resting height when it awakes.
    restingHeight = transform().LocalPosition().y;
}

bool FlyingHover::IsFlying() const { return animator && animator->IsActiveAndEnabled() && animator->GetBool("Flying"); }

void FlyingHover::Update() {
    glm::vec3 position = transform().LocalPosition();
    if (!IsFlying()) {
        // Each flight starts at the middle of the bob.
        phase = 0.0f;
        position.y = restingHeight;
    } else {
        phase = std::fmod(phase + Time::DeltaTime() * cyclesPerSecond, 1.0f);
        // The defaults float it 0.48 to 0.72 metres above rest, one bob taking 1 / 0.8 = 1.25
        // seconds.
        position.y = restingHeight + hoverHeight + amplitude * std::sin(2.0f * std::numbers::pi_v<float> * phase);
    }
    if (position != transform().LocalPosition()) transform().SetLocalPosition(position);
}

}  // namespace korvex
