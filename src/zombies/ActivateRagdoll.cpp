/*
 * Switches a character between animation and physics by flipping its gathered bodies and colliders
 * together. Awake has to run first, because it fills the lists and remembers the parent that
 * Deactivate returns to. Throwing is separate from activation: one path pushes at once along the
 * character's own axes, the other stops the bodies and pushes after a pause. FixedUpdate limits
 * the thrown body's speed only while activated.
 */
#include "zombies/ActivateRagdoll.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace korvex {

void ActivateRagdoll::Awake() {
    Gather();
    if (Transform* parent = transform().Parent()) originalParent = &parent->gameObject();
    makeForceRelativeToThisTransform = GameObject::FindWithTag(kEndingTag);
}

void ActivateRagdoll::Gather() {
    rigidbodies = gameObject().GetComponentsInChildren<Rigidbody>(true);
    colls = gameObject().GetComponentsInChildren<Collider>(true);
}

void ActivateRagdoll::Activate() {
    transform().SetParent(nullptr, true);
    if (anim) anim->SetEnabled(false);
    Log::Write("Activate Ragdoll");
    for (Rigidbody* body : rigidbodies) {
        body->SetKinematic(false);
        body->SetInterpolate(true);
    }
    for (Collider* collider : colls) collider->SetTrigger(false);
    activated = true;
}

void ActivateRagdoll::Deactivate() {
    // If the old parent has been destroyed meanwhile, the character goes to the scene root
    // instead.
    GameObject* parent = originalParent.Get();
    transform().SetParent(parent ? &parent->transform : nullptr, false);
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Log::Write("Deactivate");
    if (anim) anim->SetEnabled(true);
    Log::Write("Deactivate Ragdoll");
    for (Rigidbody* body : rigidbodies) body->SetKinematic(true);
    for (Collider* collider : colls) collider->SetTrigger(true);
    activated = false;
}

void ActivateRagdoll::ApplyForceToRagdoll() {
    if (!rbToAddForce) return;
    const float m = throwPowerMultiplier ? throwPowerMultiplier->Value() : 1.0f;
    // Only z and y are used here. With forceToGive (3, 4, 10) and a multiplier of 2, the impulses
    // are 20 forward and 8 up.
    rbToAddForce->AddImpulse(transform().Forward() * (m * forceToGive.z));
    rbToAddForce->AddImpulse(transform().Up() * (m * forceToGive.y));
}

void ActivateRagdoll::WaitAndApplyForce() {
    // Clears earlier motion so that it does not add to the coming impulse.
    for (Rigidbody* body : rigidbodies) body->SetVelocity(glm::vec3(0.0f));
    StartSequence(ThrowAfterPause());
}

Sequence ActivateRagdoll::ThrowAfterPause() {
    co_await WaitSeconds(kThrowStepSeconds);
    if (!makeForceRelativeToThisTransform) {
        ApplyForceToRagdoll();
        co_return;
    }
    transform().SetRotation(makeForceRelativeToThisTransform->transform.Rotation());
    co_await WaitSeconds(kThrowStepSeconds);
    // Fetched again because the object can be destroyed during the second wait. This path uses all
    // three axes and leaves out the multiplier.
    GameObject* frame = makeForceRelativeToThisTransform.Get();
    if (!frame || !rbToAddForce) co_return;
    rbToAddForce->AddImpulse(frame->transform.Right() * forceToGive.x);
    rbToAddForce->AddImpulse(frame->transform.Forward() * forceToGive.z);
    rbToAddForce->AddImpulse(frame->transform.Up() * forceToGive.y);
}

void ActivateRagdoll::FixedUpdate() {
    if (!activated || !rbToAddForce) return;
    const glm::vec3 velocity = rbToAddForce->Velocity();
    const float speed = glm::length(velocity);
    // Scaling keeps the direction: at 40 m/s with a limit of 20 the factor is 0.5.
    if (speed > maxVelocity) rbToAddForce->SetVelocity(velocity * (maxVelocity / speed));
}

void ActivateRagdoll::SetRagdollEditor() {
    Gather();
    for (Rigidbody* body : rigidbodies) body->SetMass(rbMass);
}

}  // namespace korvex
