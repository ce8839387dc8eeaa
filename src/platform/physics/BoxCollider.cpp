/*
 * Stores a new box size, then pushes the changed geometry on.
 */
#include "platform/physics/BoxCollider.h"

namespace korvex {

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    PushGeometry();
}

}  // namespace korvex
