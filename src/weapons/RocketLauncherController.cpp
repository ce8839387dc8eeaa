/*
 * Runs the launcher's cycle as a chain: Shoot waits, AimAndShoot picks a target, ShootAndHurt
 * launches, and the tween's completion calls ExplodeMortar, which starts the next cycle. Each
 * early exit except a missing cycle time also starts a new cycle, since otherwise the chain would
 * end there.
 */
#include "weapons/RocketLauncherController.h"

#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/TweenShortcuts.h"

namespace korvex {

Sequence RocketLauncherController::Shoot() {
    const float seconds = CycleSeconds(rocketDamageLevel);
    if (seconds < 0.0f) co_return;  // no cycle time authored: the launcher stays silent (logged)
    // This class's own share of 0.5 hides the gun's 1/3, so a T of 2 s waits 1 s.
    co_await WaitSeconds(seconds * kWaitShareOfCycle);
    if (NothingInRange()) {
        StartNewCycle();
        co_return;
    }
    AimAndShoot();
}

void RocketLauncherController::AimAndShoot() {
    const Ref<GameObject> target = PickTarget();
    if (!target) {
        StartNewCycle();
        return;
    }
    // Hands over the position, not the zombie, so the rocket's end point stays fixed if the target
    // moves or dies.
    ShootAndHurt(target->transform.Position(), cycle);
}

void RocketLauncherController::PlayGunShotSound() {
    if (SFXManager* sound = SFXManager::instance) sound->PlayRocketLaunchSound();
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) effects->SpawnRocketShootFX(MuzzlePosition());
}

void RocketLauncherController::ShootAndHurt(const glm::vec3& point, int shotCycle) {
    PlayGunShotSound();
    GameObject* rocket = TakeProjectile();
    if (!rocket) {
        StartNewCycle();
        return;
    }
    ++shotsFired;
    const glm::vec3 end = point + shootOffset;
    const Ref<RocketLauncherController> self(this);
    const Ref<GameObject> rocketRef(rocket);
    DoJump(rocket->transform, end, kJumpHeight, kJumps, kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self, rocketRef, end, shotCycle] {
            RocketLauncherController* live = self.Get();
            GameObject* landed = rocketRef.Get();
            if (live && landed) live->ExplodeMortar(*landed, end, shotCycle);
        });
}

void RocketLauncherController::ExplodeMortar(GameObject& rocket, const glm::vec3& point, int shotCycle) {
    ReturnProjectile(rocket);
    // A rocket from an older cycle is still returned and explodes, but must not start a second
    // chain beside the current one.
    if (IsCurrent(shotCycle)) StartNewCycle();
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) effects->SpawnRocketExplosion(point);
}

}  // namespace korvex
