#include "levels/SectionCrowdCensus.h"

#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"

namespace korvex {

SectionCrowdCensus* SectionCrowdCensus::instance = nullptr;

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

/// The object's zombie controller, looked for from the last component: the templates add it after
/// the collider, agent, wandering and body, and each type test on the way costs.
const ZombieController* ZombieOn(const GameObject& object) {
    const auto& components = object.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        if (const auto* zombie = dynamic_cast<const ZombieController*>(component->get());
            zombie && !zombie->IsBeingDestroyed())
            return zombie;
    return nullptr;
}

/// Calls `visit` on every zombie in `object`'s subtree, switched off or not. A zombie holds no other
/// zombie, so its own parts (body, bones, detection volumes) are not searched: in a late world they
/// are most of the objects, and looking through them was a fifth of the frame.
template <class Visit>
void ForEachZombieIn(const GameObject& object, Visit& visit) {
    for (Transform* child : object.transform.Children()) {
        const GameObject& below = child->gameObject();
        if (const ZombieController* zombie = ZombieOn(below)) {
            visit(*zombie);
            continue;
        }
        ForEachZombieIn(below, visit);
    }
}

}  // namespace

void SectionCrowdCensus::Awake() { instance = this; }

void SectionCrowdCensus::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SectionCrowdCensus::Update() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    timer += Time::DeltaTime();
    if (timer < countInterval) return;
    timer = 0.0f;
    Count(vehicle->transform().Position());
}

void SectionCrowdCensus::Count(const glm::vec3& vehicle) {
    crowds.clear();
    awakeZombies.clear();
    ++countVersion;
    if (!LevelSections::instance) return;
    for (LevelSection* section : LevelSections::instance->levelSections) {
        if (!section) continue;
        SectionCrowd crowd;
        crowd.section = section;
        GameObject* container = section->characterContainer;
        if (container) {
            crowd.awake = container->ActiveInHierarchy();
            // Culled zombies count too: a switched-off container still holds them, standing still.
            auto visit = [&](const ZombieController& zombie) {
                if (zombie.dead || zombie.gameObject().IsBeingDestroyed()) return;
                const glm::vec3 at = zombie.transform().Position();
                const float distance = Flat(at, vehicle);
                if (crowd.remaining == 0 || distance < crowd.nearestDistance) {
                    crowd.nearest = at;
                    crowd.nearestDistance = distance;
                }
                ++crowd.remaining;
                if (crowd.awake) awakeZombies.push_back(at);
            };
            ForEachZombieIn(*container, visit);
        }
        crowds.push_back(crowd);
    }
}

const SectionCrowdCensus::SectionCrowd* SectionCrowdCensus::NearestCrowd() const {
    const SectionCrowd* nearest = nullptr;
    for (const SectionCrowd& crowd : crowds)
        if (crowd.remaining > 0 && (!nearest || crowd.nearestDistance < nearest->nearestDistance))
            nearest = &crowd;
    return nearest;
}

int SectionCrowdCensus::Remaining() const {
    int remaining = 0;
    for (const SectionCrowd& crowd : crowds) remaining += crowd.remaining;
    return remaining;
}

}  // namespace korvex
