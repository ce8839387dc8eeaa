#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Switches a character between animated and physical (a ragdoll) and throws it.
class ActivateRagdoll : public Component {
public:
    static constexpr float kThrowStepSeconds = 0.05f;
    static constexpr const char* kEndingTag = "Ending";

    // ---- Authored
    glm::vec3 forceToGive{0.0f};     // newton seconds: x along right, y along up, z along forward
    Rigidbody* rbToAddForce = nullptr;
    float maxVelocity = 20.0f;       // metres per second, the thrown body's speed limit while active
    float rbMass = 1.0f;             // kilograms, given to every body by SetRagdollEditor
    Component* anim = nullptr;       // the character's animation, off while physical

    // ---- Cells
    FloatScriptableData* throwPowerMultiplier = nullptr;  // on the immediate throw

    // ---- Run-time state (gathered when created)
    std::vector<Rigidbody*> rigidbodies;
    std::vector<Collider*> colls;
    bool activated = false;
    Ref<GameObject> originalParent;                    // nullptr: it was at the scene root
    Ref<GameObject> makeForceRelativeToThisTransform;  // the object tagged "Ending", if any

    void Awake() override;
    void FixedUpdate() override;

    void Activate();
    /// Back under the parent it had when created, at its origin, animated again.
    void Deactivate();
    void ApplyForceToRagdoll();
    /// Stops every body, then throws after a moment (along the "Ending" object's axes if there is one).
    void WaitAndApplyForce();
    /// Set-up: gathers the bodies again and gives each the mass `rbMass`.
    void SetRagdollEditor();

private:
    void Gather();
    Sequence ThrowAfterPause();
};

}  // namespace korvex
