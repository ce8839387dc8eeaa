/*
 * Keeps far-off zombies in three parallel arrays, where index i of xs, zs and sleepers means the
 * same zombie and its dormantSlot holds i. TrySleep appends, and the waking methods remove through
 * WakeAt, which keeps the arrays dense. Positions are copied on falling asleep and not refreshed,
 * so a sleeper must not be moved without being woken.
 */
#include "zombies/DormantZombies.h"

#include "platform/Transform.h"
#include "zombies/ZombieController.h"

namespace korvex {

namespace {

bool WithinFlat(float x, float z, const glm::vec3& point, float radius) {
    const float dx = x - point.x;
    const float dz = z - point.z;
    return dx * dx + dz * dz < radius * radius;
}

}  // namespace

bool DormantZombies::TrySleep(ZombieController& zombie, const glm::vec3& vehicle, float wakeRadius) {
    if (zombie.Asleep()) return true;
    if (wakeRadius <= 0.0f) return false;
    const glm::vec3 at = zombie.transform().Position();
    // With a wake radius of 40 a zombie falls asleep from 45 metres on and wakes below 40; between
    // the two it stays as it is.
    if (WithinFlat(at.x, at.z, vehicle, wakeRadius + kSleepMargin)) return false;
    zombie.dormantSlot = sleepers.size();
    zombie.dormantIn = this;
    xs.push_back(at.x);
    zs.push_back(at.z);
    sleepers.push_back(&zombie);
    zombie.SetAsleep(true);
    return true;
}

void DormantZombies::WakeNear(const glm::vec3& vehicle, float wakeRadius, const std::vector<glm::vec3>& points,
                              float reach) {
    const float r2 = wakeRadius * wakeRadius;
    // Backwards: a woken slot takes the last sleeper, which has been tested already.
    for (size_t i = sleepers.size(); i-- > 0;) {
        const float dx = xs[i] - vehicle.x;
        const float dz = zs[i] - vehicle.z;
        if (dx * dx + dz * dz < r2) WakeAt(i);
    }
    for (const glm::vec3& point : points)
        for (size_t i = sleepers.size(); i-- > 0;)
            if (WithinFlat(xs[i], zs[i], point, reach)) WakeAt(i);
}

void DormantZombies::Wake(ZombieController& zombie) {
    const size_t slot = zombie.dormantSlot;
    // A slot number may be left over from an earlier sleep, so it is trusted only if this list
    // still holds the zombie there.
    if (zombie.dormantIn != this || slot >= sleepers.size() || sleepers[slot] != &zombie) return;
    WakeAt(slot);
}

void DormantZombies::WakeAll() {
    while (!sleepers.empty()) WakeAt(sleepers.size() - 1);
}

void DormantZombies::Clear() {
    for (ZombieController* zombie : sleepers) {
        zombie->dormantIn = nullptr;
        zombie->SetAsleep(false);
    }
    xs.clear();
    zs.clear();
    sleepers.clear();
}

// Removes by moving the last sleeper into the gap: waking slot 1 of A, B, C, D leaves A, D, C,
// with D's dormantSlot now 1. The slot must be in range, so the list must not be empty.
void DormantZombies::WakeAt(size_t slot) {
    ZombieController* zombie = sleepers[slot];
    const size_t last = sleepers.size() - 1;
    xs[slot] = xs[last];
    zs[slot] = zs[last];
    sleepers[slot] = sleepers[last];
    sleepers[slot]->dormantSlot = slot;
    xs.pop_back();
    zs.pop_back();
    sleepers.pop_back();
    zombie->dormantIn = nullptr;
    zombie->SetAsleep(false);
}

}  // namespace korvex
