#pragma once
#include <array>
#include <glm/glm.hpp>

// The world map's look and layout. Reference pixels of the 1080 x 1920 canvas, +y up.
namespace korvex::WorldMapTuning {

/// Above the play screen, its shops and lose screen; below the settings panel and the ads.
inline constexpr int kCanvasSortOrder = 25;
/// The map button: just under the play screen's canvas (10), with the rest of the play screen.
inline constexpr int kButtonSortOrder = 9;
/// The screen that covers a world change.
inline constexpr int kTransitionSortOrder = 90;

/// One island per world, bottom to top, swinging left and right of the column's middle.
inline constexpr float kIslandSpacing = 430.0f;
inline constexpr float kFirstIslandY = 360.0f;  // the first island's middle, above the content's foot
inline constexpr float kTopMargin = 520.0f;     // above the last island, under the title bar
inline constexpr float kIslandSwing = 190.0f;
inline constexpr glm::vec2 kIslandSize{400.0f, 250.0f};
inline constexpr glm::vec2 kShoreMargin{56.0f, 44.0f};  // sand around the island's green
inline constexpr glm::vec2 kSparkleSize{720.0f, 560.0f};
/// The islands scroll between the title bar and the ad banner's strip at the foot of the screen.
inline constexpr float kTitleBarHeight = 180.0f;
inline constexpr float kFootMargin = 170.0f;
/// Where the presentation leaves the new island: a little below the middle, clear of the title bar.
inline constexpr float kSnapOffset = -120.0f;

/// The sharper-saws button, shown in the end game in a strip of its own under the title bar, so
/// the islands scroll under it instead of behind the button.
inline constexpr float kSawPowerBarHeight = 190.0f;
inline constexpr glm::vec2 kSawPowerSize{440.0f, 160.0f};
inline constexpr glm::vec4 kSawPowerGreen{0.20f, 0.62f, 0.30f, 1.0f};

inline constexpr glm::vec4 kSea{0.16f, 0.46f, 0.72f, 1.0f};
inline constexpr glm::vec4 kSand{0.93f, 0.84f, 0.58f, 1.0f};
inline constexpr glm::vec4 kTitleBar{0.08f, 0.08f, 0.11f, 0.85f};
inline constexpr glm::vec4 kCloseRed{0.92f, 0.22f, 0.20f, 1.0f};
inline constexpr glm::vec4 kMapButtonBlue{0.18f, 0.55f, 0.85f, 1.0f};
inline constexpr glm::vec4 kSparkGold{1.0f, 0.85f, 0.25f, 1.0f};
inline constexpr glm::vec4 kSparkWhite{1.0f, 1.0f, 0.95f, 1.0f};
inline constexpr glm::vec4 kPathDot{0.95f, 0.95f, 0.90f, 0.55f};

/// Each world's ground colour on its island, in play order.
inline constexpr std::array<glm::vec4, 10> kIslandColors = {{
    {0.40f, 0.78f, 0.34f, 1.0f},  // green fields
    {0.86f, 0.66f, 0.38f, 1.0f},  // dust
    {0.86f, 0.93f, 0.98f, 1.0f},  // snow
    {0.36f, 0.50f, 0.30f, 1.0f},  // swamp
    {0.62f, 0.30f, 0.85f, 1.0f},  // neon
    {0.80f, 0.32f, 0.22f, 1.0f},  // red rock
    {0.55f, 0.45f, 0.38f, 1.0f},  // rust
    {0.38f, 0.36f, 0.36f, 1.0f},  // ash
    {0.22f, 0.68f, 0.56f, 1.0f},  // jade
    {0.30f, 0.20f, 0.36f, 1.0f},  // the dead city
}};

/// Game seconds the victory banner holds after the boss dies, and real seconds of its fade out: the
/// hold outlasts the boss's death burst (at most 3 s), and the map opens once the banner is gone.
inline constexpr float kVictoryBannerHold = 3.0f;
inline constexpr float kVictoryBannerFade = 0.3f;
/// Seconds after a boss dies before the map opens with the unlock.
inline constexpr float kOpenAfterBossDeath = kVictoryBannerHold + kVictoryBannerFade;
/// Real seconds of the map's fade in and out.
inline constexpr float kFadeDuration = 0.25f;
/// The victory banner sits above the play screen and under the map.
inline constexpr int kVictoryBannerSortOrder = 24;
inline constexpr glm::vec2 kVictoryBannerPosition{0.0f, 260.0f};  // from the screen's middle
inline constexpr glm::vec2 kVictoryBannerSize{960.0f, 330.0f};
inline constexpr glm::vec4 kVictoryRibbon{0.10f, 0.09f, 0.13f, 0.92f};
inline constexpr glm::vec4 kVictoryGold{1.0f, 0.80f, 0.12f, 1.0f};

}  // namespace korvex::WorldMapTuning
