#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class SplineFollower;
class SplinePositioner;
class Transform;

/// A runner mode: a leader travels a spline path by itself, dragging left and right shifts it
/// sideways within limits, a target point trails it on the same path, and the visible character
/// eases toward the target while its art turns into the drag and snaps back when the drag stops.
/// Stands alone: it reads no shared cell or event.
class RunnerMovementController : public Component {
public:
    // Scene references
    Ref<SplineFollower> splineFollower;             // the leader
    Ref<SplinePositioner> playerSplinePositioner;   // the target point
    Transform* playerTransform = nullptr;           // the visible character
    Transform* playerArtTransform = nullptr;        // its art, turned by the drag

    // Authored tuning
    float splineFollowerOffsetLerpSpeed = 10.0f;  // metres per second of the leader's sideways move
    float furthestLeftOffset = -4.0f;             // metres
    float furthestRightOffset = 4.0f;             // metres
    float horizontalInputSensitivity = 0.02f;     // metres of offset per pixel of drag
    float playerTargetLerpSpeed = 8.0f;           // metres per second of the target's sideways move
    float playerTransformLerpSpeed = 10.0f;       // per second: the character's easing rate
    bool rotatePlayerTowardsDirection = true;
    float rotationDeltaXDeadZone = 2.0f;          // pixels per frame below which the art snaps back
    float rotationSpeed = 1.0f;                   // degrees per pixel of drag
    float rotationSnapBackSpeed = 180.0f;         // degrees per second
    float minRotationY = -30.0f;                  // degrees
    float maxRotationY = 30.0f;                   // degrees

    // Run-time state
    glm::vec3 initialMousePos{0.0f};  // pixels, where the drag went down
    glm::vec3 lastMousePos{0.0f};     // pixels, the previous frame's pointer
    bool mouseDown = false;
    /// The target and the character track the leader; false until SetPlayerToRun has run.
    bool readyToFollow = false;

    static constexpr float kReadyDelay = 0.1f;  // seconds from SetPlayerToRun to following
    static constexpr float kTargetFractionRate = 5.0f;  // per second: the target's catch-up along the path

    /// Puts the target at the leader's fraction with its rotation, then follows 0.1 s later.
    void SetPlayerToRun();
    /// `angle` in degrees read as 0..360, kept within `from`..`to` around 0 (e.g. -10 counts as 350).
    static float ClampAngle(float angle, float from, float to);

    void Update() override;

private:
    Sequence ResetReady();
    void SteerLeader(float deltaX);
    void PullLeaderBack();
    void MoveTarget();
    void MoveCharacter();
    void TurnArt(float deltaX);
};

}  // namespace korvex
