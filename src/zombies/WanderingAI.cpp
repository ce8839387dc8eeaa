/*
 * Sends an idle character on random strolls over the navigation mesh. Update adds up frame time
 * until the period is over, restarts the count, draws the next period and has ResetWander pick a
 * target for the agent. Period bounds and radius are read from the manager at each use, so a
 * tuning change counts from the next draw.
 */
#include "zombies/WanderingAI.h"

#include <glm/gtx/norm.hpp>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationService.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

/// Uniform in the unit ball by rejection: a fixed number of draws on average, same on every platform.
glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::length2(p) <= 1.0f) return p;
    }
}

}  // namespace

float WanderingAI::DrawWanderPeriod() const {
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return wanderTimer;
    return Random::Range(manager->minTimeToWander, manager->maxTimeToWander);
}

void WanderingAI::OnEnable() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    wanderTimer = DrawWanderPeriod();
}

void WanderingAI::Start() {
    originalPos = transform().Position();
    // Needs the period that OnEnable draws; the random start keeps characters that appear together
    // from all walking off at once.
    timer = Random::Range(0.0f, wanderTimer);
}

void WanderingAI::Update() {
    timer += Time::DeltaTime();
    if (timer < wanderTimer) return;
    // Drawn against the old period, before the new one replaces it: with periods of 8 and then 6
    // seconds, a draw of 2 leaves 4 seconds to the next stroll.
    timer = Random::Range(0.0f, wanderTimer);
    wanderTimer = DrawWanderPeriod();
    ResetWander();
}

void WanderingAI::ResetWander() {
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return;
    const glm::vec3 centre = navigateAroundOriginalPosition ? transform().Position() : originalPos;
    glm::vec3 target;
    // A failed sample keeps the current destination rather than sending the agent somewhere undefined.
    if (!RandomNavSphere(centre, manager->wanderRadius, target)) return;
    if (agent && agent->IsActiveAndEnabled()) agent->SetDestination(target);
}

bool WanderingAI::RandomNavSphere(const glm::vec3& origin, float distance, glm::vec3& point) {
    const glm::vec3 candidate = origin + InsideUnitSphere() * distance;
    const NavSurface* surface = NavigationService::Get().Surface();
    if (!surface) return false;
    const std::optional<glm::vec3> hit = surface->SamplePosition(candidate, distance, NavAreas::kAllAreas);
    if (!hit) return false;
    // Written only on success, so a caller must not read the point after false.
    point = *hit;
    return true;
}

}  // namespace korvex
