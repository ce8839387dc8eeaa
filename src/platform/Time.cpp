/*
 * Passes reads of the engine's clock through to callers and holds no state of its own beyond the
 * constant fixed step.
 */
#include "platform/Time.h"

#include <algorithm>

#include "platform/Engine.h"

namespace korvex {

namespace {
constexpr float kFixedStep = 0.02f;
}

float Time::DeltaTime() {
    const Engine::Clock& clock = Engine::Get().GetClock();
    // Inside a physics step the answer is 0.02, whatever the time scale.
    return clock.inFixedStep ? kFixedStep : clock.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Get().GetClock().unscaledDeltaTime; }
double Time::TimeSinceStart() { return Engine::Get().GetClock().time; }
double Time::UnscaledTimeSinceStart() { return Engine::Get().GetClock().unscaledTime; }
float Time::TimeScale() { return Engine::Get().GetClock().timeScale; }
// Negative input becomes 0, so game time can pause but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Get().GetClock().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return kFixedStep; }
uint64_t Time::FrameCount() { return Engine::Get().GetClock().frameCount; }

}  // namespace korvex
