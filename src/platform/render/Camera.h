#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/CameraView.h"

namespace korvex {

/// A camera at its object's world pose. The main camera (Graphics::MainCamera) is the one that
/// renders; tag its object "MainCamera" when a scene has several.
class Camera : public Component {
public:
    // Authored
    float fieldOfView = 60.0f;     // vertical, degrees, 1..179
    float nearClipPlane = 0.3f;    // metres
    float farClipPlane = 1000.0f;  // metres

    /// The main camera, or nullptr when no camera is enabled.
    static Camera* Main();

    /// Pose and lens now, with the current screen size.
    CameraView View() const;
    /// Pixels from the bottom-left corner, z the distance in metres in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// `screen` in pixels from the bottom-left, z the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    int PixelWidth() const;
    int PixelHeight() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvex
