#pragma once
#include "platform/Component.h"

namespace korvex {

class Animator;

/// A gate that opens away from the vehicle, in the direction chosen by the side it comes from,
/// and closes once it has passed. Sits on the gate's trigger volume.
class GateController : public Component {
public:
    static constexpr const char* kOpenInwards = "OpenInwards";    // the vehicle comes from +z
    static constexpr const char* kOpenOutwards = "OpenOutwards";  // the vehicle comes from -z

    // Scene references
    /// The gate's animation state machine, with the bool parameters above.
    Animator* anim = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
