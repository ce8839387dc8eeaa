/*
 * Runs the gun as a chain of cycles: Shoot waits, AimAndShoot turns the gun to a random listed
 * zombie, ShootAndHurt launches a pooled bullet, and HurtZombie applies the hit and starts the
 * next cycle. Steps that find nothing to do start a new cycle themselves, so the chain goes on.
 * Tween completions carry the cycle number they were made in, and IsCurrent rejects them once the
 * gun has moved on. inFlight tracks bullets out of the pool so that destroying the gun can return
 * them.
 */
#include "weapons/GunController.h"

#include <algorithm>

#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/TemplateRegistry.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "zombies/ZombieController.h"

namespace korvex {

// Also sets spawnPos, which decides where bullets leave from.
void GunController::Start() { UpdateGunVisuals(); }

void GunController::OnEnable() { StartNewCycle(); }

// The engine ends this component's sequences; moving the number on makes the aims and bullets of
// the old cycle stale, so a quick re-activation does not leave two cycles running.
void GunController::OnDisable() { ++cycle; }

void GunController::OnDestroy() {
    // Their completions would call into this gun: the bullets go back to the pool without them.
    for (const Ref<GameObject>& projectile : inFlight) {
        GameObject* live = projectile.Get();
        if (!live || live->IsBeingDestroyed()) continue;
        Tweens::Kill(live);
        Engine::Get().Pool().Return(live);
    }
    inFlight.clear();
}

void GunController::StartNewCycle() {
    // A switched-off or dying gun must not start a sequence; OnEnable restarts the chain.
    if (!gameObject().ActiveInHierarchy() || IsBeingDestroyed()) return;
    // From here on completions holding the previous number are stale.
    ++cycle;
    ++cyclesStarted;
    // The cycle's first step is a wait, so even T = 0 runs one step per frame instead of recursing.
    StartSequence(Shoot());
}

// Checked by completions before they fire a shot or restart the chain.
bool GunController::IsCurrent(int shotCycle) const { return shotCycle == cycle && gameObject().ActiveInHierarchy(); }

float GunController::CycleSeconds(const IntScriptableData* level) {
    const int index = rateIndex(level ? level->Value() : 0, timeToShootPerLevel.size(),
                                "GunController timeToShootPerLevel (" + gameObject().Name() + ")");
    // -1 means no time is authored; an authored negative time is raised to 0 so it cannot be
    // mistaken for that.
    return index < 0 ? -1.0f : std::max(0.0f, timeToShootPerLevel[static_cast<size_t>(index)]);
}

bool GunController::NothingInRange() const {
    return !detectZombiesWithinGunRange || detectZombiesWithinGunRange->zombies.empty();
}

// Needs a detector and a non-empty list, which Shoot checks through NothingInRange just before.
// The result may still be empty, since destroyed zombies stay listed until the next pruning.
Ref<GameObject> GunController::PickTarget() {
    const std::vector<Ref<GameObject>>& listed = detectZombiesWithinGunRange->zombies;
    const Ref<GameObject> picked = listed[static_cast<size_t>(Random::Range(0, static_cast<int>(listed.size())))];
    if (gun) Tweens::Kill(&gun->gameObject());  // cancels a swing back to rest
    return picked;
}

Sequence GunController::Shoot() {
    const float seconds = CycleSeconds(fireRateLevel);
    if (seconds < 0.0f) co_return;  // no cycle time authored: the gun stays silent (logged)
    // The wait is one share of the cycle and the aim in AimAndShoot another, so both shorten
    // together as the fire rate rises.
    co_await WaitSeconds(seconds * kWaitShareOfCycle);
    // Looked at after the wait, so a zombie that arrived meanwhile can still be picked.
    if (NothingInRange()) {
        if (gun && pivotRestPos)
            DoLocalRotateQuaternion(*gun, pivotRestPos->LocalRotation(), kReturnToRestSeconds);
        StartNewCycle();
        co_return;
    }
    AimAndShoot();
}

void GunController::AimAndShoot() {
    // Without fuel the gun keeps cycling without firing, so it resumes by itself once the cell
    // clears.
    if (outOfFuel && outOfFuel->Value()) {
        StartNewCycle();
        return;
    }
    const Ref<GameObject> target = PickTarget();
    // The pick was an entry not yet pruned; another cycle tries again.
    if (!target) {
        StartNewCycle();
        return;
    }
    const int shotCycle = cycle;
    // With no pivot to turn, the shot goes off at once.
    if (!gun) {
        ShootAndHurt(target, shotCycle);
        return;
    }
    // Read again because the level may have changed during the wait; max turns the -1 of a missing
    // time into an instant aim.
    const float aimSeconds = std::max(0.0f, CycleSeconds(fireRateLevel)) * kAimShareOfCycle;
    // The completions hold references, not raw pointers, because the gun, the zombie or the bullet
    // may be destroyed before the tween ends.
    const Ref<GunController> self(this);
    // Aims at where the zombie stands now; ShootAndHurt reads its position again for the bullet.
    DoLookAt(*gun, target->transform.Position() + shootOffset, aimSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self, target, shotCycle] {
            if (GunController* live = self.Get()) live->ShootAndHurt(target, shotCycle);
        });
}

