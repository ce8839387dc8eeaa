#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cells/ScriptableData.h"

namespace korvex {

class Transform;

class Vector2ScriptableData : public ScriptableData<glm::vec2> {
public:
    using ScriptableData::ScriptableData;
    /// Value becomes the x and y of the transform's world position.
    void Set(const Transform& transform);
    void Add(const glm::vec2& amount);
    /// Component by component.
    void Multiply(const glm::vec2& factor);
};

class Vector3ScriptableData : public ScriptableData<glm::vec3> {
public:
    using ScriptableData::ScriptableData;
    /// Value becomes the transform's world position.
    void Set(const Transform& transform);
    void Add(const glm::vec3& amount);
    /// Component by component.
    void Multiply(const glm::vec3& factor);
};

class QuaternionScriptableData : public ScriptableData<glm::quat> {
public:
    using ScriptableData::ScriptableData;
};

}  // namespace korvex
