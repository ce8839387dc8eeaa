#pragma once
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "cells/StringScriptableData.h"

namespace korvex {

/// The game's shared data cells and events: one object per shared fact, alive for the whole run.
/// Scene builders hand the same object to every field that names the fact, whatever the field is
/// called on that component, e.g. the saw quality:
///     purchases->currentLevelSawUpgradeQuality = &cells.sawQualityLevel;
///     saws->sawQualityLevel = &cells.sawQualityLevel;
/// Each member's comment lists the other field names bound to it. Authored values are the values
/// the cells hold when loaded, before saved facts are copied in.
class GameCells {
public:
    /// The catalogue, created and loaded on first use.
    static GameCells& Get();
    /// Writes every cell's authored value again (after the cell stores were emptied in a test).
    void Reload();
    /// Every cell of the catalogue, in declaration order.
    const std::vector<ScriptableDataBase*>& All() const { return cells; }

    /// A cell that registers itself with the catalogue, so loading cannot miss one.
    template <class Cell>
    struct Entry : Cell {
        template <class Value>
        Entry(GameCells& catalogue, std::string name, Value authored) : Cell(std::move(name), authored) {
            catalogue.cells.push_back(this);
        }
    };

private:
    GameCells() = default;
    std::vector<ScriptableDataBase*> cells;

public:
    // Money and the cash stack
    Entry<IntScriptableData> cashInBank{*this, "cashInBank", 0};
    Entry<IntScriptableData> cashInCart{*this, "cashInCart", 0};
    Entry<BoolScriptableData> moneyFull{*this, "moneyFull", false};
    Entry<IntScriptableData> cashCollected{*this, "cashCollected", 0};
    Entry<IntScriptableData> amountToForceAddOnEnable{*this, "amountToForceAddOnEnable", 0};

    // Vehicle, fuel and boosts
    Entry<BoolScriptableData> inHubArea{*this, "inHubArea", false};
    /// also touchingHardZombie
    Entry<BoolScriptableData> hittingToughZombie{*this, "hittingToughZombie", false};
    Entry<BoolScriptableData> outOfFuel{*this, "outOfFuel", false};
    Entry<BoolScriptableData> lowOnGas{*this, "lowOnGas", false};
    /// tank level 0..1 below which fuel is low (and the pointer turns to the fuel can): about 27 s of
    /// full stick before the tank runs dry at fuel level 0, twice the drive home from the first crowd
    Entry<FloatScriptableData> gasLowThreshold{*this, "gasLowThreshold", 0.45f};
    /// also gasAmount, amountOfFuel (console)
    Entry<FloatScriptableData> gasFillAmountSO{*this, "gasFillAmountSO", 1.0f};
    Entry<BoolScriptableData> fuelingUp{*this, "fuelingUp", false};
    Entry<FloatScriptableData> playerScale{*this, "playerScale", 1.0f};
    /// also autoRescueSurvivor (console)
    Entry<BoolScriptableData> autoPickupSurvivors{*this, "autoPickupSurvivors", false};
    /// also carSpeedLevel (driving), vehicleSpeedLevel (console)
    Entry<IntScriptableData> currentLevelSpeedUpgrade{*this, "currentLevelSpeedUpgrade", 0};
    /// also currentCapacityLevel (camera), vehicleLoadLevel (camera, console)
    Entry<IntScriptableData> korvexCapacityLevel{*this, "korvexCapacityLevel", 0};

