#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class NavMeshAgent;

/// Strolls an idle character to random reachable points around it at the end of each wander period.
/// Zombies and survivors share it; the period and radius come from the zombie manager.
class WanderingAI : public Component {
public:
    // Authored
    /// Carried in the template; not read.
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    int areaType = 0;
    /// True: wander around where the character stands now; false: around its home (the name reads
    /// the other way round; scenes author it as it is).
    bool navigateAroundOriginalPosition = false;

    // Run-time state
    /// Seconds: the current wander period.
    float wanderTimer = 0.0f;
    /// Seconds accumulated toward the next wander target.
    float timer = 0.0f;
    /// Fetched from the same object each time the component becomes active.
    NavMeshAgent* agent = nullptr;
    /// World position when the component first ran: the character's home.
    glm::vec3 originalPos{0.0f};

    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Picks a new target around the wander centre and sends the agent there when it is enabled.
    void ResetWander();
    /// A random point of the navigation mesh within `distance` of `origin` (uniform in the ball,
    /// then snapped to the mesh). False when no mesh point lies within `distance`.
    static bool RandomNavSphere(const glm::vec3& origin, float distance, glm::vec3& point);

private:
    /// A wander period drawn between the manager's bounds (the current one without a manager).
    float DrawWanderPeriod() const;
};

}  // namespace korvex
