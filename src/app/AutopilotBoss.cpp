#include "app/AutopilotBoss.h"

#include <limits>

#include "platform/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "zombies/BossBodyPose.h"
#include "zombies/BossController.h"
#include "zombies/BossLimb.h"

namespace korvex {

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

BossController* AutopilotBoss::Boss(bool lookUp) {
    // The boss waits switched off in the scene; a player notices it once it walks in.
    if (!boss && lookUp)
        if (GameObject* found = GameObject::Find("Boss")) boss = found->GetComponent<BossController>();
    BossController* current = boss.Get();
    if (!current || !current->gameObject().ActiveInHierarchy() || current->Dead()) return nullptr;
    return current;
}

bool AutopilotBoss::Fighting() { return Boss(true) != nullptr; }

std::optional<glm::vec3> AutopilotBoss::Target(const glm::vec3& car) {
    BossController* current = Boss(false);
    if (!current) return std::nullopt;
    if (auto away = FleeFromSlam(*current, car)) return away;
    std::optional<glm::vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (BossLimb* limb : current->gameObject().GetComponentsInChildren<BossLimb>()) {
        // A flashing limb is already taking its hits; a player goes for the next one.
        if (limb->Destroyed() || limb->hittingLimb) continue;
        const glm::vec3 at = limb->transform().Position();
        if (const float d = Flat(at, car); d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    if (best) return best;
    const glm::vec3 centre = current->transform().Position();
    glm::vec3 out = car - centre;
    out.y = 0.0f;
    if (glm::length(out) < 1e-3f) out = {1.0f, 0.0f, 0.0f};
    return centre + glm::normalize(out) * waitDistance;
}

// The raised arms are the warning: the blow lands in front of the boss.
std::optional<glm::vec3> AutopilotBoss::FleeFromSlam(BossController& current, const glm::vec3& car) const {
    const BossBodyPose* pose = current.gameObject().GetComponent<BossBodyPose>();
    if (!pose || !pose->WindingUp() || !pose->slamTrigger) return std::nullopt;
    const auto* reach = dynamic_cast<const SphereCollider*>(pose->slamTrigger);
    const glm::vec3 impact = pose->slamTrigger->transform().Position();
    const float radius = reach ? reach->Radius() : 0.0f;
    if (Flat(impact, car) > radius + fleeMargin) return std::nullopt;
    glm::vec3 away = car - impact;
    away.y = 0.0f;
    if (glm::length(away) < 1e-3f) away = -current.transform().Forward();
    return car + glm::normalize(away) * fleeDistance;
}

}  // namespace korvex
