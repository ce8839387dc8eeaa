#include "app/StuckWatch.h"

#include <cmath>

#include "app/DriverRandom.h"
#include "platform/Time.h"

namespace korvex {

// Progress is measured from an anchor, not frame to frame: a car jittering against a wall moves a little
// every frame yet goes nowhere.
std::optional<glm::vec2> StuckWatch::Update(const glm::vec3& car, const glm::vec3& facing, bool parked) {
    const float dt = Time::DeltaTime();
    if (unstickLeft > 0.0f) {
        unstickLeft -= dt;
        Reset(car);
        if (unstickLeft > 0.0f) return unstickDirection;
        return std::nullopt;
    }
    if (parked || glm::length(glm::vec2(car.x - anchor.x, car.z - anchor.z)) > stuckRadius) {
        Reset(car);
        return std::nullopt;
    }
    stillFor += dt;
    if (stillFor <= stuckSeconds) return std::nullopt;
    Reset(car);
    unstickLeft = unstickSeconds;
    // Back the way it came, swung to one side so the car turns off whatever holds it.
    const float swing = DriverRandom::Range(-unstickSwingRadians, unstickSwingRadians);
    const glm::vec2 back = -glm::normalize(glm::vec2(facing.x, facing.z) + glm::vec2(1e-6f, 0.0f));
    unstickDirection = {back.x * std::cos(swing) - back.y * std::sin(swing),
                        back.x * std::sin(swing) + back.y * std::cos(swing)};
    return unstickDirection;
}

void StuckWatch::Reset(const glm::vec3& car) {
    anchor = car;
    stillFor = 0.0f;
}

}  // namespace korvex
