#include "levels/BackToHubPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "retention/InterstitialManager.h"

namespace korvex {

void BackToHubPointer::Start() {
    if (!getTargetByName) return;
    if (GameObject* found = GameObject::Find(targetName))
        targetPosition = &found->transform;
    else
        Log::Write("BackToHubPointer: no object named '" + targetName + "' to point at");
}

glm::vec3 BackToHubPointer::ProjectTarget(const Camera& camera, const glm::vec3& target) {
    const Transform& view = camera.transform();
    const glm::vec3 forward = view.Forward();
    const float depth = glm::dot(forward, target - view.Position());
    glm::vec3 point = target;
    // Projected as it is, a point behind the camera lands mirrored on screen and the arrow would
    // point away from it.
    if (depth <= 0.0f) point -= kBehindCameraFactor * depth * forward;
    return camera.WorldToScreenPoint(point);
}

bool BackToHubPointer::IsOffScreen(const glm::vec2& p, const glm::vec2& size) {
    return p.x <= kScreenMargin || p.y <= kScreenMargin || p.x >= size.x - kScreenMargin ||
           p.y >= size.y - kScreenMargin;
}

glm::vec2 BackToHubPointer::PointerPosition(const glm::vec2& p, const glm::vec2& size, bool bannerUp, float scale,
                                            float topClearance) {
    const float margin = kScreenMargin;
    const float bottom = bannerUp ? kBannerMargin : kScreenMargin;
    const float top = std::max(kScreenMargin, topClearance * scale);
    // On a screen too small for the margins, the pointer keeps to the lower-left limit.
    const float x = std::clamp(p.x, margin, std::max(margin, size.x - margin));
    const float y = std::clamp(p.y, bottom, std::max(bottom, size.y - top));
    return {x, y};
}

float BackToHubPointer::ArrowAngle(const glm::vec2& p, const glm::vec2& size) {
    const glm::vec2 along = p - size * 0.5f;
    if (along.x == 0.0f && along.y == 0.0f) return 0.0f;
    float degrees = glm::degrees(std::atan2(along.y, along.x));
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

void BackToHubPointer::Update() {
    Camera* camera = Camera::Main();
    if (!camera || !targetPosition) {
        HidePointer();
        return;
    }
    const glm::vec2 screenSize(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    const glm::vec2 screenPoint(ProjectTarget(*camera, targetPosition->Position()));
    const bool inHub = inHubArea && inHubArea->Value();
    if (!IsOffScreen(screenPoint, screenSize) || (inHub && !doesntMatterIfInHub)) {
        HidePointer();
        return;
    }
    Aim(pointerRectTransform, arrow, screenPoint, screenSize, topClearance);
    ShowPointer();
}

void BackToHubPointer::Aim(UiRect* pointer, UiRect* arrow, const glm::vec2& screenPoint,
                           const glm::vec2& screenSize, float topClearance) {
    if (arrow) arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(screenPoint, screenSize)});
    if (!pointer) return;
    pointer->gameObject().SetActive(true);
    const bool bannerUp = InterstitialManager::instance && InterstitialManager::instance->bannerUp;
    pointer->SetScreenPosition(PointerPosition(screenPoint, screenSize, bannerUp,
                                               UiSystem::Get().ScaleFactorFor(pointer->gameObject()), topClearance));
    Transform& placed = pointer->transform();
    const glm::vec3 local = placed.LocalPosition();
    placed.SetLocalPosition({local.x, local.y, 0.0f});
}

void BackToHubPointer::OnDisable() { HidePointer(); }

void BackToHubPointer::HidePointer() {
    if (!arrowEnabled) return;
    arrowEnabled = false;
    if (arrowImage) arrowImage->SetEnabled(false);
    if (homeImage) homeImage->SetEnabled(false);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(false);
}

void BackToHubPointer::ShowPointer() {
    if (arrowEnabled) return;
    arrowEnabled = true;
    if (arrowImage) arrowImage->SetEnabled(true);
    if (homeImage) homeImage->SetEnabled(true);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(true);
}

void BackToHubPointer::RequiredReferences(ReferenceCheck& check) const {
    check.Require("targetPosition", targetPosition);
    check.Require("pointerRectTransform", pointerRectTransform);
    check.Require("arrow", arrow);
    check.Require("arrowImage", arrowImage);
    check.Require("homeImage", homeImage);
    check.Require("inHubArea", inHubArea);
}

}  // namespace korvex
