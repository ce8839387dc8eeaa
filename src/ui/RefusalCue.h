#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class GameObject;
class UiGraphic;
class UiRect;

/// What a refused purchase shows on the price the player tapped: the price shakes sideways, a red
/// flash over it fades, and a short message ("Not enough cash!") stands over it for a moment. Runs
/// on real time, so it plays in a shop that froze the game.
class RefusalCue : public Component {
public:
    // Authored
    float shakeSeconds = 0.35f;
    float shakeAmplitude = 18.0f;  // reference pixels at the start, easing to 0
    float shakeCyclesPerSecond = 14.0f;
    float flashSeconds = 0.45f;  // the flash fades from full to clear over this
    float messageSeconds = 1.2f;

    // Scene references
    UiRect* shaken = nullptr;       // the price's rectangle
    UiGraphic* flash = nullptr;     // drawn over the price, clear at rest
    GameObject* message = nullptr;  // hidden at rest

    /// Starts the cue from the beginning (a second tap restarts it).
    void Play();
    bool Playing() const { return playing; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Settle();

    bool playing = false;
    float elapsed = 0.0f;  // seconds of real time since Play
    glm::vec2 restPosition{0.0f};
    float flashAlpha = 1.0f;  // the flash's authored alpha at full
};

}  // namespace korvex
