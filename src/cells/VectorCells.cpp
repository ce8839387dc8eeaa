/*
 * Sets, adds to and scales the 2D and 3D vector cells, storing each result through SetValue.
 */
#include "cells/VectorCells.h"

#include "platform/Transform.h"

namespace korvex {

void Vector2ScriptableData::Set(const Transform& transform) {
    const glm::vec3 position = transform.Position();
    // z is dropped: position (1, 2, 3) stores (1, 2), so a move along z alone leaves the value as
    // it was.
    SetValue(glm::vec2(position.x, position.y));
}
void Vector2ScriptableData::Add(const glm::vec2& amount) { SetValue(Value() + amount); }
void Vector2ScriptableData::Multiply(const glm::vec2& factor) { SetValue(Value() * factor); }

void Vector3ScriptableData::Set(const Transform& transform) { SetValue(transform.Position()); }
void Vector3ScriptableData::Add(const glm::vec3& amount) { SetValue(Value() + amount); }
void Vector3ScriptableData::Multiply(const glm::vec3& factor) { SetValue(Value() * factor); }

}  // namespace korvex