    // Upgrade levels
    /// also sawsLevel (saws), sawQuantityLevel (console)
    Entry<IntScriptableData> currentLevelSawUpgradeQuantity{*this, "currentLevelSawUpgradeQuantity", 0};
    /// also currentLevelSawUpgradeQuality (purchases), sawQualityLevel (console)
    Entry<IntScriptableData> sawQualityLevel{*this, "sawQualityLevel", 0};
    /// also currentLevelGunUpgradeFireRate (purchases), gunFireRateLevel (console)
    Entry<IntScriptableData> fireRateLevel{*this, "fireRateLevel", 0};
    /// The gun's int damage level; also currentLevelGunUpgradeDamage (purchases), gunDamageLevel
    /// (console). Same name as the float cell below, yet a separate cell: each type has its own store.
    Entry<IntScriptableData> fireDamageLevel{*this, "fireDamageLevel", 0};
    /// also currentLevelRLDamage (purchases), rocketLauncherDamageLevel (console)
    Entry<IntScriptableData> rocketDamageLevel{*this, "rocketDamageLevel", 0};
    /// also currentLevelRLBoomArea (purchases), rocketBoomAreaLevel, rocketLauncherBlastRadius (console)
    Entry<IntScriptableData> boomRadiusLevel{*this, "boomRadiusLevel", 0};
    /// also gasFillAmountLevel, fuelCapacityLevel, fuelAmountLevel (console)
    Entry<IntScriptableData> fuelAmountLevel{*this, "fuelAmountLevel", 0};
    /// also fuelRefillSpeedLevel, refillRateLevel (console)
    Entry<IntScriptableData> fuelRefillLevel{*this, "fuelRefillLevel", 0};

    // Weapons and zombies
    Entry<FloatScriptableData> sawScale{*this, "sawScale", 1.0f};
    Entry<FloatScriptableData> gunScale{*this, "gunScale", 1.0f};
    Entry<FloatScriptableData> rocketLauncherScale{*this, "rocketLauncherScale", 1.0f};
    /// the gun damage level as the zombie damage formula reads it
    Entry<FloatScriptableData> fireDamageLevelForZombies{*this, "fireDamageLevel", 1.0f};
    Entry<FloatScriptableData> fireDamageValueMultiplier{*this, "fireDamageValueMultiplier", 5.0f};
    Entry<FloatScriptableData> sawDamageAmountPerLevel{*this, "sawDamageAmountPerLevel", 25.0f};
    /// seconds between saw hits on boss limbs
    Entry<FloatScriptableData> timeToHitZombie{*this, "timeToHitZombie", 0.2f};
    Entry<FloatScriptableData> speedWhileAttacking{*this, "speedWhileAttacking", 1.0f};
    Entry<FloatScriptableData> speedWhileNotAttacking{*this, "speedWhileNotAttacking", 3.5f};
    Entry<FloatScriptableData> zombieScale{*this, "zombieScale", 1.0f};
    /// also halfBlackHalfWhite (console)
    Entry<BoolScriptableData> blackAndWhiteTheme{*this, "blackAndWhiteTheme", false};
    /// also doubleZombiesEnabled (console)
    Entry<BoolScriptableData> spawnDoubleZombie{*this, "spawnDoubleZombie", false};
    /// also fatZombiesEnabled (console)
    Entry<BoolScriptableData> spawnFatZombie{*this, "spawnFatZombie", true};
    /// also chargerZombieEnabled (console)
    Entry<BoolScriptableData> spawnChargerZombie{*this, "spawnChargerZombie", true};
    Entry<BoolScriptableData> halfBlackHalfWhite{*this, "halfBlackHalfWhite", false};
    Entry<FloatScriptableData> throwPowerMultiplier{*this, "throwPowerMultiplier", 1.0f};
    /// boss strength, 1 = full
    Entry<FloatScriptableData> bossHealth{*this, "bossHealth", 1.0f};

