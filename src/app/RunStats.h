#pragma once
#include <glm/glm.hpp>

#include "platform/Object.h"

namespace korvex {

/// Counts what a run's summary reports beyond the saved state: how often the run stopped, and how
/// long the vehicle sat stuck while the player steered.
class RunStats : public Object {
public:
    static RunStats& Get();
    /// Starts counting from zero, listens to the game's run-stopping events and samples the vehicle
    /// at the end of every frame.
    void Begin();
    int Deaths() const { return deaths; }
    /// Game seconds in which the stick was held but the vehicle moved slower than `kStuckSpeed`.
    float StuckSeconds() const { return stuckSeconds; }

    static constexpr float kStuckSpeed = 0.5f;  // metres per second over the ground
    static constexpr float kHeldStick = 0.2f;   // stick deflection, 0..1, that counts as steering

private:
    RunStats() : Object("Run Stats") {}
    void OnRunStopped() { ++deaths; }
    void SampleDriving();

    int deaths = 0;
    float stuckSeconds = 0.0f;
    bool hasLastPosition = false;
    glm::vec3 lastPosition{0.0f};
};

}  // namespace korvex
