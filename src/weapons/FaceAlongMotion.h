#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// Turns its object to face the way it moved since the last frame (a rocket along its arc).
class FaceAlongMotion : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec3 lastPosition{0.0f};
};

}  // namespace korvex
