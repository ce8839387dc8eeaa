/*
 * Chooses a body paint per speed level for a world by measuring how far each paint's lit colour
 * lies from the world's surfaces. Colours are lit in linear RGB, then compared in Lab, where plain
 * distance roughly follows what the eye sees. A level's own paint is kept if it passes; otherwise
 * the first suitable reserve replaces it.
 */
#include "content/vehicles/VehiclePaints.h"

#include <algorithm>
#include <cmath>

#include "content/levels/WorldThemes.h"
#include "content/vehicles/VehicleTuning.h"

namespace korvex::VehiclePaints {

namespace {

// Linear RGB to CIE L*a*b* under the D65 white.
glm::vec3 Lab(const glm::vec3& linear) {
    // Sun plus ambient light can push a channel past 1, so 1.4 counts as 1.0.
    const glm::vec3 c = glm::clamp(linear, glm::vec3(0.0f), glm::vec3(1.0f));
    const glm::vec3 xyz{0.4124f * c.r + 0.3576f * c.g + 0.1805f * c.b,
                        0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b,
                        0.0193f * c.r + 0.1192f * c.g + 0.9505f * c.b};
    const glm::vec3 white{0.9505f, 1.0f, 1.089f};
    // Near black a straight line replaces the cube root; at zero it yields 16/116, which makes the
    // lightness exactly 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const glm::vec3 n{f(xyz.x / white.x), f(xyz.y / white.y), f(xyz.z / white.z)};
    return {116.0f * n.y - 16.0f, 500.0f * (n.x - n.y), 200.0f * (n.y - n.z)};
}

// A reserve must not dress the vehicle like the world's landmarks and scenery either.
bool LooksLikeAProp(const glm::vec4& paint, const WorldTheme& theme) {
    // Compares unlit RGB without alpha: {0.3, 1, 0} against a prop of {0.3, 0.8, 0.1} is about
    // 0.22 apart, under the 0.25 margin, so it is refused.
    for (const glm::vec4& prop :
         {theme.smallPaint, theme.sceneryPaint, theme.landmarkPaints[0], theme.landmarkPaints[1]})
        if (glm::distance(glm::vec3(paint), glm::vec3(prop)) < VehicleTuning::kPaintPropMargin) return true;
    return false;
}

// Exact comparison is enough, since paints are copied unchanged from the tuning tables.
bool Used(const std::vector<glm::vec4>& paints, const glm::vec4& paint) {
    return std::find(paints.begin(), paints.end(), paint) != paints.end();
}

}  // namespace

float ContrastIn(const glm::vec4& paint, const WorldTheme& theme) {
    const glm::vec3 light = theme.sunColor + theme.ambientColor;
    const glm::vec3 seen = Lab(glm::vec3(paint) * light);
    float least = 1e9f;
    for (const glm::vec4& surface :
         {theme.ground, theme.floorPatch, theme.track, theme.smallPaint, theme.groundFog})
        least = std::min(least, glm::length(seen - Lab(glm::vec3(surface) * light)));
    return least;
}

std::vector<glm::vec4> ForWorld(int worldIndex) {
    const WorldTheme& theme = WorldThemeFor(worldIndex);
    std::vector<glm::vec4> paints;
    for (const glm::vec4& own : VehicleTuning::kSpeedLevelPaint) {
        // Stays the level's own paint when no reserve qualifies, so the list keeps one entry per
        // speed level.
        glm::vec4 chosen = own;
        if (ContrastIn(own, theme) < VehicleTuning::kMinPaintContrast)
            for (const glm::vec4& reserve : VehicleTuning::kReservePaints)
                if (!Used(paints, reserve) && !LooksLikeAProp(reserve, theme) &&
                    ContrastIn(reserve, theme) >= VehicleTuning::kMinPaintContrast) {
                    chosen = reserve;
                    break;
                }
        paints.push_back(chosen);
    }
    return paints;
}

}  // namespace korvex::VehiclePaints
