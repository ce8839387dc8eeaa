#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace korvex {

struct TweenState;

/// The value side of a tween: reading start values, evaluating a cycle, writing the channel.
namespace TweenValue {

/// Reads the start value (and turns a look point into a rotation). Called once, when the tween starts.
void Begin(TweenState& tween);
/// The value in cycle `cycle` (0 first) at linear progress `progress` (0..1) through that cycle;
/// applies easing, Yoyo mirroring and Incremental offsets.
glm::vec4 At(const TweenState& tween, int64_t cycle, float progress);
/// Writes a value to the tween's channel.
void Write(TweenState& tween, const glm::vec4& value);
/// Length of one cycle in value units (degrees for rotations), for speed-based tweens.
float Distance(const TweenState& tween);

/// Offsets of a punch: `vibrato` swings per second, decaying to rest; `elasticity` (0..1) is how far
/// the swings go back past the rest value.
void BuildPunch(TweenState& tween, const glm::vec3& punch, float duration, int vibrato, float elasticity);
/// Offsets of a decaying shake of up to `strength` per axis, `vibrato` moves per second, each turning
/// up to `randomness` degrees (0..180) away from a straight reversal. Draws from korvex::Random.
void BuildShake(TweenState& tween, const glm::vec3& strength, float duration, int vibrato, float randomness);

}  // namespace TweenValue
}  // namespace korvex
