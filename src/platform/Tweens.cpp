/*
 * Starts tweens over any getter and setter pair, and stops, rewinds or counts them by target. `To`
 * converts the typed value and functions to vec4 form in a TweenState and hands it to the engine's
 * TweenManager, which holds the tweens; nothing is stored here. The other functions forward to the
 * same manager, and those taking a target do nothing, or count zero, when it is null.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/TweenState.h"

namespace korvex::Tweens {

namespace {

template <class T>
constexpr TweenValueKind KindOf() {
    if constexpr (std::is_same_v<T, float>) return TweenValueKind::Float;
    if constexpr (std::is_same_v<T, glm::vec2>) return TweenValueKind::Vec2;
    if constexpr (std::is_same_v<T, glm::vec3>) return TweenValueKind::Vec3;
    if constexpr (std::is_same_v<T, glm::vec4>) return TweenValueKind::Vec4;
    // Quat is what remains once the four types above are ruled out, which holds for the types
    // TweenableValue admits.
    return TweenValueKind::Quat;
}

template <class T>
glm::vec4 Pack(const T& value) {
    if constexpr (std::is_same_v<T, float>) return glm::vec4(value, 0.0f, 0.0f, 0.0f);
    if constexpr (std::is_same_v<T, glm::vec2>) return glm::vec4(value, 0.0f, 0.0f);
    if constexpr (std::is_same_v<T, glm::vec3>) return glm::vec4(value, 0.0f);
    if constexpr (std::is_same_v<T, glm::vec4>) return value;
    // Stored as x, y, z, w, the order TweenValue expects when it rebuilds the quaternion. Unpack
    // has to mirror each layout here.
    if constexpr (std::is_same_v<T, glm::quat>) return glm::vec4(value.x, value.y, value.z, value.w);
}

template <class T>
T Unpack(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>) return v.x;
    if constexpr (std::is_same_v<T, glm::vec2>) return glm::vec2(v);
    if constexpr (std::is_same_v<T, glm::vec3>) return glm::vec3(v);
    if constexpr (std::is_same_v<T, glm::vec4>) return v;
    if constexpr (std::is_same_v<T, glm::quat>) return glm::quat(v.w, v.x, v.y, v.z);
}

TweenManager& Manager() { return Engine::Get().Tweens(); }

}  // namespace

template <TweenableValue T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T end, float duration, Object* target) {
    // Calling an empty std::function throws, and that would happen only later, when the tween
    // runs, so it is checked before anything is queued.
    if (!getter || !setter) {
        Log::Write("Tweens::To: a tween needs both a getter and a setter; none started");
        return {};
    }
    if (duration < 0.0f) {
        Log::Write("Tweens::To: negative duration " + std::to_string(duration) + " treated as 0");
        duration = 0.0f;
    }
    TweenState state;
    state.kind = KindOf<T>();
    state.channel = TweenChannel::Custom;
    // Only the end is stored; `from` stays unset because the start value is read when the tween
    // starts.
    state.to = Pack(end);
    state.duration = duration;
    // The wrappers own the caller's functions and hide T, so the code running the tween deals in
    // vec4 alone.
    state.getter = [get = std::move(getter)] { return Pack<T>(get()); };
    state.setter = [set = std::move(setter)](const glm::vec4& value) { set(Unpack<T>(value)); };
    state.target = Ref<Object>(target);
    return Manager().Add(std::move(state));
}

// The template body lives in this source file, so other files can link only the types instantiated
// here. A new tweenable type needs a line here as well as branches in KindOf, Pack and Unpack.
template TweenHandle To<float>(std::function<float()>, std::function<void(float)>, float, float, Object*);
template TweenHandle To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                   float, Object*);
template TweenHandle To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                   float, Object*);
template TweenHandle To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                   float, Object*);
template TweenHandle To<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>, glm::quat,
                                   float, Object*);

void Kill(Object* target, bool complete) {
    if (target) Manager().KillTarget(*target, complete);
}

// Completing is a kill that applies the end first, so the tweens are gone afterwards, not merely
// finished.
void Complete(Object* target) { Kill(target, true); }

void Rewind(Object* target) {
    if (target) Manager().RewindTarget(*target);
}

bool IsTweening(Object* target) { return Count(target) > 0; }

int Count(Object* target) { return target ? Manager().CountTarget(*target) : 0; }

void KillAll(bool complete) { Manager().KillEvery(complete); }

}  // namespace korvex::Tweens
