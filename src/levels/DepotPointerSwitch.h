#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BackToHubPointer;
class Transform;
class UiImage;

/// Turns the back-to-hub pointer into a fuel pointer while the tank is low: it then points at the
/// fuel depot nearest the vehicle, shows a fuel can instead of the home icon and keeps pointing
/// inside the hub too. Once the tank is no longer low it points home again. Sits beside the pointer.
class DepotPointerSwitch : public Component {
public:
    // Tuning
    float searchInterval = 0.25f;  // seconds between looks for the nearest depot

    // Scene references
    Ref<BackToHubPointer> pointer;
    Ref<UiImage> homeIcon;
    Ref<UiImage> fuelIcon;

    // Cells
    BoolScriptableData* lowOnGas = nullptr;

    // Run-time state
    bool pointingAtDepot = false;

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// The active fuel depot nearest `from` on the ground, or null when there is none.
    static Transform* NearestDepot(const glm::vec3& from);

private:
    void PointAtDepot(BackToHubPointer& arrow);
    void PointHome(BackToHubPointer& arrow);
    void ShowIcon(BackToHubPointer& arrow, UiImage* icon);

    Transform* hubTarget = nullptr;  // what the pointer aimed at before it switched
    float searchIn = 0.0f;
};

}  // namespace korvex
