/*
 * Builds the two tables behind the debug console, one of editable values and one of runnable
 * actions, and looks rows up by full path. Small template factories turn a console cell, a plain
 * console field or a property of the level's water or ground into a row with a getter and a
 * setter. A read or write gets the console as an argument, so the rows hold no console of their
 * own. Both tables are built on first use and then shared by all callers, which lets the lookups
 * hand out pointers into them.
 */
#include "console/ConsoleMenu.h"

#include <array>
#include <climits>

#include "console/UAConsoleController.h"
#include "levels/SetWater.h"
#include "levels/UpdateGroundMaterial.h"
#include "platform/Time.h"

namespace korvex {

namespace {

using Console = UAConsoleController;
// A pointer to a member of the console that is itself a pointer to a cell. Using it takes two
// steps: pick the member out of a given console, then follow the cell pointer, which may be null.
template <class Cell>
using CellField = Cell* Console::*;

// Upgrade levels past their price and look lists are clamped where the lists are read; the console
// still keeps them in a range a person can type.
constexpr double kMaxUpgradeLevel = 99.0;
// The lower bound stays above zero, so the scale ranges offered here never include a size of
// nothing or a mirrored, negative one.
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 20.0;
// The TimeScale row pairs this with a minimum of 0, so stopping game time is inside its range.
constexpr double kMaxTimeScale = 10.0;
// Material lists are scene content: an index past the level's list is logged and ignored there.
constexpr double kMaxMaterialIndex = 99.0;

// The position in this list is the number stored for the variant, so the names must stand in the
// order of the enum's values. Too many names fail to compile, but too few leave empty names at the
// end without any error.
constexpr std::array<std::string_view, Console::kMoneyPickupVariantCount> kMoneyVariantNames = {
    "Cash", "Coin", "Bones", "Skull"};

// The field is a template argument and not a function argument, so both lambdas know it at compile
// time and capture nothing. Each cell gets its own pair of functions.
template <CellField<BoolScriptableData> Field>
ConsoleEntry BoolCell(std::string_view path, std::string_view name) {
    // The row is filled by position: path, name, type, minimum, maximum, variant names, getter,
    // setter. A new member in the middle of ConsoleEntry would shift every row built this way.
    return {path, name, ConsoleValueType::Bool, 0.0, 1.0, {},
            [](const Console& console) -> ConsoleValue {
                // A cell not assigned on the console reads as false. The parentheses are needed
                // because -> binds tighter than .* does.
                return console.*Field ? (console.*Field)->Value() : false;
            },
            [](Console& console, const ConsoleValue& value) {
                // With no cell the write is dropped before the value is looked at. Otherwise the
                // value must hold a bool, since std::get throws on any other alternative.
                if (console.*Field) (console.*Field)->SetValue(std::get<bool>(value));
            }};
}

// Min and max are only recorded in the row; the setter stores the number it is given. Keeping to
// the range is up to the code that calls the setter.
template <CellField<IntScriptableData> Field>
ConsoleEntry IntCell(std::string_view path, std::string_view name, double min, double max) {
    return {path, name, ConsoleValueType::Int, min, max, {},
            [](const Console& console) -> ConsoleValue { return console.*Field ? (console.*Field)->Value() : 0; },
            [](Console& console, const ConsoleValue& value) {
                if (console.*Field) (console.*Field)->SetValue(std::get<int>(value));
            }};
}

template <CellField<FloatScriptableData> Field>
ConsoleEntry FloatCell(std::string_view path, std::string_view name, double min, double max) {
    return {path, name, ConsoleValueType::Float, min, max, {},
            [](const Console& console) -> ConsoleValue {
                // The fallback is 0.0f so that both branches are float. A plain 0.0 would turn the
                // whole expression into a double, which is not the type the setter reads back.
                return console.*Field ? (console.*Field)->Value() : 0.0f;
            },
            [](Console& console, const ConsoleValue& value) {
                if (console.*Field) (console.*Field)->SetValue(std::get<float>(value));
            }};
}

// For switches that are plain bools in the console itself. There is no pointer to check, and a
// write is a bare assignment that notifies nobody, so code using such a switch has to read the
// field.
template <bool Console::*Field>
ConsoleEntry BoolField(std::string_view path, std::string_view name) {
    return {path, name, ConsoleValueType::Bool, 0.0, 1.0, {},
            [](const Console& console) -> ConsoleValue { return console.*Field; },
            [](Console& console, const ConsoleValue& value) { console.*Field = std::get<bool>(value); }};
}

/// A colour of the level's water or ground, through its component's getter and setter.
template <class Owner, Owner* (Console::*Find)() const, glm::vec4 (Owner::*Get)() const,
          void (Owner::*Set)(const glm::vec4&)>
ConsoleEntry LevelColor(std::string_view path, std::string_view name) {
    // Find runs again on each read and write, so the row keeps no pointer to a component that
    // could go away with its level.
    return {path, name, ConsoleValueType::Color, 0.0, 1.0, {},
            [](const Console& console) -> ConsoleValue {
                const Owner* owner = (console.*Find)();
                // Without such a component the colour reads as all zeros, alpha included, and a
                // write does nothing.
                return owner ? (owner->*Get)() : glm::vec4(0.0f);
            },
            [](Console& console, const ConsoleValue& value) {
                if (Owner* owner = (console.*Find)()) (owner->*Set)(std::get<glm::vec4>(value));
            }};
}

/// The material index of the level's water or ground.
template <class Owner, Owner* (Console::*Find)() const, int (Owner::*Get)() const, void (Owner::*Set)(int)>
ConsoleEntry LevelMaterial(std::string_view path, std::string_view name) {
    return {path, name, ConsoleValueType::Int, 0.0, kMaxMaterialIndex, {},
            [](const Console& console) -> ConsoleValue {
                const Owner* owner = (console.*Find)();
                // Index 0 is also what a level without the component reports, so a 0 here does not
                // prove that the component exists.
                return owner ? (owner->*Get)() : 0;
            },
            [](Console& console, const ConsoleValue& value) {
                if (Owner* owner = (console.*Find)()) (owner->*Set)(std::get<int>(value));
            }};
}

// The texts are what lookups match, and they need not follow the member names: disableFailScreen
// is found as "UI/TurnOffFailScreen". Keep each path and name pair unique, because a search stops
// at the first match.
std::vector<ConsoleEntry> BuildEntries() {
    // A double holds INT_MAX exactly, as 2147483647; a float would round it up to 2147483648,
    // which no int can hold.
    constexpr double kAnyInt = static_cast<double>(INT_MAX);
    return {
        {"General", "TimeScale", ConsoleValueType::Float, 0.0, kMaxTimeScale, {},
         [](const Console&) -> ConsoleValue { return Time::TimeScale(); },
         [](Console&, const ConsoleValue& value) { Time::SetTimeScale(std::get<float>(value)); }},
        {"Levels", "CurrentLevel", ConsoleValueType::Int, static_cast<double>(INT_MIN), kAnyInt, {},
         [](const Console& console) -> ConsoleValue { return console.newLevelToLoad; },
         [](Console& console, const ConsoleValue& value) { console.newLevelToLoad = std::get<int>(value); }},
        FloatCell<&Console::gasAmount>("Gameplay", "GasAmount", 0.0, 1.0),
        IntCell<&Console::cashInBank>("Gameplay", "CashInBank", 0.0, kAnyInt),
        BoolCell<&Console::collectMoneyAutomatically>("Gameplay", "CollectMoneyAutomatically"),
        BoolCell<&Console::fatZombiesEnabled>("Gameplay/Zombies", "FatZombiesEnabled"),
        BoolCell<&Console::chargerZombieEnabled>("Gameplay/Zombies", "ChargerZombieEnabled"),
        BoolCell<&Console::doubleZombiesEnabled>("Gameplay/Zombies", "DoubleZombiesEnabled"),
        BoolField<&Console::turnOffZombieCulling>("Gameplay/Zombies", "TurnOffZombieCulling"),
        BoolCell<&Console::autoRescueSurvivor>("Gameplay/Survivors", "AutoRescueSurvivor"),
        BoolField<&Console::turnOffRVPickups>("Gameplay/Pickups", "TurnOffRVPickups"),
        BoolField<&Console::turnOffGasCans>("Gameplay/Pickups", "TurnOffGasCans"),
        IntCell<&Console::refillRateLevel>("Gameplay/Upgrades/Fuel", "RefillRateLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::fuelAmountLevel>("Gameplay/Upgrades/Fuel", "FuelAmountLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::sawQualityLevel>("Gameplay/Upgrades/Saws", "SawQualityLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::sawQuantityLevel>("Gameplay/Upgrades/Saws", "SawQuantityLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::gunDamageLevel>("Gameplay/Upgrades/Gun", "GunDamageLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::gunFireRateLevel>("Gameplay/Upgrades/Gun", "GunFireRateLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::rocketLauncherDamageLevel>("Gameplay/Upgrades/Rocket Launcher",
                                                     "RocketLauncherDamageLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::rocketLauncherBlastRadius>("Gameplay/Upgrades/Rocket Launcher",
                                                     "RocketLauncherBlastRadius", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::vehicleLoadLevel>("Gameplay/Upgrades/Vehicle", "VehicleLoadLevel", 0.0, kMaxUpgradeLevel),
        IntCell<&Console::vehicleSpeedLevel>("Gameplay/Upgrades/Vehicle", "VehicleSpeedLevel", 0.0,
                                             kMaxUpgradeLevel),
        BoolCell<&Console::fakeUpgradePanelEnabled>("Camera", "FakeUpgradePanelEnabled"),
        BoolCell<&Console::fakeCameraZoomInOutEnabled>("Camera", "FakeCameraZoomInOutEnabled"),
        FloatCell<&Console::cameraDistance>("Camera", "CameraDistance", 1.0, 200.0),
        FloatCell<&Console::cameraTilt>("Camera", "CameraTilt", -89.0, 89.0),
        FloatCell<&Console::cameraSideTilt>("Camera", "CameraSideTilt", -180.0, 180.0),
        BoolCell<&Console::warpHomeButtonEnabled>("UI", "WarpHomeButtonEnabled"),
        BoolCell<&Console::disableTutorial>("UI", "DisableTutorial"),
        BoolCell<&Console::turnOffFuelMeter>("UI", "TurnOffFuelMeter"),
        BoolCell<&Console::turnOffCashUI>("UI", "TurnOffCashUI"),
        BoolCell<&Console::forceEnableIdleEarnings>("UI", "ForceEnableIdleEarnings"),
        BoolCell<&Console::turnOffUI>("UI", "TurnOffUI"),
        BoolCell<&Console::disableFailScreen>("UI", "TurnOffFailScreen"),
        BoolCell<&Console::hideJoystick>("UI", "HideJoystick"),
        BoolCell<&Console::fakeUIEnabled>("UI", "FakeUIEnabled"),
        IntCell<&Console::amountIdleEarningsOnEnable>("UI/Idle Earnings", "AmountIdleEarningsOnEnable", 0.0, kAnyInt),
        BoolCell<&Console::adsEnabled>("Ads", "AdsEnabled"),
        {"Visuals/Money", "MoneyPickupType", ConsoleValueType::Variant, 0.0,
         static_cast<double>(kMoneyVariantNames.size() - 1), kMoneyVariantNames,
         [](const Console& console) -> ConsoleValue { return static_cast<int>(console.GetMoneyPickupType()); },
         [](Console& console, const ConsoleValue& value) {
             // The cast checks nothing, so the index must lie within the row's range, 0 to the
             // number of names less one. Index 2, listed as "Bones", becomes the enum value 2.
             console.SetMoneyPickupType(static_cast<Console::MoneyPickupVariants>(std::get<int>(value)));
         }},
        BoolCell<&Console::enableFancyOutlines>("Visuals/VFX", "EnableFancyOutlines"),
        BoolField<&Console::spawnPlusOneOnDeath>("Visuals/VFX", "SpawnPlusOneOnDeath"),
        BoolCell<&Console::toggleWaterOn>("Visuals/Environment", "ToggleWaterOn"),
        {"Visuals/Colors/Zombies", "HalfBlackHalfWhite", ConsoleValueType::Bool, 0.0, 1.0, {},
         [](const Console& console) -> ConsoleValue {
             // Written out instead of using BoolCell because only the read goes straight to the
             // cell; the write passes through the console's own setter.
             return console.halfBlackHalfWhite ? console.halfBlackHalfWhite->Value() : false;
         },
         [](Console& console, const ConsoleValue& value) { console.SetHalfBlackHalfWhite(std::get<bool>(value)); }},
        LevelColor<SetWater, &Console::Water, &SetWater::WaterColor, &SetWater::SetWaterColor>(
            "Visuals/Colors/Water", "WaterColor"),
        LevelColor<SetWater, &Console::Water, &SetWater::WaterDepthColor, &SetWater::SetWaterDepthColor>(
            "Visuals/Colors/Water", "WaterDepthColor"),
        LevelMaterial<SetWater, &Console::Water, &SetWater::WaterType, &SetWater::SetWaterType>(
            "Visuals/Colors/Water", "WaterType"),
        LevelColor<UpdateGroundMaterial, &Console::Ground, &UpdateGroundMaterial::GroundColor,
                   &UpdateGroundMaterial::SetGroundColor>("Visuals/Colors/Ground", "GroundColor"),
        LevelColor<UpdateGroundMaterial, &Console::Ground, &UpdateGroundMaterial::GroundFogColor,
                   &UpdateGroundMaterial::SetGroundFogColor>("Visuals/Colors/Ground", "GroundFogColor"),
        LevelMaterial<UpdateGroundMaterial, &Console::Ground, &UpdateGroundMaterial::GroundType,
                      &UpdateGroundMaterial::SetGroundType>("Visuals/Colors/Ground", "GroundType"),
        {"Visuals/Colors/Sky", "SkyColor", ConsoleValueType::Color, 0.0, 1.0, {},
         [](const Console& console) -> ConsoleValue { return console.GetSkyColor(); },
         [](Console& console, const ConsoleValue& value) { console.SetSkyColor(std::get<glm::vec4>(value)); }},
        FloatCell<&Console::zombieScale>("Visuals/Sizes", "ZombieScale", kMinScale, kMaxScale),
        FloatCell<&Console::playerScale>("Visuals/Sizes", "PlayerScale", kMinScale, kMaxScale),
        FloatCell<&Console::sawScale>("Visuals/Sizes", "SawScale", kMinScale, kMaxScale),
        FloatCell<&Console::gunScale>("Visuals/Sizes", "GunScale", kMinScale, kMaxScale),
        FloatCell<&Console::rocketLauncherScale>("Visuals/Sizes", "RocketLauncherScale", kMinScale, kMaxScale),
    };
}

// The path may contain slashes itself: "Gameplay/Zombies" and "FatZombiesEnabled" give
// "Gameplay/Zombies/FatZombiesEnabled". The result owns its text.
std::string Joined(std::string_view path, std::string_view name) {
    std::string full(path);
    full += '/';
    full += name;
    return full;
}

}  // namespace

std::string ConsoleEntry::FullPath() const { return Joined(path, name); }
std::string ConsoleAction::FullPath() const { return Joined(path, name); }

const std::vector<ConsoleEntry>& ConsoleEntries() {
    // A local static is built once, on the first call, even if several threads arrive together.
    // Nothing changes the vector afterwards, so pointers to its elements stay valid.
    static const std::vector<ConsoleEntry> entries = BuildEntries();
    return entries;
}

const std::vector<ConsoleAction>& ConsoleActions() {
    // ClearPlayerPrefs alone sets the last member; the other rows leave it at its default.
    static const std::vector<ConsoleAction> actions = {
        {"General", "ClearPlayerPrefs", &Console::ClearPlayerPrefs, true},
        {"General", "ResetLevel", &Console::ResetLevel},
        {"Levels", "LoadNewLevel", &Console::LoadNewLevel},
        {"Levels", "StartRunner", &Console::StartRunner},
        {"Gameplay/Boss", "SpawnBoss", &Console::SpawnBoss},
        {"Gameplay/Boss", "SpawnBossAfterFiveSeconds", &Console::SpawnBossAfterFiveSeconds},
    };
    return actions;
}

// Compares whole paths exactly, case included: "Gameplay/GasAmount" is found, "GasAmount" is not.
// The loop must take rows by reference, since the address returned has to point into the shared
// table and not at a copy.
const ConsoleEntry* FindConsoleEntry(std::string_view fullPath) {
    for (const ConsoleEntry& entry : ConsoleEntries())
        if (entry.FullPath() == fullPath) return &entry;
    // Callers must be ready for null when the path is unknown.
    return nullptr;
}

// Searches the actions only: "General/ResetLevel" is found here, while FindConsoleEntry returns
// null for it.
const ConsoleAction* FindConsoleAction(std::string_view fullPath) {
    for (const ConsoleAction& action : ConsoleActions())
        if (action.FullPath() == fullPath) return &action;
    return nullptr;
}

}  // namespace korvex
