/*
 * Scales a button by a cosine wave over a wrapping phase, and puts the starting scale back when it
 * is disabled.
 */
#include "ui/ButtonPulse.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace korvex {

void ButtonPulse::Awake() { baseScale = transform().LocalScale().x; }

void ButtonPulse::Update() {
    phase = std::fmod(phase + Time::DeltaTime() * cyclesPerSecond * speed, 1.0f);
    // Runs from 1 at phase 0 up to 1 + amplitude at phase 0.5, which is 1.08 with the default
    // 0.08.
    const float swell = 1.0f + amplitude * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
    transform().SetLocalScale(glm::vec3(baseScale * swell));
}

void ButtonPulse::OnDisable() { transform().SetLocalScale(glm::vec3(baseScale)); }

}  // namespace korvex
