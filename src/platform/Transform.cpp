/*
 * Keeps a tree of poses in which each transform stores only its local position, rotation and
 * scale, and world values are worked out through the parents on request. The world matrix is
 * cached: a change to the local pose calls MarkDirty, which flags the subtree, and LocalToWorld
 * rebuilds what it needs on the next read, parents first. World setters convert their input
 * through the parent and end in the local setters. A parent link and the parent's child list must
 * agree, so SetParent changes both through Relink.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Assert.h"
#include "platform/GameObject.h"

namespace korvex {
namespace {

// One counter shared by all transforms, so each new stamp is above every earlier one. With
// separate counts, an ancestor going from 3 to 4 would stay hidden behind a child's own 9 in
// Version.
uint64_t g_versionClock = 1;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Avoid reporting 360 for values that round to it.
    if (wrapped >= 359.9999f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Transform::Transform(GameObject& owner) : owner(owner) {}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children)
        if (child->owner.Name() == childName) return child;
    return nullptr;
}

Transform* Transform::FindDeep(const std::string& childName) const {
    for (Transform* child : children) {
        if (child->owner.Name() == childName) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (Transform* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; SetParent's assert
    // relies on that to refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final place: in A B C D, moving A to 2 gives
    // B C A D, and moving it to 9 puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::DetachFromParent() {
    if (!parent) return;
    // From the back: the pool's root holds every idle instance, and the one taken is the newest.
    auto& siblings = parent->children;
    // base() of a reverse iterator points one past the element found, hence the -1. This relies on
    // a transform with a parent being in that parent's list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

void Transform::Relink(Transform* newParent) {
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    KORVEX_ASSERT(!newParent || !newParent->IsChildOf(*this),
                  "SetParent would make '" + owner.Name() + "' its own ancestor");
    if (worldPositionStays) {
        // Read before Relink, because these go through the old parent.
        glm::vec3 worldPosition = Position();
        glm::quat worldRotation = Rotation();
        glm::vec3 worldScale = LossyScale();
        Relink(newParent);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Divides by the parent's size and puts its sign back: world 4 under a parent of -2 gives
        // 4 / 2 * -1 = -2. The floor avoids dividing by zero, and a parent scale of 0 gives a
        // local scale of 0.
        localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        localRotation = parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
        localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    } else {
        Relink(newParent);
    }
    // Needed even when the local pose is kept, since the new parent changes the world matrix.
    MarkDirty();
    owner.OnParentChanged();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Normalised so that rounding does not build up over repeated Rotate calls; the matrix
    // conversion expects unit length.
    localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    // Combines the quaternions instead of reading the matrix, so scale never enters the rotation.
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

const glm::mat4& Transform::LocalToWorld() const {
    if (worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1.0f), localScale);
        // The parent brings its own matrix up to date first, so a clean transform has only clean
        // ancestors. MarkDirty's early return depends on this.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return localToWorld;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    // A target within a millionth of a metre gives no usable direction, so the rotation is left
    // alone.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }

// Multiplying on the right turns about the local axes; on the left it would turn about the
// parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation * Euler(eulerDegrees)); }

uint64_t Transform::Version() const {
    // A change anywhere above moves this transform too.
    uint64_t newest = version;
    for (const Transform* t = parent; t; t = t->parent) newest = std::max(newest, t->version);
    return newest;
}

void Transform::MarkDirty() {
    // Stamped before the early return, so changing an already dirty transform still shows in
    // Version.
    version = ++g_versionClock;
    // Below a dirty transform all are dirty already (a matrix is worked out after its parent's), and
    // Version reads the ancestors': nothing to pass on. A take from the pool marks its object thrice.
    if (worldDirty) return;
    worldDirty = true;
    for (Transform* child : children) child->MarkDirty();
}

glm::quat Transform::Euler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    // Inverse of qy * qx * qz: read the angles off the rotation matrix.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes a matrix as column, then row; this entry of the product is -sin(x).
    float sinX = -m[2][1];
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    // asin gives only -90 to 90 degrees, so a steeper pitch comes back as another triple for the
    // same rotation: (100, 0, 0) reads as (80, 180, 180).
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the heading.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When forward is parallel to up the cross product vanishes, so world Z stands in for up; if
    // forward lies along Z as well, X is already perpendicular to it.
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    // Up is recomputed from the other two axes, because the quaternion conversion needs three
    // perpendicular unit axes and the given up may be tilted.
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace korvex
