#pragma once
#include <array>
#include <glm/glm.hpp>

#include "retention/DailyEventType.h"

namespace korvex::DailyEventsTuning {

/// One authored daily mission: the text the player reads, what counts, how many, the cash it pays.
struct Mission {
    const char* name;
    DailyEventType type;
    int amountToComplete;
    int rewardAmount;
};

/// The configured mission list. Saves name missions by their position here: add new missions at the
/// end, and a reordered or shortened list only makes the next start draw a fresh set.
/// Amounts fit one evening of play; rewards are a few stashes' worth, more for rarer feats, and none
/// more than ten minutes of the second world's kill income (IncomeTuning).
inline constexpr std::array<Mission, 12> kMissions = {{
    {"Kill 150 zombies", DailyEventType::KillXZombies, 150, 120},
    {"Kill 400 zombies", DailyEventType::KillXZombies, 400, 300},
    {"Defeat a boss", DailyEventType::KillBossXTimes, 1, 300},
    {"Refuel 3 times", DailyEventType::RefuelXTimes, 3, 100},
    {"Buy 3 upgrades", DailyEventType::BuyXUpgrades, 3, 150},
    {"Blow up 5 boomers", DailyEventType::KillXBoomers, 5, 200},
    {"Stop 5 chargers", DailyEventType::KillXChargers, 5, 200},
    {"Rescue 2 survivors", DailyEventType::RescueXSurvivors, 2, 180},
    {"Shoot 60 zombies", DailyEventType::KillXZombiesWithGun, 60, 220},
    {"Blast 40 zombies with rockets", DailyEventType::KillXZombiesWithRL, 40, 250},
    {"Clear a world", DailyEventType::ClearXWorlds, 1, 300},
    {"Refuel 8 times", DailyEventType::RefuelXTimes, 8, 240},
}};

/// Game seconds the completion popup stays up.
inline constexpr float kPopupSeconds = 3.0f;

// Layout, reference pixels of the canvas (+y up). The panel fits a 1080-high landscape canvas
// above its 150-high ad banner, and a portrait phone.
inline constexpr glm::vec2 kOpenButtonPosition{40.0f, -330.0f};  // from the top-left corner
inline constexpr glm::vec2 kOpenButtonSize{150.0f, 150.0f};
inline constexpr glm::vec2 kPanelPosition{0.0f, 60.0f};  // centre above the screen's centre
inline constexpr glm::vec2 kPanelSize{900.0f, 820.0f};
inline constexpr glm::vec2 kCloseSize{110.0f, 110.0f};  // the cross in the top-right corner
inline constexpr glm::vec2 kRowSize{840.0f, 170.0f};
inline constexpr float kFirstRowY = 95.0f;  // centre of row 0 above the panel's centre
inline constexpr float kRowSpacing = 185.0f;
inline constexpr glm::vec2 kPopupPosition{0.0f, -300.0f};  // from the top edge
inline constexpr glm::vec2 kPopupSize{900.0f, 230.0f};
inline constexpr float kTitleFont = 76.0f;
inline constexpr float kObjectiveFont = 48.0f;
inline constexpr float kRewardFont = 54.0f;
inline constexpr float kSmallFont = 36.0f;
inline constexpr float kCorner = 32.0f;
/// Above the HUD, below ad overlays and the loading screen.
inline constexpr int kCanvasSortOrder = 20;

/// Shown on the panel while missions cannot count (the first world).
inline constexpr const char* kFirstWorldNote = "Missions count from the second world";

// Colours, linear RGBA.
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kPanelColor{0.17f, 0.20f, 0.29f, 1.0f};
inline constexpr glm::vec4 kRowColor{0.25f, 0.29f, 0.40f, 1.0f};
inline constexpr glm::vec4 kProgressColor{0.98f, 0.66f, 0.14f, 1.0f};
inline constexpr glm::vec4 kProgressEmpty{0.12f, 0.14f, 0.20f, 1.0f};
inline constexpr glm::vec4 kCheckColor{0.38f, 0.86f, 0.34f, 1.0f};
inline constexpr glm::vec4 kCoinColor{1.0f, 0.80f, 0.16f, 1.0f};
inline constexpr glm::vec4 kPopupColor{0.20f, 0.62f, 0.30f, 1.0f};
inline constexpr glm::vec4 kOpenButtonColor{0.94f, 0.45f, 0.16f, 1.0f};
inline constexpr glm::vec4 kCloseButtonColor{0.86f, 0.28f, 0.26f, 1.0f};
inline constexpr glm::vec4 kNoteColor{1.0f, 0.62f, 0.45f, 1.0f};

}  // namespace korvex::DailyEventsTuning
