/*
 * Picks one camera out of the enabled virtual ones and moves the main camera to the pose it asks
 * for. Cameras join a shared list when enabled and leave it when disabled. Each LateUpdate the
 * brain asks Live for the winner, works out its pose for the current lens, and writes that pose,
 * or a blend towards it, to its own transform.
 */
#include "platform/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace korvex {

namespace {
// The enabled virtual cameras; a handful per scene, so a list scan is plenty.
std::vector<Ref<VirtualCamera>>& EnabledCameras() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}
// Only ever grows, so on equal priority the larger stamp marks the camera enabled last; enabling a
// camera again renews its stamp.
uint64_t g_enableCounter = 0;
}  // namespace

glm::quat VirtualCamera::DesiredRotation(const CameraView& lens) const {
    const glm::quat own = transform().Rotation();
    if (!tallPitch || lens.Aspect() >= 1.0f) return own;
    const glm::vec3 forward = own * glm::vec3(0, 0, 1);
    // Heading is measured from +Z towards +X: a forward of (1, 0, 0) gives 90 degrees.
    const float heading = std::atan2(forward.x, forward.z);
    return Transform::Euler({*tallPitch, glm::degrees(heading), 0.0f});
}

glm::vec3 VirtualCamera::DesiredPosition(const CameraView& lens) const {
    GameObject* target = follow.Get();
    if (!target) return transform().Position();
    glm::vec3 tracked = target->transform.Position() + trackedObjectOffset;
    float distance = cameraDistance;
    if (minHalfWidth > 0.0f) {
        const float halfFov = glm::radians(std::clamp(lens.fieldOfView, 1.0f, 179.0f)) * 0.5f;
        const float halfWidthPerMetre = std::tan(halfFov) * lens.Aspect();
        // With a 60 degree field of view and aspect 0.5, each metre of distance shows tan(30°) *
        // 0.5 = 0.289 m to either side, so a minHalfWidth of 10 needs 34.6 m. The max means the
        // camera only ever backs off.
        if (halfWidthPerMetre > 0.0f) distance = std::max(distance, minHalfWidth / halfWidthPerMetre);
    }
    // Uses the adjusted rotation, not the transform's own, so the tracked point stays centred when
    // tallPitch applies.
    return tracked - DesiredRotation(lens) * glm::vec3(0, 0, 1) * distance;
}

void VirtualCamera::OnEnable() {
    enabledOrder = ++g_enableCounter;
    EnabledCameras().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : EnabledCameras()) {
        VirtualCamera* camera = ref.Get();
        if (!camera) continue;
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->enabledOrder > best->enabledOrder))
            best = camera;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    // A change in the middle of a blend starts a new one from the half-blended pose, so the
    // picture does not jump.
    if (live != current.Get()) {
        // The first camera is taken at once; later changes blend from where the camera is.
        blendLeft = current ? blendTime : 0.0f;
        blendFromPosition = transform().Position();
        blendFromRotation = transform().Rotation();
        current = live;
    }
    const Camera* lens = gameObject().GetComponent<Camera>();
    const CameraView view = lens ? lens->View() : CameraView{};
    glm::vec3 position = live->DesiredPosition(view);
    glm::quat rotation = live->DesiredRotation(view);
    if (blendLeft > 0.0f) {
        // Real time: a close-up opened over a paused game (a choice screen) still blends in.
        blendLeft = std::max(0.0f, blendLeft - Time::UnscaledDeltaTime());
        float t = blendTime > 0.0f ? 1.0f - blendLeft / blendTime : 1.0f;
        // With blendTime 0.6 and 0.45 s left, t is 0.25 and eases to 0.156. The target pose is
        // worked out anew each frame, so the blend ends on a moving target exactly.
        t = t * t * (3.0f - 2.0f * t);  // ease in and out
        position = glm::mix(blendFromPosition, position, t);
        rotation = glm::slerp(blendFromRotation, rotation, t);
    }
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace korvex
