#pragma once
#include <glm/glm.hpp>

// Look of the level progress bar and kill counter, in reference pixels of the 1080 x 1920 canvas.
namespace korvex::LevelProgressTuning {

inline constexpr glm::vec2 kBarPosition{0.0f, -190.0f};  // from the top centre
/// On a tall window the bar sits lower, clear of the fuel gauge and the carried cash beside it.
inline constexpr glm::vec2 kBarPositionPortrait{0.0f, -320.0f};
inline constexpr glm::vec2 kBarSize{620.0f, 58.0f};
inline constexpr float kBarCorner = 29.0f;
inline constexpr float kBadgeSize = 120.0f;
inline constexpr glm::vec2 kBadgeOffset{64.0f, 0.0f};  // from the bar's right end
inline constexpr float kPercentFont = 40.0f;
inline constexpr glm::vec2 kKillCountOffset{0.0f, -70.0f};  // below the bar
inline constexpr glm::vec2 kKillCountSize{300.0f, 60.0f};
inline constexpr float kKillCountFont = 46.0f;
/// The rematch round's line, under the kill count, in the end game only.
inline constexpr glm::vec2 kRoundOffset{0.0f, -130.0f};
inline constexpr glm::vec4 kRoundColor{1.0f, 0.85f, 0.25f, 1.0f};
inline constexpr float kKillIconSize = 56.0f;

inline constexpr glm::vec4 kTrackColor{0.10f, 0.12f, 0.16f, 0.75f};
inline constexpr glm::vec4 kBadgeColor{0.95f, 0.30f, 0.25f, 1.0f};
inline constexpr glm::vec4 kKillIconColor{0.92f, 0.92f, 0.88f, 1.0f};

/// The bar glides to each new fill instead of jumping.
inline constexpr bool kLerpFill = true;
/// Fill units per second while gliding.
inline constexpr float kLerpFillSpeed = 0.6f;

}  // namespace korvex::LevelProgressTuning
