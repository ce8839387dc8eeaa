#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class ZombieController;

/// The hurting volume of a saw: starts and stops the saw hits of the zombies it touches. Saw damage
/// itself is worked out by the zombie. A boss limb (tagged "HitMarker") starts taking its hits at the
/// first touch and keeps taking them after the saw leaves.
class HurtZombie : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A volume switched off reports no exits: the zombies it touches stop taking its hits here.
    void OnDisable() override;

private:
    /// Zombies this volume started hitting and has not seen leave, each once.
    std::vector<Ref<ZombieController>> touching;
};

}  // namespace korvex
