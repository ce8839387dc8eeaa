#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/Component.h"
#include "platform/spline/SplinePath.h"

namespace korvex {

/// Places its object on a spline path at a position fraction and a sideways/vertical offset, facing
/// along the path. Shared by the follower (which moves by itself) and the positioner (set from code).
class SplinePositioner : public Component {
public:
    std::shared_ptr<const SplinePath> path;
    /// Metres: x to the right of the direction of travel, y up.
    glm::vec2 offset{0.0f};

    /// 0..1 along the path.
    double GetPercent() const { return percent; }
    void SetPercent(double value);
    /// Moves the object to the current fraction and offset.
    void Place();
    void LateUpdate() override { Place(); }

private:
    double percent = 0.0;
};

/// A positioner that travels the path by itself at `followSpeed`; at the end it stops (or, with
/// `loop`, starts over).
class SplineFollower : public SplinePositioner {
public:
    float followSpeed = 5.0f;  // metres per second along the path
    bool loop = false;

    void Update() override;
};

}  // namespace korvex