    // Levels, loading and the world map
    /// zero-based world index
    Entry<IntScriptableData> currentLevel{*this, "currentLevel", 0};
    /// newest unlocked world; also maxLevelsUnlocked (boss)
    Entry<IntScriptableData> levelsUnlocked{*this, "levelsUnlocked", 0};
    /// also justUnlockedNewLevel (world map)
    Entry<BoolScriptableData> levelJustUnlocked{*this, "levelJustUnlocked", false};
    Entry<BoolScriptableData> loadingLevel{*this, "loadingLevel", false};
    /// also gameLoading (interstitials), currentlyLoadingGame (sound)
    Entry<BoolScriptableData> gameCurrentlyLoading{*this, "gameCurrentlyLoading", false};
    /// also totalZombiesInLevel (progress, sound)
    Entry<IntScriptableData> totalAmountOfZombiesInLevel{*this, "totalAmountOfZombiesInLevel", 0};
    /// the level's kill count, kept by the zombie manager (the horde ambience follows it)
    Entry<IntScriptableData> zombiesKilled{*this, "zombiesKilled", 0};
    /// also toggleWaterOn (console)
    Entry<BoolScriptableData> waterOn{*this, "waterOn", true};
    Entry<StringScriptableData> currentTheme{*this, "currentTheme", std::string("Default")};
    /// The themes `currentTheme` can name: each cell is named after its theme.
    Entry<StringScriptableData> defaultTheme{*this, "Default", std::string("Default")};
    Entry<StringScriptableData> duskTheme{*this, "Dusk", std::string("Dusk")};

    // Rewarded videos and ads
    Entry<StringScriptableData> rvName{*this, "rvName", std::string()};
    Entry<BoolScriptableData> adsEnabled{*this, "adsEnabled", true};
    Entry<BoolScriptableData> adsAvailable{*this, "adsAvailable", false};
    /// also watchingRV
    Entry<BoolScriptableData> currentlyWatchingRV{*this, "currentlyWatchingRV", false};

    // Settings, tutorial and interface
    /// also soundEnabled
    Entry<BoolScriptableData> soundOn{*this, "soundOn", true};
    Entry<BoolScriptableData> hapticsOn{*this, "hapticsOn", true};
    /// the window fills the screen ("Fullscreen")
    Entry<BoolScriptableData> fullscreen{*this, "fullscreen", false};
    /// signal colours in blue/orange instead of green/red ("ColourVision")
    Entry<BoolScriptableData> colourVision{*this, "colourVision", false};
    /// per cent, 75..150 ("InterfaceScale")
    Entry<IntScriptableData> interfaceScale{*this, "interfaceScale", 100};
    Entry<BoolScriptableData> usingHomeButton{*this, "usingHomeButton", false};
    Entry<BoolScriptableData> disableTutorial{*this, "disableTutorial", false};
    /// also enableFancyOutlines (console)
    Entry<BoolScriptableData> outlinesEnabled{*this, "outlinesEnabled", true};
    Entry<BoolScriptableData> fakeUIEnabled{*this, "fakeUIEnabled", false};
    /// also fakeCameraZoomInOutEnabled (console)
    Entry<BoolScriptableData> fakeCamerasEnabled{*this, "fakeCamerasEnabled", false};
    /// metres from the vehicle at capacity level 0
    Entry<FloatScriptableData> cameraDistance{*this, "cameraDistance", 22.0f};
    /// pitch, degrees
    Entry<FloatScriptableData> cameraTilt{*this, "cameraTilt", 55.0f};
    /// heading, degrees
    Entry<FloatScriptableData> cameraSideTilt{*this, "cameraSideTilt", 0.0f};
    /// value of a fill image
    Entry<FloatScriptableData> fill{*this, "fill", 0.0f};
    /// value of a number label
    Entry<IntScriptableData> data{*this, "data", 0};

