#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {

/// What the window does: world canvases sit where the main camera sees their anchor, and none shows
/// while it is behind the camera or there is no camera.
inline void ProjectWorldCanvasesThroughTheMainCamera() {
    UiSystem::Get().SetWorldToScreen([](const glm::vec3& world) -> std::optional<glm::vec2> {
        Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return std::nullopt;
        return glm::vec2(screen);
    });
}

}  // namespace korvex::test
