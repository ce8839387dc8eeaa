#pragma once
#include <array>
#include <glm/glm.hpp>

// The saw rack: one arrangement per saw quantity level, one blade material per saw quality level.
// The upgrade buttons' price lists must allow as many purchases as there are levels here minus one.
namespace korvex::SawTuning {

/// Quantity level n shows n + 1 saws.
inline constexpr int kQuantityLevels = 5;

/// Blade colour per quality level: steel, copper, gold, emerald, sapphire, amethyst. No reds, so
/// the pulse of a saw grinding a too-strong zombie always reads.
inline constexpr std::array<glm::vec4, 6> kQualityColors = {{
    {0.72f, 0.74f, 0.78f, 1.0f},
    {0.86f, 0.50f, 0.28f, 1.0f},
    {1.00f, 0.80f, 0.18f, 1.0f},
    {0.22f, 0.84f, 0.44f, 1.0f},
    {0.24f, 0.56f, 1.00f, 1.0f},
    {0.76f, 0.36f, 0.96f, 1.0f},
}};
inline constexpr int kQualityLevels = static_cast<int>(kQualityColors.size());

// Pulse colours while grinding a too-strong zombie.
inline constexpr glm::vec4 kRedColor{1.0f, 0.12f, 0.10f, 1.0f};
inline constexpr glm::vec4 kHalfRedColor{1.0f, 0.55f, 0.50f, 1.0f};
/// The outline keeps this brightness and takes the blade's hue.
inline constexpr glm::vec4 kOutlineColor{0.10f, 0.10f, 0.12f, 1.0f};

// Geometry, metres. Saws sit in a shallow V in front of "Saw Pos": the outer ones trail.
inline constexpr float kBladeDiameter = 0.8f;
inline constexpr float kBladeThicknessScale = 1.6f;  // of the built-in blade's 0.06 m
inline constexpr float kSawSpacing = 0.62f;          // between neighbouring blade centres (they overlap)
inline constexpr float kForwardReach = 0.5f;         // blade centre ahead of the rack
inline constexpr float kTrailPerMetre = 0.3f;        // metres back per metre out from the centre
inline constexpr float kHeightStagger = 0.06f;       // neighbours alternate up and down so they never clip
inline constexpr glm::vec2 kArmSize{0.12f, 0.08f};   // width and height; each arm is as long as its reach
inline constexpr float kBarHeight = 0.12f;
inline constexpr float kBarDepth = 0.14f;
inline constexpr glm::vec4 kMountColor{0.30f, 0.31f, 0.34f, 1.0f};
/// Metres from a blade's centre that its saw hurts (each saw carries its own volume, so more saws
/// cut a wider swath; one saw reaches as far as the vehicle's front does).
inline constexpr float kHurtRadius = 1.7f;

/// Seconds per blade revolution.
inline constexpr float kSpinSeconds = 0.22f;

// Spin sparks, thrown forward from each blade's front edge in the blade's colour.
inline constexpr float kSparkRate = 14.0f;  // per second
inline constexpr glm::vec2 kSparkLifetime{0.25f, 0.45f};
inline constexpr glm::vec2 kSparkSpeed{2.5f, 4.5f};
inline constexpr glm::vec2 kSparkSize{0.05f, 0.10f};
inline constexpr float kSparkGravity = 7.0f;
inline constexpr float kSparkConeAngle = 35.0f;  // degrees

}  // namespace korvex::SawTuning
