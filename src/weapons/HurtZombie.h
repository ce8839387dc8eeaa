#pragma once
#include "platform/Component.h"

namespace korvex {

/// The hurting volume of a saw: starts and stops the saw hits of the zombies it touches. Saw damage
/// itself is worked out by the zombie. A boss limb (tagged "HitMarker") starts taking its hits at the
/// first touch and keeps taking them after the saw leaves.
class HurtZombie : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace korvex
