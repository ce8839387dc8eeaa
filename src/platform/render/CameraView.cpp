/*
 * Turns a camera's pose, lens and pixel size into matrices, maps points between world and screen,
 * and tests spheres against the visible volume. View and Projection multiply into one matrix, from
 * which WorldToScreen and the frustum planes are derived, while ScreenToWorld works straight from
 * field of view and aspect. Nothing is cached, so a changed field takes effect on the next call.
 */
#include "platform/render/CameraView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace korvex {

float CameraView::Aspect() const {
    return static_cast<float>(std::max(screenSize.x, 1)) / static_cast<float>(std::max(screenSize.y, 1));
}

glm::mat4 CameraView::View() const {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The mirror applies after the inverse: for an unrotated camera at the origin, a point at z =
    // 5 lands at z = -5 in eye space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 CameraView::Projection() const {
    const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    const float nearPlane = std::max(nearClip, 1e-4f);
    // Keeps far strictly beyond near, since equal planes would make the projection divide by zero.
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspective(fov, Aspect(), nearPlane, farPlane);
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - position, Forward());
    // A point level with the camera has w near 0 and cannot be divided through.
    if (std::abs(clip.w) < 1e-8f) return glm::vec3(0.0f, 0.0f, depth);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 size(screenSize);
    return glm::vec3((ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth);
}

glm::vec3 CameraView::ScreenToWorld(const glm::vec2& screen, float distance) const {
    const glm::vec2 ndc = screen / glm::vec2(screenSize) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    // With a 60 degree view at distance 10, the top edge is tan(30°) * 10, about 5.77 m, above the
    // centre.
    const glm::vec3 local(ndc.x * tanHalf * Aspect() * distance, ndc.y * tanHalf * distance, distance);
    return position + rotation * local;
}

bool CameraView::MaySee(const glm::vec3& center, float radius) const {
    return Frustum::Of(ViewProjection()).MayContain(center, radius);
}

Frustum Frustum::Of(const glm::mat4& m) {
    // Gribb-Hartmann: planes are sums and differences of the matrix rows.
    const glm::mat4 t = glm::transpose(m);
    Frustum frustum;
    frustum.planes[0] = t[3] + t[0];
    frustum.planes[1] = t[3] - t[0];
    frustum.planes[2] = t[3] + t[1];
    frustum.planes[3] = t[3] - t[1];
    frustum.planes[4] = t[3] + t[2];
    frustum.planes[5] = t[3] - t[2];
    // Unit normals turn the plane test into a distance that can be compared with a radius.
    for (glm::vec4& plane : frustum.planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) plane /= length;
    }
    return frustum;
}

bool Frustum::MayContain(const glm::vec3& center, float radius) const {
    for (const glm::vec4& plane : planes) {
        // One plane with the whole sphere behind it settles the answer.
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace korvex
