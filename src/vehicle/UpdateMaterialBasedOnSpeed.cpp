/*
 * Gives the body the shared material picked by the speed level, or repaints it through a copy of
 * its own. Both paths keep `carColor` in step, and `UpdateCarColorUA` paints from that field.
 */
#include "vehicle/UpdateMaterialBasedOnSpeed.h"

#include "cells/ScalarCells.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/AuthoredIndex.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void UpdateMaterialBasedOnSpeed::Awake() { renderer = gameObject().GetComponent<MeshRenderer>(); }

void UpdateMaterialBasedOnSpeed::Start() { SetSpeedMaterial(); }

void UpdateMaterialBasedOnSpeed::SetSpeedMaterial() {
    const KorvexController* vehicle = KorvexController::instance;
    MeshRenderer* body = renderer.Get();
    if (!vehicle || !body) return;
    int level = 0;
    // Without a cell the level stays 0, so the lookup asks for entry 0.
    if (carSpeedLevel) carSpeedLevel->TryGetValue(level);
    const int index =
        AuthoredIndex(level, vehicle->matsForSpeedChange.size(),
                      "UpdateMaterialBasedOnSpeed: matsForSpeedChange of the vehicle controller");
    // The sign test must come first, since a negative index would read outside the list. An empty
    // slot leaves both the material and `carColor` as they were.
    if (index < 0 || !vehicle->matsForSpeedChange[index]) return;
    body->SetSharedMaterial(vehicle->matsForSpeedChange[index]);
    carColor = vehicle->matsForSpeedChange[index]->Color();
}

glm::vec4 UpdateMaterialBasedOnSpeed::VehicleColor() const {
    const MeshRenderer* body = renderer.Get();
    // Also white when the renderer has no material.
    if (!body || !body->SharedMaterial()) return glm::vec4(1.0f);
    return body->SharedMaterial()->Color();
}

void UpdateMaterialBasedOnSpeed::SetVehicleColor(const glm::vec4& color) {
    carColor = color;
    UpdateCarColorUA();
}

void UpdateMaterialBasedOnSpeed::UpdateCarColorUA() {
    // Material() hands this body its own copy, so the shared speed material stays as authored.
    if (MeshRenderer* body = renderer.Get()) body->Material().SetColor(carColor);
}

void UpdateMaterialBasedOnSpeed::RequiredReferences(ReferenceCheck& check) const {
    check.Require("carSpeedLevel", carSpeedLevel);
}

}  // namespace korvex
