#pragma once
#include <array>
#include <glm/glm.hpp>

// The vehicle controller's authored numbers: stack, fuel, boosts' looks, drive speed, models per
// capacity level. Chosen so that a first run fills the stack a couple of times on one tank and a
// refill at the hub's depot takes a few seconds.
namespace korvex::VehicleTuning {

// ---- Capacity levels: one model per level and type, each bigger than the last.
inline constexpr int kCapacityLevels = 5;
/// Uniform scale of the model root per capacity level.
inline constexpr std::array<float, kCapacityLevels> kModelScale = {1.0f, 1.12f, 1.24f, 1.36f, 1.5f};
/// Stacks per capacity level ("Money Stacks" and the anchors below it), per vehicle type; a vehicle
/// holds stacks x (40 + 4 x level) bills. Each new vehicle at its first level holds more than the one
/// before it fully upgraded: car 80, 88, 144, 156, 224; motorbike 240, 264, 336, 364, 448; flying car
/// 480, 528, 624, 728, 896.
inline constexpr std::array<int, kCapacityLevels> kCarStacks = {2, 2, 3, 3, 4};
inline constexpr std::array<int, kCapacityLevels> kMotorbikeStacks = {6, 6, 7, 7, 8};
inline constexpr std::array<int, kCapacityLevels> kFlyingStacks = {12, 12, 13, 14, 16};
/// Bills per stack at capacity level 0 (each capacity level adds 4 to every stack).
inline constexpr int kBillsPerStack = 40;
/// Metres within which lying bills are pulled in, per level (tripled by the magnet boost).
inline constexpr std::array<float, kCapacityLevels> kMoneyVacuumRadius = {6.0f, 7.0f, 8.0f, 9.0f, 10.5f};

// ---- Cash stack
inline constexpr float kMoneyStackOffset = 0.05f;  // metres between two bills of a stack
inline constexpr glm::vec3 kStackedBillScale{0.75f, 1.0f, 0.75f};
inline constexpr glm::vec3 kStackedBillSize{0.5f, 0.04f, 1.0f};  // metres before the scale; under the stack step
inline constexpr glm::vec3 kBillBand{0.80f, 0.96f, 0.72f};        // the pale band across the note
inline constexpr glm::vec3 kBillSeal{0.08f, 0.36f, 0.12f};        // the dark mark at its centre
inline constexpr glm::vec4 kBillEdge{0.10f, 0.35f, 0.10f, 1.0f};  // outline
inline constexpr glm::vec4 kBillGreen{0.40f, 0.85f, 0.35f, 1.0f};
inline constexpr glm::vec4 kFlashingRed{1.0f, 0.12f, 0.12f, 1.0f};
inline constexpr float kColorLerpSpeed = 10.0f;
inline constexpr float kBillTrailSeconds = 0.25f;
inline constexpr float kBillTrailWidth = 0.25f;  // metres

// ---- Driving, per vehicle type: metres per second at speed level 0, and added per speed level.
// Each new vehicle at speed level 0 outruns the one before it at its top speed level (car 9 to
// 15.25 over five levels, motorbike 15.5 to 20.5, flying car 21 to 25).
inline constexpr float kCarDriveSpeed = 9.0f;
inline constexpr float kCarBoostPerSpeedLevel = 1.25f;
inline constexpr float kMotorbikeDriveSpeed = 15.5f;
inline constexpr float kMotorbikeBoostPerSpeedLevel = 1.0f;
inline constexpr float kFlyingDriveSpeed = 21.0f;
inline constexpr float kFlyingBoostPerSpeedLevel = 0.8f;
/// Well past every speed price list (and the paints): a saved level above it was edited in, and
/// would send the vehicle off the map.
inline constexpr int kMaxSpeedLevel = 20;
/// Body paint per speed level: vivid hues no prop of the world wears (the wrecks are faded), so the
/// player's vehicle never reads as scenery.
inline constexpr std::array<glm::vec4, 8> kSpeedLevelPaint = {{
    {0.00f, 0.80f, 0.76f, 1.0f},  // teal
    {0.62f, 1.00f, 0.05f, 1.0f},  // lime
    {1.00f, 0.16f, 0.62f, 1.0f},  // magenta
    {0.00f, 0.60f, 1.00f, 1.0f},  // azure
    {0.58f, 0.16f, 1.00f, 1.0f},  // violet
    {0.15f, 1.00f, 0.55f, 1.0f},  // mint
    {0.85f, 0.00f, 0.85f, 1.0f},  // fuchsia
    {0.20f, 0.22f, 1.00f, 1.0f},  // ultramarine
}};
/// Least colour difference (CIE76 delta E, lit by the world's sun and ambient light) between the
/// body paint and each of a world's ground, floor patches, roads, small props and ground haze.
inline constexpr float kMinPaintContrast = 40.0f;
/// Least linear RGB distance between a reserve paint and any of the world's prop paints.
inline constexpr float kPaintPropMargin = 0.25f;
/// Paints a world takes, in this order, in place of a speed level's paint that would melt into it.
inline constexpr std::array<glm::vec4, 5> kReservePaints = {{
    {0.30f, 1.00f, 0.00f, 1.0f},  // signal green
    {1.00f, 0.00f, 0.10f, 1.0f},  // pure red
    {1.00f, 1.00f, 0.00f, 1.0f},  // pure yellow
    {0.00f, 1.00f, 0.30f, 1.0f},  // spring green
    {0.00f, 1.00f, 1.00f, 1.0f},  // cyan
}};

// ---- Fuel
inline constexpr float kInitialTank = 1.0f;
/// Metres per second of body speed above which fuel burns (coasting to a stop burns nothing).
inline constexpr float kThresholdToConsumeGas = 0.5f;
/// Tank share per second at full stick, per fuel amount level: about 70 s of driving from full to dry
/// at level 0, twice that at the last level.
inline constexpr std::array<float, 8> kGasBurnPerSecondByLevel = {0.0130f, 0.0118f, 0.0107f, 0.0098f,
                                                                  0.0090f, 0.0082f, 0.0074f, 0.0066f};
/// Depot: seconds between refill steps, and the base tank share per step per fuel amount level
/// (times 1.7 in the step: an empty tank fills in about 6 s at level 0).
inline constexpr float kDepotTicSeconds = 0.25f;
inline constexpr std::array<float, 8> kDepotRefillPerTicByLevel = {0.025f, 0.027f, 0.029f, 0.031f,
                                                                   0.033f, 0.035f, 0.037f, 0.040f};
/// Tank share each refill step adds per refill speed level: every level takes at least one step
/// (0.25 s) off filling an empty tank at every fuel amount level, from about 6 s to under 1 s.
inline constexpr std::array<float, 8> kDepotRefillBonusPerTicBySpeedLevel = {0.0f,  0.02f, 0.045f, 0.075f,
                                                                             0.11f, 0.16f, 0.23f,  0.33f};
inline constexpr float kDepotVolumeRadius = 3.5f;  // metres
// The fuel gauge grows with the fuel amount level.
inline constexpr float kFuelGaugeMinScaleY = 0.6f;
inline constexpr float kFuelGaugeMaxScaleY = 1.0f;
inline constexpr int kFuelGaugeUpgradeCount = 8;  // entries of kGasBurnPerSecondByLevel

// ---- Looks of boosts and states
inline constexpr glm::vec4 kGoldColor{1.0f, 0.84f, 0.10f, 1.0f};
inline constexpr float kLowFuelTrailSeconds = 0.6f;
inline constexpr float kLowFuelTrailWidth = 0.45f;  // metres
inline constexpr glm::vec4 kLowFuelSmoke{0.25f, 0.25f, 0.28f, 0.8f};
// The flying car's hover.
inline constexpr float kHoverHeight = 0.6f;      // metres above the ground line
inline constexpr float kHoverAmplitude = 0.12f;  // metres
inline constexpr float kHoverCyclesPerSecond = 0.8f;

// ---- The body collider before the first model fits it, metres.
inline constexpr glm::vec3 kDefaultBodySize{1.8f, 1.2f, 3.4f};
/// Metres the vehicle's routes keep off solids: half the body's width with room to turn.
inline constexpr float kNavigationRadius = 1.2f;
/// Metres above the vehicle's origin where gas-can particles fly to.
inline constexpr float kGasTargetHeight = 1.8f;

}  // namespace korvex::VehicleTuning
