#include "platform/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiPainter.h"

namespace korvex {

namespace {
constexpr float kGoldenAngle = 2.39996323f;  // radians: spreads sparks evenly without a pattern
constexpr int kWavesAlive = 2;               // a wave lives one period, so two overlap at most
}  // namespace

void UiParticles::Update() { elapsed += Time::UnscaledDeltaTime(); }

void UiParticles::Draw(UiPainter& painter, const UiFrame& frame) {
    if (wavePeriod <= 0.0f || sparkCount <= 0) return;
    // Waves start half a period apart so the burst never goes dark.
    const float spacing = wavePeriod * 0.5f;
    const int newest = static_cast<int>(elapsed / spacing);
    for (int wave = std::max(0, newest - kWavesAlive + 1); wave <= newest; ++wave) {
        const float age = (elapsed - static_cast<float>(wave) * spacing) / wavePeriod;
        if (age >= 0.0f && age < 1.0f) DrawWave(painter, frame, age, wave);
    }
}

void UiParticles::DrawWave(UiPainter& painter, const UiFrame& frame, float age, int wave) const {
    const glm::vec2 center = 0.5f * (frame.min + frame.max);
    const glm::vec2 half = 0.5f * frame.Size();
    const float eased = 1.0f - (1.0f - age) * (1.0f - age);  // fast out, slowing down
    for (int i = 0; i < sparkCount; ++i) {
        const float angle = static_cast<float>(i + wave * 7) * kGoldenAngle;
        // Sparks fly different distances so the burst reads as a cloud, not a ring.
        const float spread = 0.55f + 0.45f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        const glm::vec2 at = center + direction * half * (reach * spread * eased);
        glm::vec4 tint = i % 2 == 0 ? color : secondColor;
        tint.a *= 1.0f - age;
        painter.FillCircle(at, sparkRadius * (1.0f - 0.7f * age), tint);
    }
}

}  // namespace korvex
