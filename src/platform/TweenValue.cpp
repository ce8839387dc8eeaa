/*
 * Evaluates one tween: where it starts, its value at a given moment, and how that value reaches
 * its destination. Begin reads the channel's current value into `from` and settles `to`; At then
 * works from those two, the cycle and the progress without changing the state, and Write sends the
 * result to the same channel. Values travel as vec4, and `kind` and `channel` decide how the slots
 * are read. BuildPunch and BuildShake prepare waypoint offsets that At adds to `from`. At and
 * Distance depend on `from`, so they mean nothing until Begin has run.
 */
#include "platform/TweenValue.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/TweenState.h"

namespace korvex::TweenValue {

namespace {

// The slots hold x, y, z, w but the quaternion constructor takes w first, so the order changes
// here and changes back in FromQuat.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 FromQuat(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

// Keeps the axes a single-axis move does not own.
glm::vec3 Masked(uint8_t mask, const glm::vec3& current, const glm::vec3& value) {
    glm::vec3 result = current;
    // Bit 0 is x, bit 1 is y, bit 2 is z: a mask of 0b010 takes only y from `value`.
    for (int axis = 0; axis < 3; ++axis)
        if (mask & (1u << axis)) result[axis] = value[axis];
    return result;
}

glm::vec4 Read(const TweenState& tween) {
    const Transform* t = tween.transform;
    switch (tween.channel) {
        case TweenChannel::Custom:
            return tween.getter();
        case TweenChannel::Position:
            return glm::vec4(t->Position(), 0.0f);
        case TweenChannel::LocalPosition:
            return glm::vec4(t->LocalPosition(), 0.0f);
        case TweenChannel::LocalScale:
            return glm::vec4(t->LocalScale(), 0.0f);
        case TweenChannel::Rotation:
            return FromQuat(t->Rotation());
        case TweenChannel::LocalRotation:
            return FromQuat(t->LocalRotation());
        case TweenChannel::EulerAngles:
            return glm::vec4(t->EulerAngles(), 0.0f);
        case TweenChannel::LocalEulerAngles:
            return glm::vec4(t->LocalEulerAngles(), 0.0f);
    }
    return glm::vec4(0.0f);
}

// Rotation by `delta` repeated `times` times.
glm::quat Repeated(const glm::quat& delta, int64_t times) {
    const float angle = glm::angle(delta);
    // A rotation this small has no dependable axis, so it counts as no rotation instead of being
    // scaled up around an arbitrary one.
    if (times == 0 || angle < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Scales the angle in one step instead of multiplying quaternions in a loop: 90 degrees
    // repeated 3 times is 270 degrees about the same axis.
    return glm::angleAxis(angle * static_cast<float>(times), glm::axis(delta));
}

glm::vec3 WaypointOffset(const TweenState& tween, float progress) {
    const auto& ends = tween.waypointEnds;
    // Finds the segment holding `progress`, stopping at the last one. With ends 1/3 and 1,
    // progress 0.5 falls in segment 1, which begins at 1/3 and is 2/3 long, so `local` is 0.25.
    // Needs at least one entry in `waypointEnds`.
    size_t segment = 0;
    while (segment + 1 < ends.size() && progress > ends[segment]) ++segment;
    const float begin = segment == 0 ? 0.0f : ends[segment - 1];
    const float length = ends[segment] - begin;
    // A segment of no length counts as finished, which avoids dividing by zero.
    const float local = length > 0.0f ? (progress - begin) / length : 1.0f;
    // The first segment leaves from rest, a zero offset, which is not stored among the waypoints.
    const glm::vec3 previous = segment == 0 ? glm::vec3(0.0f) : tween.waypoints[segment - 1];
    return glm::mix(previous, tween.waypoints[segment], Easing::Evaluate(tween.ease, local));
}

// Segment i lasts in proportion to i + 1, so the swings slow down as they fade.
void FillWaypointEnds(TweenState& tween, int count) {
    // The sum 1 + 2 + ... + count. For 3 segments it is 6, and the ends become 1/6, 1/2 and 1.
    const float total = static_cast<float>(count) * static_cast<float>(count + 1) / 2.0f;
    tween.waypointEnds.resize(static_cast<size_t>(count));
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<float>(i + 1);
        tween.waypointEnds[static_cast<size_t>(i)] = sum / total;
    }
    // Pinned so that rounding in the sums cannot leave full progress short of the last segment's
    // end.
    tween.waypointEnds.back() = 1.0f;
}

int WaypointCount(float duration, int vibrato) {
    // At least 2, because the last waypoint is the return to rest and one more is needed to move
    // at all. A vibrato of 10 over 0.5 s gives 5; over 0.05 s the product truncates to 0 and
    // becomes 2.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

glm::vec3 ClampLength(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

}  // namespace

void Begin(TweenState& tween) {
    const glm::vec4 current = Read(tween);
    // Waypoints are offsets from the start value, so `to` plays no part in this motion.
    if (tween.motion == TweenMotion::Waypoints) {
        tween.from = current;
        return;
    }
    if (tween.endIsLookPoint) {
        // The direction can only be taken now, from where the transform stands at start. The
        // result replaces the point in `to`, so this conversion works for a single call only.
        const glm::vec3 direction = glm::vec3(tween.to) - tween.transform->Position();
        // Closer than about a millionth of a metre there is no direction to face, so the tween
        // ends at the rotation it already has.
        tween.to = glm::dot(direction, direction) < 1e-12f
                       ? current
                       : FromQuat(Transform::LookRotation(direction, tween.lookUp));
    }
    tween.from = current;
    // Axes the tween does not own get an end equal to their start. From (1, 2, 3) with only x
    // owned and an end of 5, `to` becomes (5, 2, 3), and Distance sees 4 rather than a length that
    // includes the other axes.
    if (tween.channel == TweenChannel::Position || tween.channel == TweenChannel::LocalPosition)
        tween.to = glm::vec4(Masked(tween.axisMask, glm::vec3(current), glm::vec3(tween.to)), 0.0f);
}

glm::vec4 At(const TweenState& tween, int64_t cycle, float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Odd cycles run backwards. Mirroring before the easing makes the way back retrace the same
    // curve in reverse.
    if (tween.loopType == LoopType::Yoyo && (cycle & 1)) progress = 1.0f - progress;
    // Only Incremental carries the result of earlier cycles forward; waypoint motions return
    // before using it and repeat around the same start.
    const int64_t shift = tween.loopType == LoopType::Incremental ? cycle : 0;

    if (tween.motion == TweenMotion::Waypoints)
        return glm::vec4(glm::vec3(tween.from) + WaypointOffset(tween, progress), 0.0f);

    const float eased = Easing::Evaluate(tween.ease, progress);
    if (tween.kind == TweenValueKind::Quat) {
        const glm::quat from = ToQuat(tween.from);
        const glm::quat to = ToQuat(tween.to);
        // The turn from start to end, repeated once per finished cycle and applied to both ends.
        // With a shift of 1, `offset * from` equals `to`, so each cycle starts where the one
        // before it ended.
        const glm::quat offset = Repeated(to * glm::inverse(from), shift);
        return FromQuat(glm::slerp(offset * from, offset * to, eased));
    }
    const glm::vec4 change = tween.to - tween.from;
    // From 0 to 10 in Incremental cycle 2 at eased 0.5, this is 10 * 2.5 = 25.
    glm::vec4 value = tween.from + change * (static_cast<float>(shift) + eased);
    if (tween.motion == TweenMotion::Jump) {
        // One parabola per jump, peaking at jumpPower; progress past 1 (overshooting eases) stays landed.
        const float arcs = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(tween.jumpCount);
        // `u` is the position within the current arc. With 2 jumps and eased 0.25, `arcs` and `u`
        // are 0.5 and 4u(1 - u) is 1, the full jumpPower; at eased 0.5 `u` drops to 0, the landing
        // between the jumps.
        const float u = arcs >= static_cast<float>(tween.jumpCount) ? 0.0f : arcs - std::floor(arcs);
        value.y += tween.jumpPower * 4.0f * u * (1.0f - u);
    }
    return value;
}

void Write(TweenState& tween, const glm::vec4& value) {
    Transform* t = tween.transform;
    const glm::vec3 v(value);
    switch (tween.channel) {
        case TweenChannel::Custom:
            tween.setter(value);
            return;
        case TweenChannel::Position:
            // With a partial mask the other axes are read again at each write, so movement they
            // received since the start is kept.
            t->SetPosition(tween.axisMask == 0b111 ? v : Masked(tween.axisMask, t->Position(), v));
            return;
        case TweenChannel::LocalPosition:
            t->SetLocalPosition(tween.axisMask == 0b111 ? v : Masked(tween.axisMask, t->LocalPosition(), v));
            return;
        case TweenChannel::LocalScale:
            t->SetLocalScale(v);
            return;
        case TweenChannel::Rotation:
            t->SetRotation(ToQuat(value));
            return;
        case TweenChannel::LocalRotation:
            t->SetLocalRotation(ToQuat(value));
            return;
        case TweenChannel::EulerAngles:
            t->SetEulerAngles(v);
            return;
        case TweenChannel::LocalEulerAngles:
            t->SetLocalEulerAngles(v);
            return;
    }
}

float Distance(const TweenState& tween) {
    const glm::vec4 change = tween.to - tween.from;
    switch (tween.kind) {
        case TweenValueKind::Float:
            return std::abs(change.x);
        case TweenValueKind::Vec2:
            return glm::length(glm::vec2(change));
        case TweenValueKind::Vec3:
            return glm::length(glm::vec3(change));
        case TweenValueKind::Vec4:
            return glm::length(change);
        case TweenValueKind::Quat: {
            // A quaternion and its negative are the same rotation, hence the absolute value; the
            // cap keeps rounding from pushing acos out of its domain. A dot of 0.7071 gives 90
            // degrees.
            const float dot = std::min(1.0f, std::abs(glm::dot(tween.from, tween.to)));
            return glm::degrees(2.0f * std::acos(dot));
        }
    }
    return 0.0f;
}

void BuildPunch(TweenState& tween, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = WaypointCount(duration, vibrato);
    float strength = glm::length(punch);
    // Strength falls by an equal step per waypoint. A punch of length 1 with 4 waypoints and
    // elasticity 1 visits 1, -0.75, 0.5 and 0 along its direction.
    const float decay = strength / static_cast<float>(count);
    tween.waypoints.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        glm::vec3& point = tween.waypoints[static_cast<size_t>(i)];
        if (i == count - 1) {
            point = glm::vec3(0.0f);
        } else if (i == 0) {
            point = punch;
        } else if (i % 2 == 1) {
            // Odd points lie on the far side of rest; elasticity 0 puts them exactly at rest, so
            // the value never swings past it.
            point = -ClampLength(punch, strength * elasticity);
        } else {
            point = ClampLength(punch, strength);
        }
        strength -= decay;
    }
    FillWaypointEnds(tween, count);
    tween.motion = TweenMotion::Waypoints;
}

void BuildShake(TweenState& tween, const glm::vec3& strength, float duration, int vibrato, float randomness) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    const int count = WaypointCount(duration, vibrato);
    tween.waypoints.resize(static_cast<size_t>(count));
    // A random first heading; later headings derive from the one before, so consecutive moves stay
    // roughly opposite.
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        if (i == count - 1) {
            tween.waypoints[static_cast<size_t>(i)] = glm::vec3(0.0f);
            break;
        }
        // Roughly reverse each time, swung sideways by up to `randomness`, and out of the plane too.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        const glm::quat tilt =
            glm::angleAxis(glm::radians(Random::Range(-randomness, randomness)), glm::vec3(0, 1, 0));
        const float a = glm::radians(angle);
        // A unit direction, multiplied below by `strength` per axis, so an axis with zero strength
        // stays still.
        const glm::vec3 direction = tilt * glm::vec3(std::cos(a), std::sin(a), 0.0f);
        // With 5 waypoints the factors are 1, 0.8, 0.6 and 0.4, and the fifth point is rest
        // itself.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        tween.waypoints[static_cast<size_t>(i)] = direction * strength * fade;
    }
    FillWaypointEnds(tween, count);
    tween.motion = TweenMotion::Waypoints;
}

}  // namespace korvex::TweenValue
