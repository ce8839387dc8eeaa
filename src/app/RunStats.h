#pragma once
#include "platform/Object.h"

namespace korvex {

/// Counts what a run's summary reports beyond the saved state: how often the run stopped.
class RunStats : public Object {
public:
    static RunStats& Get();
    /// Starts counting from zero and listens to the game's run-stopping events.
    void Begin();
    int Deaths() const { return deaths; }

private:
    RunStats() : Object("Run Stats") {}
    void OnRunStopped() { ++deaths; }
    int deaths = 0;
};

}  // namespace korvex
