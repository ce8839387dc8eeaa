#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/navigation/NavObstacle.h"

namespace korvex {

class NavSurface;

/// Cuts its object's footprint out of the navigation surface while it is switched on, so agents
/// path around it. Only carving obstacles have an effect: agents steer around other agents, not
/// around uncarved obstacles.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Cylinder };

    // Authored tuning; checked every frame, the cut is redone when it changes past `moveThreshold`.
    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};  // local offset of the shape's centre
    glm::vec3 size{1.0f};    // Box: local size, times the object's scale
    float radius = 0.5f;     // Cylinder: times the larger horizontal scale
    float height = 2.0f;     // Cylinder: times the vertical scale
    bool carve = true;
    float moveThreshold = 0.1f;  // metres the object moves before its cut is redone

    /// The cut-out in world space (box yaw follows the object's heading).
    NavObstacle WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshObstacle() override;

    // Used by the navigation service.
    /// Cuts, moves or removes the cut to match the component's state; once a frame.
    void Refresh(NavSurface& surface);
    void Uncarve(NavSurface& surface);
    void ForgetSurface() { obstacleId = 0; }
    bool IsCarved() const { return obstacleId != 0; }

private:
    NavObstacleId obstacleId = 0;
    NavObstacle carved;  // the shape last cut
    bool registered = false;
};

}  // namespace korvex
