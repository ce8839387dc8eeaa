/*
 * Entering and leaving the trigger both go through SetZombieSpeed, which writes the matching
 * cell's value into the zombie's navigation agent. The cell is read at the crossing, so this code
 * does not pass later changes of it on to zombies already inside.
 */
#include "weapons/DetectTriggerWithZombies.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

namespace {

void SetZombieSpeed(GameObject& object, const FloatScriptableData* cell) {
    // Without a cell, or for anything that is not a live zombie, the agent's speed is left alone.
    if (!cell || !LiveZombieOf(object)) return;
    const WanderingAI* wander = object.GetComponent<WanderingAI>();
    // The agent is fetched when the wander component first becomes active; before that there is none.
    if (wander && wander->agent) wander->agent->speed = cell->Value();
}

}  // namespace

void DetectTriggerWithZombies::OnTriggerEnter(Collider& other) { SetZombieSpeed(other.gameObject(), speedWhileAttacking); }

void DetectTriggerWithZombies::OnTriggerExit(Collider& other) { SetZombieSpeed(other.gameObject(), speedWhileNotAttacking); }

void DetectTriggerWithZombies::RequiredReferences(ReferenceCheck& check) const {
    check.Require("speedWhileAttacking", speedWhileAttacking);
    check.Require("speedWhileNotAttacking", speedWhileNotAttacking);
}

}  // namespace korvex
