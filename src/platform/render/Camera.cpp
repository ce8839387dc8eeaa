/*
 * Combines the object's transform, the lens fields and the screen size into a CameraView, which
 * does the point conversions. Enabling and disabling register the camera with Graphics and remove
 * it again.
 */
#include "platform/render/Camera.h"

#include "platform/GameObject.h"
#include "platform/render/Graphics.h"

namespace korvex {

Camera* Camera::Main() { return Graphics::Get().MainCamera(); }

// Built anew on each call, so changes to pose, lens or window size show at once.
CameraView Camera::View() const {
    CameraView view;
    view.position = transform().Position();
    view.rotation = transform().Rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.screenSize = Graphics::Get().ScreenSize();
    return view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreen(world); }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return View().ScreenToWorld(glm::vec2(screen), screen.z);
}

int Camera::PixelWidth() const { return Graphics::Get().ScreenSize().x; }

int Camera::PixelHeight() const { return Graphics::Get().ScreenSize().y; }

void Camera::OnEnable() { Graphics::Get().AddCamera(this); }

void Camera::OnDisable() { Graphics::Get().RemoveCamera(this); }

}  // namespace korvex
