#pragma once
#include <array>
#include <glm/glm.hpp>

// The hub's authored values: where things stand (metres, in the hub's own frame, +z toward the gate
// and the level; the camera looks on from -z, so buildings on the gate side face -z), the bank's
// timing and the tiles' prices. Chosen so that a first run of about forty
// bills buys the first tile and leaves some change.
namespace korvex::HubTuning {

/// Half the side of the square plaza; the hub area volume covers it.
inline constexpr float kHalfSize = 18.0f;
inline constexpr float kAreaHeight = 6.0f;

// Bank: a bill every 0.12 s at first, two a tick after about 7 s, six a tick after about 25 s.
inline constexpr float kBankTicSeconds = 0.12f;
inline constexpr float kBankSpeedUpFactor = 0.027f;
inline constexpr int kBankMaxBillsPerTick = 6;
/// Seconds off the pad before a visit ends: parked on its edge the vehicle flickers in and out.
inline constexpr float kBankExitGraceSeconds = 0.5f;
inline constexpr glm::vec3 kBankPosition{-11.0f, 0.0f, 12.0f};  // facing -z
inline constexpr glm::vec3 kBankPadPosition{-11.0f, 0.0f, 4.5f};
inline constexpr glm::vec3 kBankPadSize{6.0f, 3.0f, 5.0f};
/// Where the bills land: the chute on the bank's roof, relative to the bank.
inline constexpr glm::vec3 kStashPointOffset{0.0f, 9.0f, 0.0f};

inline constexpr glm::vec3 kFuelDepotPosition{11.0f, 0.0f, 10.0f};  // facing -z
inline constexpr glm::vec3 kStartPosition{0.0f, 0.0f, -3.0f};     // facing the gate

// Gate: leaves swing from posts at +-kGateHalfWidth; its volume opens them a few metres ahead.
inline constexpr float kGateHalfWidth = 4.0f;
inline constexpr glm::vec3 kGateVolumeSize{10.0f, 4.0f, 12.0f};
inline constexpr float kGateOpenAngle = 100.0f;   // degrees
inline constexpr float kGateSwingSpeed = 280.0f;  // degrees per second

// The shops' pads; driving onto one opens its shop.
inline constexpr glm::vec3 kUpgradePadPosition{0.0f, 0.0f, -12.0f};
inline constexpr glm::vec3 kVehicleShopPadPosition{-13.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kWeaponsShopPadPosition{13.0f, 0.0f, -1.0f};
inline constexpr float kShopPadRadius = 2.6f;
inline constexpr float kShopVolumeHeight = 3.0f;

/// What a tile unlocks.
enum class TileLook { WatchTower, SurvivorCamp };

struct TileSpec {
    const char* id;     // the tile's ID in its saved keys
    const char* name;
    TileLook look;
    int price;
    glm::vec3 position;
};

inline constexpr std::array<TileSpec, 2> kTiles = {{
    {"0", "Watch Tower", TileLook::WatchTower, 35, {-11.0f, 0.0f, -10.0f}},
    {"1", "Survivor Camp", TileLook::SurvivorCamp, 250, {11.0f, 0.0f, -10.0f}},
}};
inline constexpr glm::vec3 kPayZoneSize{4.5f, 3.0f, 4.5f};
/// Metres above the tile: high enough that from the camera at the start the tag rides over the
/// signs of the bank, the fuel depot and the side shops, which stand farther back.
inline constexpr float kPriceTagHeight = 7.5f;
/// Metres above the bank's and the fuel depot's pads, low enough to stay under the tiles' tags.
inline constexpr float kBuildingSignHeight = 1.6f;
/// The unlocked building stands this far behind the pad (toward the fence), clear of a parked vehicle.
inline constexpr float kUnlockedSetBack = 4.5f;
/// World-canvas signs over the hub, as a share of the screen interface's scale.
inline constexpr float kSignScale = 0.6f;

}  // namespace korvex::HubTuning
