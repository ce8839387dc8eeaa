#pragma once
#include "platform/Component.h"

namespace korvex {

/// The hurting volume of a saw: starts and stops the saw hits of the zombies it touches. Saw damage
/// itself is worked out by the zombie. (Boss limbs tagged "HitMarker" join here when they exist.)
class HurtZombie : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace korvex
