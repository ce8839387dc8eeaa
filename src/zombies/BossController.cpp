/*
 * Runs the boss from its placement to its death. Update does the chase and the distance checks,
 * AttackPlayer starts a slam, and each DestroyedLimb call moves the fight on a phase until
 * DestroyedBoss ends it. Delays are sequences that change the shared flags when they resume.
 * `chasingPlayer` and `standingAfterSlam` decide whether the distance is checked,
 * `currentlyAttacking` and `losingArm` whether a slam may start. Whether the agent is stopped is
 * separate from these flags and has to be set along with them.
 */
#include "zombies/BossController.h"

#include "zombies/ZombieManager.h"

#include <string>

#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/PerWorldList.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RendererComponent.h"
#include "retention/DailyEventsController.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

constexpr glm::vec4 kFallbackFlash{1.0f, 0.1f, 0.1f, 1.0f};

/// A uniformly random point inside the unit ball.
glm::vec3 InsideUnitSphere() {
    // Draws from the enclosing cube and rejects points outside the ball, about half of them, which
    // keeps the density even.
    for (;;) {
        const glm::vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void BossController::OnEnable() {
    // Switching the boss off and on again must not send it back to its starting place.
    if (started) return;
    started = true;
    StartSequence(StartRoutine());
}

Sequence BossController::StartRoutine() {
    co_await WaitSeconds(kStartDelay);
    if (GameObject* place = GameObject::Find("Boss Pos")) {
        const glm::vec3 at = place->transform.Position();
        transform().SetPosition(at);
        if (agent) agent->Warp(at);
    } else {
        Log::Write("BossController: the level has no \"Boss Pos\"; the boss stays where it was built");
    }
    if (KorvexController* vehicle = KorvexController::instance) target = &vehicle->transform();
    ApplyWorldMaterial();
}

void BossController::ApplyWorldMaterial() {
    if (!renderer) return;
    const MaterialPtr* material = PerWorldEntry(materialByLevel, WorldIndex(), "BossController materialByLevel");
    if (!material) return;
    std::vector<MaterialPtr> slots = renderer->SharedMaterials();
    for (int slot : kWorldMaterialSlots)
        if (slot < static_cast<int>(slots.size())) slots[static_cast<size_t>(slot)] = *material;
    renderer->SetSharedMaterials(std::move(slots));
    renderer->Materials();  // its own copies, so limb flashes touch this boss only
}

int BossController::WorldIndex() const { return currentLevel ? currentLevel->Value() : 0; }

glm::vec4 BossController::LimbFlashColor() const {
    const glm::vec4* color = PerWorldEntry(limbColorFlashByLevel, WorldIndex(), "BossController limbColorFlashByLevel");
    return color ? *color : kFallbackFlash;
}

int BossController::ZombieLevel() const {
    const int* level = PerWorldEntry(zombieLevels, WorldIndex(), "BossController zombieLevels");
    return level ? *level : 0;
}

void BossController::StartChasingPlayerAfterIntro() {
    if (bossHealth) bossHealth->SetValue(1.0f);
    StartSequence(IntroEndRoutine());
}

Sequence BossController::IntroEndRoutine() {
    co_await WaitSeconds(kIntroChaseDelay);
    // Checked after the wait, as the vehicle may have entered the hub during it.
    if (!(inHubArea && inHubArea->Value())) StartChasingPlayer();
}

// Leaves `isStopped` as it is: RecoveryRoutine releases the agent before calling here. While the
// vehicle is in the hub the call ends a chase instead of starting one.
void BossController::StartChasingPlayer() {
    if (!agent || !agent->gameObject().ActiveInHierarchy()) return;
    chasingPlayer = !(inHubArea && inHubArea->Value());
    if (chasingPlayer) standingAfterSlam = false;
}

void BossController::PlayerWentIntoHub() {
    if (!agent || !agent->gameObject().ActiveInHierarchy()) return;
    chasingPlayer = false;
    standingAfterSlam = false;
    // SetRandomWanderPosition releases the agent only when it finds a point; otherwise the boss
    // stays stopped.
    agent->isStopped = true;
    SetRandomWanderPosition();
}

void BossController::Update() {
    if (!agent || !agent->gameObject().ActiveInHierarchy()) return;
    if (!currentlyAttacking && bossAnim) bossAnim->SetBool("Walking", glm::length(agent->Velocity()) > kWalkingSpeed);
    // A boss standing where it slammed still watches for the vehicle; only a chase moves it.
    if (!chasingPlayer && !standingAfterSlam) return;
    // The timer paces the distance check as well as the destination, so a slam can start about
    // `ticToChasePlayer` seconds after the vehicle comes within range.
    timerToChasePlayer += Time::DeltaTime();
    if (timerToChasePlayer < ticToChasePlayer) return;
    timerToChasePlayer = 0.0f;
    if (!target) return;
    const glm::vec3 at = target->Position();
    if (chasingPlayer) agent->SetDestination(at);
    // A running slam or the recovery from a lost limb blocks a new slam, though a chase still gets
    // its destination refreshed.
    if (currentlyAttacking || losingArm) return;
    if (glm::distance(agent->transform().Position(), at) < distanceFromPlayerToAttack) AttackPlayer();
}

void BossController::AttackPlayer() {
    currentlyAttacking = true;
    standingAfterSlam = true;
    agent->isStopped = true;
    if (bossAnim) {
        bossAnim->SetBool("Walking", false);
        bossAnim->SetTrigger("Attack");
    }
    // A slam's hold must not end the next slam's early.
    attackHold.Stop();
    // With the default pose times a slam is over after 5 s and the next may begin soon after; the
    // first hold, left running, would clear `currentlyAttacking` at 8 s, in the middle of it.
    attackHold = StartSequence(AttackRoutine());
}

Sequence BossController::AttackRoutine() {
    co_await WaitSeconds(kAttackSeconds);
    if (attackPhase != lastAttackPhase) currentlyAttacking = false;
}

// `standingAfterSlam` stays set, so Update goes on checking the distance and can slam again from
// the same spot.
void BossController::ResetFromFlop() {
    currentlyAttacking = false;
    chasingPlayer = false;
    if (bossAnim) bossAnim->SetTrigger("ResetFromFlop");
}

void BossController::DestroyedLimb() {
    // Counted first, so a phase that starts at 0 does not make the division below one by zero.
    // With 3 limbs the health cell gets 0.3, 0.15 and then 0.1.
    ++attackPhase;
    if (bossHealth)
        bossHealth->SetValue(static_cast<float>(lastAttackPhase) / static_cast<float>(attackPhase) * 100.0f / 1000.0f);
    if (destroyedLimb) destroyedLimb->Invoke();
    currentlyAttacking = false;
    if (bossAnim) {
        bossAnim->SetTrigger("LostArm");
        bossAnim->SetInteger("AttackPhase", attackPhase);
    }
    losingArm = true;
    standingAfterSlam = false;
    // The last limb starts no recovery, so this call leaves `losingArm` set and the agent stopped.
    if (attackPhase == lastAttackPhase) {
        DestroyedBoss();
        return;
    }
    StartSequence(RecoveryRoutine());
}

Sequence BossController::RecoveryRoutine() {
    co_await WaitSeconds(kRecoverySeconds);
    losingArm = false;
    if (agent) agent->isStopped = false;
    StartChasingPlayer();
}

void BossController::DestroyedBoss() {
    dead = true;
    chasingPlayer = false;
    if (agent) agent->isStopped = true;
    if (DailyEventsController* daily = DailyEventsController::instance)
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillBossXTimes);
    AdService::Instance().ReportProgression(ProgressionStatus::Complete, "Killed Boss Level" + std::to_string(WorldIndex()));
    const int unlocked = maxLevelsUnlocked ? maxLevelsUnlocked->Value() : 0;
    // With 2 as the unlocked level, the boss of world index 2 raises `destroyedBossEvent`, while
    // that of world 1 raises the rematch event, and only in a rematch round.
    if (WorldIndex() >= unlocked && destroyedBossEvent) destroyedBossEvent->Invoke();
    else if (rematchBossDestroyedEvent && ZombieManager::instance && ZombieManager::instance->IsRematch())
        rematchBossDestroyedEvent->Invoke();
    if (bossDiedEvent) bossDiedEvent->Invoke();
    StartSequence(DeathRoutine());
}

Sequence BossController::DeathRoutine() {
    // At most 6 splats with waits of up to 0.5 s each, so the boss object remains for about 3 s at
    // the longest.
    const int splats = Random::Range(kDeathSplatsMin, kDeathSplatsMax);
    const int level = ZombieLevel();
    for (int i = 0; i < splats; ++i) {
        co_await WaitSeconds(Random::Range(0.0f, kDeathSplatMaxWait));
        const glm::vec3 at = bodyCollider ? GetRandomPointInsideCollider(*bodyCollider) : transform().Position();
        if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) {
            effects->SpawnBossZombieSplat(at, level);
            effects->SpawnBossSplatZombieGround(at, level);
        }
        if (SFXManager* sound = SFXManager::instance) sound->PlaySplatSound(at);
    }
    if (SFXManager* sound = SFXManager::instance) {
        sound->PlayBeatLevelSFX();
        sound->PlayDestroyBossLimbSound();
    }
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance)
        effects->SpawnRocketExplosion(transform().Position());
    // Comes last because the steps above still use this object's transform and collider.
    Destroy(&gameObject());
}

