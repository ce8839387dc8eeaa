/*
 * Takes a timed census of the living zombies by level section. Update waits for a vehicle and for
 * the interval, then Count rebuilds `crowds` and `awakeZombies` from nothing: first an entry per
 * section, then each listed zombie is credited to the section whose container is among its
 * ancestors. NearestCrowd and Remaining read only those stored results, so their answers are as
 * old as the last count.
 */
#include "levels/SectionCrowdCensus.h"

#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex {

SectionCrowdCensus* SectionCrowdCensus::instance = nullptr;

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

/// The crowd whose section's container holds `zombie` (at any depth), or nullptr.
SectionCrowdCensus::SectionCrowd* CrowdHolding(const ZombieController& zombie,
                                               std::vector<SectionCrowdCensus::SectionCrowd>& crowds) {
    // Climbs from the parent upward, so where containers are nested the innermost one claims the
    // zombie. A section without a container matches nothing, because the compared address is never
    // null.
    for (const Transform* t = zombie.transform().Parent(); t; t = t->Parent())
        for (SectionCrowdCensus::SectionCrowd& crowd : crowds)
            if (crowd.section->characterContainer == &t->gameObject()) return &crowd;
    return nullptr;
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
    // The overshoot is dropped, not carried over: with frames of 0.1 s and an interval of 0.25 s,
    // a count comes every 0.3 s.
    timer = 0.0f;
    Count(vehicle->transform().Position());
}

void SectionCrowdCensus::Count(const glm::vec3& vehicle) {
    crowds.clear();
    awakeZombies.clear();
    // Raised before the early returns, so a count that finds no sections or no manager still makes
    // displays refresh.
    ++countVersion;
    if (!LevelSections::instance) return;
    for (LevelSection* section : LevelSections::instance->levelSections) {
        if (!section) continue;
        SectionCrowd crowd;
        crowd.section = section;
        if (const GameObject* container = section->characterContainer) crowd.awake = container->ActiveInHierarchy();
        crowds.push_back(crowd);
    }
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return;
    // The manager's list of the level's zombies, not a search of the sections' trees. Culled zombies
    // count too: a switched-off container still holds them, standing still.
    for (const Ref<ZombieController>& listed : manager->zombies) {
        const ZombieController* zombie = listed.Get();
        if (!zombie || zombie->dead || zombie->gameObject().IsBeingDestroyed()) continue;
        // Points into `crowds`, which has stopped growing by now, so the pointer stays valid while
        // it is written through.
        SectionCrowd* crowd = CrowdHolding(*zombie, crowds);
        if (!crowd) continue;
        const glm::vec3 at = zombie->transform().Position();
        const float distance = Flat(at, vehicle);
        // The first zombie is taken at any distance; without the test for 0, the initial
        // `nearestDistance` of 0 could never be beaten.
        if (crowd->remaining == 0 || distance < crowd->nearestDistance) {
            crowd->nearest = at;
            crowd->nearestDistance = distance;
        }
        ++crowd->remaining;
        if (crowd->awake) awakeZombies.push_back(at);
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
