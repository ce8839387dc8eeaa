#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace korvex {

class LevelSection;

/// Counts the zombies left in each level section, switched on or culled, and finds the one nearest
/// the vehicle in each, so that the player can be shown where the horde still is. One per level
/// scene; the crowd pointer and the HUD's section counts read it.
class SectionCrowdCensus : public Component {
public:
    static SectionCrowdCensus* instance;

    static constexpr float kDefaultCountInterval = 0.25f;

    /// What is left of one section's horde.
    struct SectionCrowd {
        LevelSection* section = nullptr;
        int remaining = 0;  // live zombies in the section's character container
        glm::vec3 nearest{
            0.0f};  // the section's live zombie nearest the vehicle; unset while `remaining` is 0
        float nearestDistance = 0.0f;  // metres from the vehicle to `nearest`, height ignored
        bool awake = false;            // the section's container is switched on
    };

    // Authored
    /// Seconds between counts.
    float countInterval = kDefaultCountInterval;

    // Run-time state
    /// One entry per section of LevelSections, in its order, as of the last count.
    std::vector<SectionCrowd> crowds;
    /// Where the live zombies of switched-on sections stood at the last count.
    std::vector<glm::vec3> awakeZombies;
    /// Seconds since the last count; starts due, so the first frame counts.
    float timer = kDefaultCountInterval;
    /// Raised by one at every count, so that displays refresh only when something was counted.
    int countVersion = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Counts every section now, measuring from `vehicle`.
    void Count(const glm::vec3& vehicle);
    /// The section whose nearest live zombie is nearest the vehicle (the earlier one on a tie), or
    /// nullptr when no section holds a zombie.
    const SectionCrowd* NearestCrowd() const;
    /// Live zombies in all sections at the last count.
    int Remaining() const;
};

}  // namespace korvex
