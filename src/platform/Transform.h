#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace korvex {

class GameObject;

/// Position, rotation and scale of a game object relative to its parent, and the ordered children.
/// World convention: +Y up, +Z forward, +X right; metres; Euler angles in degrees, applied Z, then X, then Y.
class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }

    // Hierarchy
    Transform* Parent() const { return parent; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// nullptr when `index` is outside 0..ChildCount()-1.
    Transform* GetChild(int index) const;
    /// Direct child with this name, or nullptr.
    Transform* Find(const std::string& childName) const;
    /// Depth-first search of the whole subtree (excluding this), or nullptr.
    Transform* FindDeep(const std::string& childName) const;
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Local pose
    const glm::vec3& LocalPosition() const { return localPosition; }
    const glm::quat& LocalRotation() const { return localRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Product of the scales up the hierarchy (ignores skew).
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    /// Turns so that Forward points at `target`, keeping `worldUp` as close to Up as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& worldDelta);
    /// Rotates by Euler degrees about the local axes.
    void Rotate(const glm::vec3& eulerDegrees);

    /// Grows on every change of this transform or of an ancestor: a cheap "did it move" test.
    uint64_t Version() const;

    /// Quaternion from Euler degrees (Z, then X, then Y).
    static glm::quat Euler(const glm::vec3& degrees);
    /// Euler degrees (each 0..360) of a rotation, inverse of `Euler`.
    static glm::vec3 ToEuler(const glm::quat& rotation);
    /// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class Engine;
    void MarkDirty();
    void DetachFromParent();
    /// Leaves the parent's child list and joins the end of the new one's; the pose is not touched.
    void Relink(Transform* newParent);

    GameObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    mutable glm::mat4 localToWorld{1.0f};
    mutable bool worldDirty = true;
    uint64_t version = 1;
};

}  // namespace korvex
