#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Tween.h"

namespace korvex {

class Transform;

/// How a rotation tween given in Euler degrees turns.
enum class RotateMode {
    Fast,           // the shortest way to the end orientation
    FastBeyond360,  // each angle from its current value to the given one, so (0, 720, 0) spins twice
};

// Transform shortcuts. Each targets the transform's object: destroying it ends the tween silently, and
// `Tweens::Kill(&transform.gameObject())` stops them all. Start values are read when the tween starts
// (after any delay). Durations in seconds (a speed with SetSpeedBased); positions in metres.

/// World position.
TweenHandle DoMove(Transform& transform, const glm::vec3& end, float duration);
TweenHandle DoLocalMove(Transform& transform, const glm::vec3& end, float duration);
/// One world axis; the other two stay free for other tweens or code.
TweenHandle DoMoveX(Transform& transform, float end, float duration);
TweenHandle DoMoveY(Transform& transform, float end, float duration);
TweenHandle DoMoveZ(Transform& transform, float end, float duration);
/// To the world position `end` in `jumpCount` (at least 1) arcs rising `jumpPower` metres above the
/// straight line; the easing drives the whole path.
TweenHandle DoJump(Transform& transform, const glm::vec3& end, float jumpPower, int jumpCount,
                   float duration);

/// World rotation to Euler degrees.
TweenHandle DoRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DoLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DoRotateQuaternion(Transform& transform, const glm::quat& end, float duration);
TweenHandle DoLocalRotateQuaternion(Transform& transform, const glm::quat& end, float duration);
/// Turns so that Forward faces the world point `target` (as seen from where the transform is at start).
TweenHandle DoLookAt(Transform& transform, const glm::vec3& target, float duration,
                     const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

/// Local scale.
TweenHandle DoScale(Transform& transform, const glm::vec3& end, float duration);
TweenHandle DoScale(Transform& transform, float end, float duration);

/// Adds `punch` to the local scale and swings back to rest: `vibrato` swings per second, `elasticity`
/// (0..1) how far each swing goes past rest. Ends exactly at the start scale.
TweenHandle DoPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
/// The same on the local position.
TweenHandle DoPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
/// Shakes the local position by up to `strength` metres per axis, fading out, `vibrato` moves per second,
/// each turning up to `randomness` degrees (0..180). Ends at the start position. Uses korvex::Random.
TweenHandle DoShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.0f);
TweenHandle DoShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f);

}  // namespace korvex
