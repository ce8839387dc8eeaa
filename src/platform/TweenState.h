#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Easing.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace korvex {

class Transform;

/// What the tween writes to. Transform channels skip the getter and setter functions.
enum class TweenChannel : uint8_t {
    Custom,  // getter / setter functions
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    EulerAngles,  // degrees, interpolated component-wise (may turn past 360)
    LocalEulerAngles,
};

/// The layout of the value inside the vec4 slots.
enum class TweenValueKind : uint8_t { Float, Vec2, Vec3, Vec4, Quat };

/// How progress maps to a value.
enum class TweenMotion : uint8_t {
    Lerp,       // from -> to (slerp for rotations)
    Jump,       // from -> to with `jumpCount` arcs of `jumpPower` metres upward
    Waypoints,  // from + offsets through `waypoints` (punch, shake), each segment eased on its own
};

/// One tween: plain data in the manager's slots. Builders fill it; the manager runs it.
struct TweenState {
    enum class Phase : uint8_t { Free, Live, Dead };

    // Bookkeeping
    uint32_t generation = 1;
    Phase phase = Phase::Free;
    bool paused = false;
    bool delayDone = false;
    bool started = false;  // start values read (after the delay)
    bool speedBased = false;
    bool unscaled = false;

    // Timing
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // cycles in all; -1 infinite
    int64_t completedCycles = 0;
    float duration = 0.0f;  // seconds per cycle (units per second until start when speed-based)
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    double elapsed = 0.0;  // seconds into the current cycle

    // Value
    TweenChannel channel = TweenChannel::Custom;
    TweenValueKind kind = TweenValueKind::Float;
    TweenMotion motion = TweenMotion::Lerp;
    uint8_t axisMask = 0b111;     // position channels: which of x, y, z the tween owns
    bool endIsLookPoint = false;  // rotation: `to` is a world point to face, turned into a rotation at start
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec3 lookUp{0.0f, 1.0f, 0.0f};
    float jumpPower = 0.0f;
    int jumpCount = 1;
    std::vector<glm::vec3> waypoints;  // offsets from `from`; the last is zero
    std::vector<float> waypointEnds;   // cumulative fraction (0..1] at which each segment ends
    Transform* transform = nullptr;    // transform channels; guarded by `transformOwner`

    // Lifetime
    Ref<Object> transformOwner;  // set with `transform`
    Ref<Object> target;          // empty life block: no target
    uint64_t targetId = 0;

    // Functions
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
};

}  // namespace korvex
