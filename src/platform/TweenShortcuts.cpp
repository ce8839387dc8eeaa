/*
 * Builds tweens that move, rotate or scale a Transform and hands them to the engine's
 * TweenManager. Each shortcut fills a TweenState through On, which sets the channel, value kind,
 * checked duration and owner, then adds its end value or motion data and passes the state to
 * Start. Nothing is written to the transform at this point: the first step comes with a later
 * Advance, so setters chained on the returned handle, such as a delay, still take effect.
 */
#include "platform/TweenShortcuts.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/TweenState.h"
#include "platform/TweenValue.h"

namespace korvex {

namespace {

// NaN also fails the comparison, so it is logged and becomes 0 like a negative value. A duration
// of 0 makes the tween finish on its first step after any delay.
float CheckedDuration(float duration, const char* shortcut) {
    if (duration >= 0.0f) return duration;
    Log::Write(std::string(shortcut) + ": negative duration " + std::to_string(duration) + " treated as 0");
    return 0.0f;
}

TweenState On(Transform& transform, TweenChannel channel, TweenValueKind kind, float duration,
              const char* shortcut) {
    TweenState state;
    state.channel = channel;
    state.kind = kind;
    state.duration = CheckedDuration(duration, shortcut);
    state.transform = &transform;
    // The transform is held as a plain pointer, so this reference to its object is what tells the
    // manager to end the tween before using it. It is kept apart from the target, which SetTarget
    // may replace while the transform still needs guarding.
    state.transformOwner = Ref<Object>(&transform.gameObject());
    state.target = state.transformOwner;
    return state;
}

// Stores x, y, z, w in that order, while the glm::quat constructor takes w first; code that
// unpacks it must reorder. The identity rotation becomes (0, 0, 0, 1).
glm::vec4 Pack(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

TweenHandle Start(TweenState&& state) { return Engine::Get().Tweens().Add(std::move(state)); }

TweenHandle MoveAxis(Transform& transform, int axis, float end, float duration, const char* shortcut) {
    TweenState state = On(transform, TweenChannel::Position, TweenValueKind::Vec3, duration, shortcut);
    // One bit per axis: x gives 1, y gives 2 and z gives 4. Only that component of the end value
    // is set, so the others must not be read as a destination.
    state.axisMask = static_cast<uint8_t>(1u << axis);
    state.to[axis] = end;
    return Start(std::move(state));
}

TweenHandle RotateEuler(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode,
                        bool local, const char* shortcut) {
    // Euler degrees are kept as plain numbers here, so an end of 720 about one axis remains two
    // full turns. As a quaternion it would be the same orientation as 0 and the turns would be
    // lost.
    if (mode == RotateMode::FastBeyond360) {
        TweenState state = On(transform, local ? TweenChannel::LocalEulerAngles : TweenChannel::EulerAngles,
                              TweenValueKind::Vec3, duration, shortcut);
        state.to = glm::vec4(euler, 0.0f);
        return Start(std::move(state));
    }
    TweenState state = On(transform, local ? TweenChannel::LocalRotation : TweenChannel::Rotation,
                          TweenValueKind::Quat, duration, shortcut);
    // The end becomes an orientation, so angles that differ by whole turns, such as 90 and 450,
    // give the same end.
    state.to = Pack(Transform::Euler(euler));
    return Start(std::move(state));
}

}  // namespace

TweenHandle DoMove(Transform& transform, const glm::vec3& end, float duration) {
    TweenState state = On(transform, TweenChannel::Position, TweenValueKind::Vec3, duration, "DoMove");
    state.to = glm::vec4(end, 0.0f);
    return Start(std::move(state));
}

TweenHandle DoLocalMove(Transform& transform, const glm::vec3& end, float duration) {
    TweenState state =
        On(transform, TweenChannel::LocalPosition, TweenValueKind::Vec3, duration, "DoLocalMove");
    state.to = glm::vec4(end, 0.0f);
    return Start(std::move(state));
}

TweenHandle DoMoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration, "DoMoveX");
}
TweenHandle DoMoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration, "DoMoveY");
}
TweenHandle DoMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration, "DoMoveZ");
}

