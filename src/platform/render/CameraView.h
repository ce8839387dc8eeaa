#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvex {

/// Where a camera is and what it sees: the projection maths behind the Camera component, usable
/// without any scene. World convention: +Y up, +Z forward, +X right; the view mirrors Z so that a
/// camera looking along +Z shows +X on the right of the screen.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // identity looks along +Z
    float fieldOfView = 60.0f;                   // vertical, degrees, 1..179
    float nearClip = 0.3f;                       // metres, > 0
    float farClip = 1000.0f;                     // metres, > nearClip
    glm::ivec2 screenSize{1280, 720};            // pixels, each at least 1

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    float Aspect() const;

    /// World to OpenGL eye space (looking down -Z), mirroring the world's Z.
    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    /// Pixel coordinates of a world point: x from the left, y from the bottom, z the distance in
    /// metres in front of the camera (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    /// The world point at `screen` (pixels, bottom-left origin) `distance` metres in front of the camera.
    glm::vec3 ScreenToWorld(const glm::vec2& screen, float distance) const;

    /// True when a sphere may be seen (cheap frustum test; errs toward true).
    bool MaySee(const glm::vec3& center, float radius) const;
};

/// The six frustum planes of a view, for culling many spheres against one camera.
struct Frustum {
    glm::vec4 planes[6];  // xyz inward normal, w offset: inside when dot(n, p) + w >= 0

    static Frustum Of(const glm::mat4& viewProjection);
    bool MayContain(const glm::vec3& center, float radius) const;
};

}  // namespace korvex
