#pragma once
#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

#include "platform/Tween.h"

namespace korvex {

class Object;

/// Values a generic tween can animate: numbers, 2- and 3-vectors, colours (vec4, lerped per channel)
/// and rotations (quat, slerped the short way).
template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

/// Starting and stopping tweens. The renderer and interface layers add their shortcuts on `To`, one line
/// each, with the owning object as target so that the tween dies with it and `Kill(target)` finds it:
///   TweenHandle DoColor(Material& m, const std::string& property, glm::vec4 end, float duration) {
///       return Tweens::To([&m, property] { return m.GetColor(property); },
///                         [&m, property](glm::vec4 c) { m.SetColor(property, c); }, end, duration, &m);
///   }
/// and likewise a fill amount (float, 0..1) and an anchored position (vec2).
namespace Tweens {

/// Tweens from the getter's value (read when the tween starts, after any delay) to `end` over
/// `duration` seconds, calling the setter every frame. Without a target nothing guards the captures:
/// give one whenever they point into an object. Null functions log one line and give an empty handle.
template <TweenableValue T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
               Object* target = nullptr);

/// Kills every tween of `target` (OnKill; with `complete` first the end value and OnComplete).
void Kill(Object* target, bool complete = false);
/// Completes every tween of `target`.
void Complete(Object* target);
/// Rewinds (and pauses) every tween of `target`.
void Rewind(Object* target);
/// True while `target` has an active tween.
bool IsTweening(Object* target);
/// Active tweens of `target`.
int Count(Object* target);
/// Kills every tween, with callbacks as `Kill` (the engine's reset drops them silently instead).
void KillAll(bool complete = false);

}  // namespace Tweens
}  // namespace korvex