TweenHandle DoJump(Transform& transform, const glm::vec3& end, float jumpPower, int jumpCount,
                   float duration) {
    // Zero and negative counts are raised to 1 and logged, so the stored jump count is at least 1.
    if (jumpCount < 1) {
        Log::Write("DoJump: " + std::to_string(jumpCount) + " jumps asked for; making one");
        jumpCount = 1;
    }
    TweenState state = On(transform, TweenChannel::Position, TweenValueKind::Vec3, duration, "DoJump");
    state.motion = TweenMotion::Jump;
    state.to = glm::vec4(end, 0.0f);
    state.jumpPower = jumpPower;
    state.jumpCount = jumpCount;
    return Start(std::move(state));
}

TweenHandle DoRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return RotateEuler(transform, eulerDegrees, duration, mode, false, "DoRotate");
}

TweenHandle DoLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                          RotateMode mode) {
    return RotateEuler(transform, eulerDegrees, duration, mode, true, "DoLocalRotate");
}

TweenHandle DoRotateQuaternion(Transform& transform, const glm::quat& end, float duration) {
    TweenState state =
        On(transform, TweenChannel::Rotation, TweenValueKind::Quat, duration, "DoRotateQuaternion");
    // Callers may pass a quaternion of another length; the stored end has unit length, as a
    // rotation needs.
    state.to = Pack(glm::normalize(end));
    return Start(std::move(state));
}

TweenHandle DoLocalRotateQuaternion(Transform& transform, const glm::quat& end, float duration) {
    TweenState state =
        On(transform, TweenChannel::LocalRotation, TweenValueKind::Quat, duration, "DoLocalRotateQuaternion");
    state.to = Pack(glm::normalize(end));
    return Start(std::move(state));
}

TweenHandle DoLookAt(Transform& transform, const glm::vec3& target, float duration, const glm::vec3& up) {
    TweenState state = On(transform, TweenChannel::Rotation, TweenValueKind::Quat, duration, "DoLookAt");
    // With this flag the end value holds a point in space, not a packed quaternion, even though
    // the value kind is Quat. Code that reads it must check the flag first.
    state.endIsLookPoint = true;
    state.to = glm::vec4(target, 0.0f);
    state.lookUp = up;
    return Start(std::move(state));
}

TweenHandle DoScale(Transform& transform, const glm::vec3& end, float duration) {
    TweenState state = On(transform, TweenChannel::LocalScale, TweenValueKind::Vec3, duration, "DoScale");
    state.to = glm::vec4(end, 0.0f);
    return Start(std::move(state));
}

TweenHandle DoScale(Transform& transform, float end, float duration) {
    return DoScale(transform, glm::vec3(end), duration);
}

TweenHandle DoPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
    TweenState state =
        On(transform, TweenChannel::LocalScale, TweenValueKind::Vec3, duration, "DoPunchScale");
    // Uses the duration stored in the state, which On has already checked, not the raw argument: a
    // duration of -1 reaches BuildPunch as 0.
    TweenValue::BuildPunch(state, punch, state.duration, vibrato, elasticity);
    return Start(std::move(state));
}

TweenHandle DoPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    TweenState state =
        On(transform, TweenChannel::LocalPosition, TweenValueKind::Vec3, duration, "DoPunchPosition");
    // Takes the checked duration, as in DoPunchScale. The channel is the local position, so the
    // punch is relative to the parent.
    TweenValue::BuildPunch(state, punch, state.duration, vibrato, elasticity);
    return Start(std::move(state));
}

TweenHandle DoShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                            float randomness) {
    TweenState state =
        On(transform, TweenChannel::LocalPosition, TweenValueKind::Vec3, duration, "DoShakePosition");
    // The strength is given per axis, so a 0 component asks for no shake along that axis. The
    // duration is again the checked one.
    TweenValue::BuildShake(state, strength, state.duration, vibrato, randomness);
    return Start(std::move(state));
}

TweenHandle DoShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness) {
    // Spreads one strength over the three axes: 0.5 becomes (0.5, 0.5, 0.5).
    return DoShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness);
}

}  // namespace korvex
