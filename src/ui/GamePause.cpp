/*
 * Holds the time scale at 0 from enabling to disabling, then restores the saved one.
 */
#include "ui/GamePause.h"

#include "platform/Time.h"

namespace korvex {

void GamePause::OnEnable() {
    // Must be read before the zero is written, or closing would restore 0.
    scaleBefore = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    pausing = true;
}

void GamePause::Update() {
    if (pausing && Time::TimeScale() != 0.0f) Time::SetTimeScale(0.0f);
}

void GamePause::OnDisable() {
    if (!pausing) return;
    Time::SetTimeScale(scaleBefore);
    pausing = false;
}

}  // namespace korvex
