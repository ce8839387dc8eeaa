#pragma once
#include "platform/physics/Collider.h"

namespace korvex {

/// A box, `Size()` full extents around `Center()` in the object's frame, scaled per axis.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    const glm::vec3& Size() const { return size; }
    /// Metres before scale; each component must be positive (else logged and clamped).
    void SetSize(const glm::vec3& value);
};

}  // namespace korvex
