#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// A volume that sets the navigation speed of zombies inside it from one cell and of zombies leaving
/// it from another.
class DetectTriggerWithZombies : public Component {
public:
    // Cells (read)
    FloatScriptableData* speedWhileAttacking = nullptr;     // metres per second inside
    FloatScriptableData* speedWhileNotAttacking = nullptr;  // metres per second after leaving

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
