#include "platform/render/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace korvex {

namespace {
// The enabled virtual cameras; a handful per scene, so a list scan is plenty.
std::vector<Ref<VirtualCamera>>& EnabledCameras() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}
uint64_t g_enableCounter = 0;
}  // namespace

glm::quat VirtualCamera::DesiredRotation() const { return transform().Rotation(); }

glm::vec3 VirtualCamera::DesiredPosition() const {
    GameObject* target = follow.Get();
    if (!target) return transform().Position();
    glm::vec3 tracked = target->transform.Position() + trackedObjectOffset;
    return tracked - DesiredRotation() * glm::vec3(0, 0, 1) * cameraDistance;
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
    if (live != current.Get()) {
        // The first camera is taken at once; later changes blend from where the camera is.
        blendLeft = current ? blendTime : 0.0f;
        blendFromPosition = transform().Position();
        blendFromRotation = transform().Rotation();
        current = live;
    }
    glm::vec3 position = live->DesiredPosition();
    glm::quat rotation = live->DesiredRotation();
    if (blendLeft > 0.0f) {
        // Real time: a close-up opened over a paused game (a choice screen) still blends in.
        blendLeft = std::max(0.0f, blendLeft - Time::UnscaledDeltaTime());
        float t = blendTime > 0.0f ? 1.0f - blendLeft / blendTime : 1.0f;
        t = t * t * (3.0f - 2.0f * t);  // ease in and out
        position = glm::mix(blendFromPosition, position, t);
        rotation = glm::slerp(blendFromRotation, rotation, t);
    }
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace korvex
