/*
 * Stores a changed sphere radius, then calls PushGeometry to pass it on.
 */
#include "platform/physics/SphereCollider.h"

namespace korvex {

void SphereCollider::SetRadius(float value) {
    radius = value;
    PushGeometry();
}

}  // namespace korvex
