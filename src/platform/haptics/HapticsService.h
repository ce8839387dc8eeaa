#pragma once
#include <vector>

struct _SDL_GameController;

namespace korvex {

enum class HapticImpact { Light, Medium };

/// The platform's vibration: a light and a medium impact through SDL game-controller rumble.
/// Every request is recorded, so headless runs and tests can see what was felt; without a
/// controller (or headless) nothing shakes.
class HapticsService {
public:
    static HapticsService& Instance();

    /// Opens the first game controller, if any; call once SDL's game-controller subsystem is up.
    void ConnectController();
    void Disconnect();
    void Play(HapticImpact impact);

    const std::vector<HapticImpact>& Played() const { return played; }
    void ClearRecord() { played.clear(); }

    // Rumble strength 0..1 (low and high frequency motors) and length, milliseconds.
    static constexpr float kLightStrength = 0.35f;
    static constexpr float kMediumStrength = 0.7f;
    static constexpr unsigned kLightMs = 40;
    static constexpr unsigned kMediumMs = 80;

private:
    std::vector<HapticImpact> played;
    _SDL_GameController* controller = nullptr;
};

}  // namespace korvex
