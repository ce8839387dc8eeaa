#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;
class ZombieController;

/// Lists the live fat zombies and live rocket explosions of the level: zombies near either keep
/// their colliders on. One per level scene.
class ZombieTracker : public Component {
public:
    static ZombieTracker* instance;

    // Run-time state, kept by their owners
    /// Live fat zombies (a fat zombie is a ZombieController): each adds itself when it becomes
    /// active and removes itself when it becomes inactive or dies.
    std::vector<ZombieController*> fatZombies;
    /// Live rocket explosions: the particle spawner adds each when it spawns it and removes it
    /// when it returns it to the pool. Weak, so a level unloaded under a live explosion leaves no
    /// dangling entry.
    std::vector<Ref<GameObject>> bombs;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace korvex
