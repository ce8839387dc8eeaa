#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace korvex {

class ZombieController;

/// The zombies standing asleep far from the vehicle, kept as flat arrays of their ground positions,
/// so that a frame costs one distance test per sleeper and touches none of its components. A sleeper
/// is an ordinary zombie with its navigation, wandering and collider off: it stands still until woken.
class DormantZombies {
public:
    /// Metres beyond the wake radius a zombie must stand to fall asleep, so that one near the edge
    /// does not toggle every check.
    static constexpr float kSleepMargin = 5.0f;

    /// Puts `zombie` to sleep when it stands beyond `wakeRadius + kSleepMargin` metres of `vehicle`
    /// (ground distance); a radius of 0 or less keeps every zombie awake. True when it is asleep.
    bool TrySleep(ZombieController& zombie, const glm::vec3& vehicle, float wakeRadius);
    /// Wakes every sleeper within `wakeRadius` of `vehicle`, and within `reach` of any of `points`
    /// (live explosions, ...).
    void WakeNear(const glm::vec3& vehicle, float wakeRadius, const std::vector<glm::vec3>& points, float reach);
    /// Wakes one sleeper now (it is being switched off or changed from outside); nothing when awake.
    void Wake(ZombieController& zombie);
    /// Wakes every sleeper.
    void WakeAll();
    /// Forgets every sleeper without touching it (their scene is going).
    void Clear();
    size_t Count() const { return sleepers.size(); }

private:
    void WakeAt(size_t slot);

    std::vector<float> xs;  // world x of each sleeper, metres
    std::vector<float> zs;  // world z
    std::vector<ZombieController*> sleepers;
};

}  // namespace korvex
