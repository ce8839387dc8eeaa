#include "levels/NearestCrowdPointer.h"

#include "levels/BackToHubPointer.h"
#include "levels/SectionCrowdCensus.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"

namespace korvex {

std::optional<glm::vec3> NearestCrowdPointer::Target() const {
    const SectionCrowdCensus* census = SectionCrowdCensus::instance;
    if (!census) return std::nullopt;
    const SectionCrowdCensus::SectionCrowd* crowd = census->NearestCrowd();
    if (!crowd) return std::nullopt;
    return crowd->nearest;
}

bool NearestCrowdPointer::AnyOnScreen(const Camera& camera, const std::vector<glm::vec3>& points) {
    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    for (const glm::vec3& point : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        if (screen.z > 0.0f && screen.x > 0.0f && screen.y > 0.0f && screen.x < width && screen.y < height)
            return true;
    }
    return false;
}

void NearestCrowdPointer::Update() {
    Camera* camera = Camera::Main();
    const SectionCrowdCensus* census = SectionCrowdCensus::instance;
    const std::optional<glm::vec3> target = Target();
    if (!camera || !census || !target || AnyOnScreen(*camera, census->awakeZombies)) {
        HidePointer();
        return;
    }
    const glm::vec2 screenSize(static_cast<float>(camera->PixelWidth()),
                               static_cast<float>(camera->PixelHeight()));
    const glm::vec2 screenPoint(BackToHubPointer::ProjectTarget(*camera, *target));
    BackToHubPointer::Aim(pointerRectTransform, arrow, screenPoint, screenSize);
    ShowPointer();
}

void NearestCrowdPointer::OnDisable() { HidePointer(); }

void NearestCrowdPointer::HidePointer() {
    if (!arrowEnabled) return;
    arrowEnabled = false;
    if (arrowImage) arrowImage->SetEnabled(false);
    if (crowdImage) crowdImage->SetEnabled(false);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(false);
}

void NearestCrowdPointer::ShowPointer() {
    if (arrowEnabled) return;
    arrowEnabled = true;
    if (arrowImage) arrowImage->SetEnabled(true);
    if (crowdImage) crowdImage->SetEnabled(true);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(true);
}

}  // namespace korvex
