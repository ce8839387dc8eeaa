/*
 * Enabling the object opens the trigger and starts a timed sequence that closes it; zombies
 * touched in between are reported to the daily events and killed.
 */
#include "weapons/ExplosionController.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "retention/DailyEventsController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

void ExplosionController::OnEnable() {
    if (!coll) return;
    // The previous use ended with the collider off, so a pooled explosion has to switch it on
    // again.
    coll->SetEnabled(true);
    StartSequence(KillWindow());
}

Sequence ExplosionController::KillWindow() {
    co_await WaitSeconds(kKillWindowSeconds);
    if (coll) coll->SetEnabled(false);
}

bool ExplosionController::Killing() const { return coll && coll->Enabled() && coll->gameObject().ActiveInHierarchy(); }

void ExplosionController::OnTriggerEnter(Collider& other) {
    // Ignores contacts delivered once the window has closed or the object is inactive.
    if (!Killing()) return;
    ZombieController* zombie = LiveZombieOf(other.gameObject());
    if (!zombie) return;  // not a zombie, or one already killed this frame
    if (DailyEventsController* daily = DailyEventsController::instance)
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillXZombiesWithRL);
    zombie->KillZombie();
    ++kills;
}

}  // namespace korvex
