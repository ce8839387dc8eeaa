#pragma once

namespace korvex {

/// Advances every running tween once a frame (filled in by the tween library).
class TweenManager {
public:
    void Advance(float deltaTime, float unscaledDeltaTime);
    void KillAll();
};

}  // namespace korvex