    // Console switches
    Entry<BoolScriptableData> fakeUpgradePanelEnabled{*this, "fakeUpgradePanelEnabled", false};
    Entry<BoolScriptableData> collectMoneyAutomatically{*this, "collectMoneyAutomatically", false};
    Entry<BoolScriptableData> warpHomeButtonEnabled{*this, "warpHomeButtonEnabled", false};
    Entry<BoolScriptableData> turnOffFuelMeter{*this, "turnOffFuelMeter", false};
    Entry<BoolScriptableData> turnOffCashUI{*this, "turnOffCashUI", false};
    Entry<BoolScriptableData> forceEnableIdleEarnings{*this, "forceEnableIdleEarnings", false};
    /// True once this run's first game scene has paid (or ruled out) the offline earnings, so a
    /// world change, which builds the scene again, never pays them twice.
    Entry<BoolScriptableData> offlineEarningsSettled{*this, "offlineEarningsSettled", false};
    Entry<BoolScriptableData> turnOffUI{*this, "turnOffUI", false};
    Entry<BoolScriptableData> disableFailScreen{*this, "disableFailScreen", false};
    Entry<BoolScriptableData> hideJoystick{*this, "hideJoystick", false};

    // Events
    ScriptableEvent eventToRaiseOnArrive{"eventToRaiseOnArrive"};
    ScriptableEvent openStashCashTutorail{"openStashCashTutorail"};
    ScriptableEvent openUpgradeTutorialEvent{"openUpgradeTutorialEvent"};
    ScriptableEvent ranOutOfGas{"ranOutOfGas"};
    ScriptableEvent diedByBoss{"diedByBoss"};
    ScriptableEvent killPlayer{"killPlayer"};
    ScriptableEvent pickedUpRVPickup{"pickedUpRVPickup"};
    ScriptableEvent initiateRVPickupBoost{"initiateRVPickupBoost"};
    ScriptableEvent closeRVPickupScreen{"closeRVPickupScreen"};
    ScriptableEvent activateBossEvent{"activateBossEvent"};
    ScriptableEvent spawnBoss{"spawnBoss"};
    ScriptableEvent destroyedLimb{"destroyedLimb"};
    ScriptableEvent destroyedBossEvent{"destroyedBossEvent"};
    /// The boss of a rematch round died: the round is won.
    ScriptableEvent rematchBossDestroyedEvent{"rematchBossDestroyedEvent"};
    /// any boss died, of whichever world or round
    ScriptableEvent bossDiedEvent{"bossDiedEvent"};
    ScriptableEvent levelSpawnEvent{"levelSpawnEvent"};
    ScriptableEvent transitionUI{"transitionUI"};
    ScriptableEvent triggerUITransition{"triggerUITransition"};
    // Whatever sends the nearby zombies at the vehicle (a charger's attack, the boss fight) holds the
    // navigation rebake around the vehicle and releases it once, after; the last release clears it.
    ScriptableEvent navigationRebakeHeld{"navigationRebakeHeld"};
    ScriptableEvent navigationRebakeReleased{"navigationRebakeReleased"};
    ScriptableEvent upgradeEvent{"upgradeEvent"};
    /// any upgrade card bought a level (the tutorial's first upgrade)
    ScriptableEvent upgradeBought{"upgradeBought"};
    ScriptableEvent openPanelEvent{"openPanelEvent"};
    ScriptableEvent openFakePanelEvent{"openFakePanelEvent"};
    /// the upgrade pad's and the garage pad's panels (openPanelEvent opens the weapons panel)
    ScriptableEvent openUpgradesPanelEvent{"openUpgradesPanelEvent"};
    ScriptableEvent openGaragePanelEvent{"openGaragePanelEvent"};
    ScriptableEvent stashCashFirst{"stashCashFirst"};
    ScriptableEvent initiateSurvivorChoice{"initiateSurvivorChoice"};
    ScriptableEvent madeSurvivorChoice{"madeSurvivorChoice"};
    ScriptableEvent droppedOffSurvivor{"droppedOffSurvivor"};
    /// cash the vehicle put into the bank (a landed bill, or a pickup with auto-bank on), with the amount
    IntScriptableEvent cashBanked{"cashBanked"};
    ScriptableEvent eventToInvoke{"eventToInvoke"};
    ScriptableEvent collectMoneyEvent{"collectMoneyEvent"};
    /// the game window lost the keyboard focus (the player switched away): the game pauses
    ScriptableEvent windowLostFocus{"windowLostFocus"};
};

}  // namespace korvex