void GunController::ShootAndHurt(Ref<GameObject> target, int shotCycle) {
    if (!IsCurrent(shotCycle)) return;  // switched off meanwhile: the cycle ends here
    // The zombie was destroyed during the aim, so no bullet or sound is spent on it.
    if (!target) {
        StartNewCycle();
        return;
    }
    PlayGunShotSound();
    GameObject* shot = TakeProjectile();
    if (!shot) {
        StartNewCycle();
        return;
    }
    ++shotsFired;
    // The end point is fixed now: the bullet flies to where the zombie stood when it was fired.
    const glm::vec3 end = target->transform.Position() + shootOffset;
    const Ref<GunController> self(this);
    const Ref<GameObject> shotRef(shot);
    // Speed-based, so kBulletSpeed is a speed rather than a duration, and a farther target takes
    // longer to reach.
    DoMove(shot->transform, end, kBulletSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self, target, shotRef, shotCycle] {
            GunController* live = self.Get();
            GameObject* landed = shotRef.Get();
            if (live && landed) live->HurtZombie(target, *landed, shotCycle);
        });
}

void GunController::PlayGunShotSound() {
    if (SFXManager* sound = SFXManager::instance) sound->PlayGunFireSound();
}

void GunController::HurtZombie(Ref<GameObject> target, GameObject& bulletObject, int shotCycle) {
    // Comes before the checks below, so the bullet goes back to the pool even when the cycle is
    // stale or the zombie is gone.
    ReturnProjectile(bulletObject);
    // The next cycle begins on landing, so flight time adds to the time between shots. A stale
    // shot still hurts its zombie but must not start a second chain.
    if (IsCurrent(shotCycle)) StartNewCycle();
    GameObject* struck = target.Get();
    if (!struck) return;  // died during the flight: no effect, no hit
    // No collision test: the hit lands wherever the zombie has walked to.
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance)
        effects->SpawnShootFX(struck->transform.Position() + shootOffset);
    // The controller may sit on a child of the listed object.
    ZombieController* zombie = struck->GetComponentInChildren<ZombieController>();
    if (!zombie) return;
    const bool wasAlive = !zombie->dead;
    zombie->ShootZombie();
    // Counts only the hit that turned the zombie from alive to dead, not hits on one already dead.
    if (wasAlive && zombie->dead) ++kills;
}

glm::vec3 GunController::MuzzlePosition() const { return spawnPos ? spawnPos->Position() : transform().Position(); }

GameObject* GunController::TakeProjectile() {
    // Checked before the pool is asked; the flag limits the log to one line per gun, as each cycle
    // would repeat it.
    if (!Engine::Get().Templates().Exists(bullet)) {
        if (!reportedNoBullet) Log::Write("GunController \"" + gameObject().Name() + "\": no template \"" + bullet + "\" to fire; no shot");
        reportedNoBullet = true;
        return nullptr;
    }
    const glm::quat rotation = spawnPos ? spawnPos->Rotation() : transform().Rotation();
    GameObject* projectile = Engine::Get().Pool().Take(bullet, MuzzlePosition(), rotation);
    // Listed until ReturnProjectile, so that OnDestroy can find bullets still flying.
    if (projectile) inFlight.emplace_back(projectile);
    return projectile;
}

void GunController::ReturnProjectile(GameObject& projectile) {
    // Drops this bullet together with any entries whose object has been destroyed.
    std::erase_if(inFlight, [&projectile](const Ref<GameObject>& listed) { return !listed || listed == &projectile; });
    Engine::Get().Pool().Return(&projectile);
}

void GunController::UpdateGunVisuals() {
    // All visuals go off first, so the one for the current damage level is the only one left on.
    for (const Ref<GameObject>& visual : gunVisuals)
        if (GameObject* live = visual.Get()) live->SetActive(false);
    // Cleared so that MuzzlePosition falls back to the gun's own position rather than a point on a
    // hidden visual.
    spawnPos = nullptr;
    const int index = visualIndex(fireDamageLevel ? fireDamageLevel->Value() : 0, gunVisuals.size(),
                                  "GunController gunVisuals (" + gameObject().Name() + ")");
    GameObject* shown = index < 0 ? nullptr : gunVisuals[static_cast<size_t>(index)].Get();
    // With no usable entry for the level the gun stays without a visual but can still fire.
    if (!shown) return;
    shown->SetActive(true);
    spawnPos = shown->transform.Find("Bullet Spawn Pos");
    if (!spawnPos && !reportedNoMuzzle) {
        reportedNoMuzzle = true;
        Log::Write("GunController: visual \"" + shown->Name() + "\" has no \"Bullet Spawn Pos\"; firing from the gun's origin");
    }
}

// One value scales all three axes; without the cell the scale is 1.
void GunController::ChangeScale() { transform().SetLocalScale(glm::vec3(gunScale ? gunScale->Value() : 1.0f)); }

}  // namespace korvex
