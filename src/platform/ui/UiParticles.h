#pragma once
#include <glm/glm.hpp>

#include "platform/ui/UiGraphic.h"

namespace korvex {

/// A particle effect drawn in the interface: sparks that burst from the middle of the rectangle,
/// drift outwards and fade, in waves, for as long as the object is active. It runs in real time, so
/// it plays over a paused game. The pattern is fixed (no random draws), so it never disturbs the
/// game's seeded random source.
class UiParticles : public UiGraphic {
public:
    // Authored look
    int sparkCount = 24;          // per wave
    float wavePeriod = 0.9f;      // real seconds between waves; each spark lives one period
    float reach = 0.6f;           // how far a spark flies, as a share of the rectangle's half-size
    float sparkRadius = 14.0f;    // reference pixels at birth; shrinks to nothing
    glm::vec4 secondColor{1.0f};  // every other spark; the first colour is Color()

    /// Real seconds since the effect was last switched on.
    float Elapsed() const { return elapsed; }

    void OnEnable() override { elapsed = 0.0f; }
    void Update() override;
    void Draw(UiPainter& painter, const UiFrame& frame) override;

private:
    void DrawWave(UiPainter& painter, const UiFrame& frame, float age, int wave) const;

    float elapsed = 0.0f;
};

}  // namespace korvex
