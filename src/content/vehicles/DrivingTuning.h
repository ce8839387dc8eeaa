#pragma once
#include <glm/glm.hpp>

// How the vehicle drives and feels under the stick. The drive speed itself (base and per speed level)
// is the vehicle controller's; these shape how quickly the vehicle gets there and turns.
namespace korvex::DrivingTuning {

/// Per second: the speed closes 6 % of its gap each physics step, so it reaches most of the target
/// in about a third of a second.
inline constexpr float kAccelerationSpeed = 3.0f;
/// Per second: the turning rate the driving controller ramps toward. At 0.02 s a step the facing
/// covers 12 % of the way to the stick direction each step once ramped up.
inline constexpr float kSmoothRotationSpeed = 6.0f;
/// Per second: ramp of the turning rate, full in about a quarter of a second (and after every reversal).
inline constexpr float kRotationAccelerationSpeed = 8.0f;

/// Degrees per second the front wheels turn toward the steering angle.
inline constexpr float kFrontWheelTurningRate = 300.0f;

// The body's shake while it grinds a zombie too strong for the saws.
inline constexpr float kShakeCycleSeconds = 0.25f;
inline constexpr glm::vec3 kShakeStrength{0.10f, 0.05f, 0.10f};  // metres per axis
inline constexpr int kShakeVibrato = 24;                         // moves per second
inline constexpr float kShakeRandomness = 90.0f;                 // degrees

}  // namespace korvex::DrivingTuning
