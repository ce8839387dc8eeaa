#pragma once
#include <string>

#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

/// A trigger volume that runs scene calls when the vehicle enters and leaves it: how the hub's
/// pay zones start and stop a tile's payment.
class PlayerTriggerZone : public Component {
public:
    // Authored tuning
    std::string tag = "Player";  // only colliders with exactly this tag count

    // Scene calls
    ActionList<> onEnter;
    ActionList<> onExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