void BossController::SetRandomWanderPosition() {
    // Each failure tries again at once, up to 51 attempts in a row; only a success resets the count.
    while (triesToGetRandomPos <= kMaxWanderTries) {
        ++triesToGetRandomPos;
        const glm::vec3 probe = transform().Position() + InsideUnitSphere() * walkRadius;
        const NavSurface* surface = NavigationService::Get().Surface();
        const auto found = surface ? surface->SamplePosition(probe, walkRadius, NavAreas::kWalkableMask) : std::nullopt;
        if (!found) continue;
        if (agent) {
            // The destination is set before the agent is released, so it does not set off towards
            // its old one.
            agent->SetDestination(*found);
            agent->isStopped = false;
        }
        triesToGetRandomPos = 0;
        return;
    }
}

glm::vec3 BossController::GetRandomPointInsideCollider(const BoxCollider& box) {
    const glm::vec3 half = box.Size() * 0.5f;
    // Picked in the box's local space and then transformed, so a turned or scaled box is followed.
    // A height of 4 around a centre at y = 2 gives local heights from 0 to 4.
    const glm::vec3 local = box.Center() + glm::vec3(Random::Range(-half.x, half.x), Random::Range(-half.y, half.y),
                                                     Random::Range(-half.z, half.z));
    return box.transform().TransformPoint(local);
}

void BossController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("agent", agent);
    check.Require("bossAnim", bossAnim);
    check.Require("renderer", renderer);
    check.Require("bodyCollider", bodyCollider);
    check.Require("inHubArea", inHubArea);
    check.Require("currentLevel", currentLevel);
    check.Require("maxLevelsUnlocked", maxLevelsUnlocked);
    check.Require("bossHealth", bossHealth);
    check.Require("destroyedBossEvent", destroyedBossEvent);
    check.Require("destroyedLimb", destroyedLimb);
}

}  // namespace korvex
