#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/CameraView.h"

namespace korvex {

class Transform;

/// A camera placement that the main camera's `CameraBrain` can take: it looks along its own
/// rotation at a tracked point (the follow target plus an offset) from `cameraDistance` away.
/// Without a follow target it sits at its own transform. The live one is the enabled camera with
/// the highest priority (the newest enabled on a tie).
class VirtualCamera : public Component {
public:
    // Authored
    Ref<GameObject> follow;
    /// Metres from the tracked point, back along the view direction.
    float cameraDistance = 20.0f;
    /// World-space offset of the tracked point from the follow target, metres.
    glm::vec3 trackedObjectOffset{0.0f};
    int priority = 10;
    /// Metres either side of the tracked point that stay in view across the screen: where `lens`
    /// shows less at `cameraDistance` (a portrait window), the camera backs off to show that much.
    /// 0 leaves the distance alone. Needs a follow target.
    float minHalfWidth = 0.0f;

    /// Degrees of pitch that replace the rotation's own on a window taller than wide, where a low
    /// shot leaves half the view to the ground in front; the heading stays. None: the rotation holds.
    std::optional<float> tallPitch;

    /// The pose the camera should have now, seen through `lens` (only its aspect and field of view
    /// count).
    glm::vec3 DesiredPosition(const CameraView& lens = {}) const;
    glm::quat DesiredRotation(const CameraView& lens = {}) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The live camera, or nullptr when none is enabled.
    static VirtualCamera* Live();

private:
    uint64_t enabledOrder = 0;
};

/// Sits on the main camera and moves it to the live virtual camera each LateUpdate, framed for the
/// lens of the main camera's Camera, blending over `blendTime` when the live one changes.
class CameraBrain : public Component {
public:
    float blendTime = 0.6f;  // seconds of real time

    void LateUpdate() override;
    bool IsBlending() const { return blendLeft > 0.0f; }

private:
    Ref<VirtualCamera> current;
    glm::vec3 blendFromPosition{0.0f};
    glm::quat blendFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float blendLeft = 0.0f;
};

}  // namespace korvex
