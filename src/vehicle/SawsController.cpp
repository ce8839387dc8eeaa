/*
 * Keeps at most one saw arrangement active and passes the rack's scale through a cell: Start
 * publishes it, SetSawScale applies it back.
 */
#include "vehicle/SawsController.h"

#include "cells/ScalarCells.h"
#include "platform/ReferenceCheck.h"
#include "vehicle/AuthoredIndex.h"

namespace korvex {

void SawsController::Start() {
    // Overwrites whatever the cell held with the x scale of the object.
    if (sawScale) sawScale->SetValue(transform().LocalScale().x);
    SetSawLevel();
}

void SawsController::SetSawLevel() {
    for (const Ref<GameObject>& arrangement : levels)
        if (GameObject* object = arrangement.Get()) object->SetActive(false);
    int level = 0;
    if (sawsLevel) sawsLevel->TryGetValue(level);
    const int index = AuthoredIndex(level, levels.size(), "SawsController: levels (saw quantity)");
    // A negative index means there is no arrangement to show, so the rack stays empty.
    if (index < 0) return;
    if (GameObject* shown = levels[index].Get()) shown->SetActive(true);
}

void SawsController::SetSawScale() {
    float scale = 1.0f;
    if (!sawScale || !sawScale->TryGetValue(scale)) return;
    transform().SetLocalScale(glm::vec3(scale));
}

void SawsController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("sawsLevel", sawsLevel);
    check.Require("sawScale", sawScale);
}

}  // namespace korvex
