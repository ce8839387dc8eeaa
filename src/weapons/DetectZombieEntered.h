#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

/// A volume that moves the zombies and bills entering it under a container, keeping where they are.
class DetectZombieEntered : public Component {
public:
    // Authored
    /// The object whose transform becomes the new parent.
    Ref<GameObject> characterContainer;

    void OnTriggerEnter(Collider& other) override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool reportedNoContainer = false;
};

}  // namespace korvex
