/*
 * Publishes the latest tracker to wake through `instance`, until that tracker is destroyed.
 */
#include "zombies/ZombieTracker.h"

namespace korvex {

ZombieTracker* ZombieTracker::instance = nullptr;

void ZombieTracker::Awake() { instance = this; }

void ZombieTracker::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace korvex
