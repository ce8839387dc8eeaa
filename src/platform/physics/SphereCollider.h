#pragma once
#include "platform/physics/Collider.h"

namespace korvex {

/// A sphere around `Center()`, its radius scaled by the largest component of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    float Radius() const { return radius; }
    /// Metres before scale; must be positive (else logged and clamped).
    void SetRadius(float value);
};

}  // namespace korvex
