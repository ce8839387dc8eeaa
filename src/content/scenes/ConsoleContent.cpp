/*
 * Creates the console component on its own object, gives it two materials, the world count, the
 * cash looks and the demo's starter, then points its fields at the game's cells. The console gets
 * addresses, not copies, so a value it writes through them lands in the very cell the game reads,
 * and listeners on that cell can answer it. For the same reason the cells must outlive the
 * console. The two binding helpers set different fields, so either may run first.
 */
#include "content/scenes/ConsoleContent.h"

#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "content/MoneyLooks.h"
#include "content/Palette.h"
#include "content/levels/RunnerDemoContent.h"
#include "content/levels/WorldNames.h"
#include "platform/GameObject.h"

namespace korvex {

namespace {

void BindGameplayCells(UAConsoleController& console, GameCells& cells) {
    console.spawnBoss = &cells.spawnBoss;
    console.currentLevel = &cells.currentLevel;
    // This field and the next share one cell: a write through either is what the other then reads,
    // so they can't hold different amounts.
    console.amountOfFuel = &cells.gasFillAmountSO;
    console.gasAmount = &cells.gasFillAmountSO;
    // The HUD's banked cash panel listens to this same cell, so its text follows a change made
    // here.
    console.cashInBank = &cells.cashInBank;
    console.collectMoneyAutomatically = &cells.collectMoneyAutomatically;
    console.fatZombiesEnabled = &cells.spawnFatZombie;
    console.chargerZombieEnabled = &cells.spawnChargerZombie;
    console.doubleZombiesEnabled = &cells.spawnDoubleZombie;
    console.autoRescueSurvivor = &cells.autoPickupSurvivors;
    console.refillRateLevel = &cells.fuelRefillLevel;
    console.fuelAmountLevel = &cells.fuelAmountLevel;
    // The vehicle's front contact detector is handed this cell too, so the level set here also
    // counts where the blades touch zombies.
    console.sawQualityLevel = &cells.sawQualityLevel;
    console.sawQuantityLevel = &cells.currentLevelSawUpgradeQuantity;
    console.gunDamageLevel = &cells.fireDamageLevel;
    console.gunFireRateLevel = &cells.fireRateLevel;
    console.rocketLauncherDamageLevel = &cells.rocketDamageLevel;
    console.rocketLauncherBlastRadius = &cells.boomRadiusLevel;
    console.vehicleLoadLevel = &cells.korvexCapacityLevel;
    console.vehicleSpeedLevel = &cells.currentLevelSpeedUpgrade;
}

void BindPresentationCells(UAConsoleController& console, GameCells& cells) {
    console.fakeUpgradePanelEnabled = &cells.fakeUpgradePanelEnabled;
    console.fakeCameraZoomInOutEnabled = &cells.fakeCamerasEnabled;
    // BuildCameraRig takes its starting distance and angles from these three cells.
    console.cameraDistance = &cells.cameraDistance;
    console.cameraTilt = &cells.cameraTilt;
    console.cameraSideTilt = &cells.cameraSideTilt;
    console.warpHomeButtonEnabled = &cells.warpHomeButtonEnabled;
    console.disableTutorial = &cells.disableTutorial;
    console.turnOffFuelMeter = &cells.turnOffFuelMeter;
    console.turnOffCashUI = &cells.turnOffCashUI;
    console.forceEnableIdleEarnings = &cells.forceEnableIdleEarnings;
    console.amountIdleEarningsOnEnable = &cells.amountToForceAddOnEnable;
    console.fakeUIEnabled = &cells.fakeUIEnabled;
    console.turnOffUI = &cells.turnOffUI;
    console.disableFailScreen = &cells.disableFailScreen;
    // BuildJoystick listens for changes on this cell and passes the new value straight to the
    // stick.
    console.hideJoystick = &cells.hideJoystick;
    console.adsEnabled = &cells.adsEnabled;
    console.enableFancyOutlines = &cells.outlinesEnabled;
    console.toggleWaterOn = &cells.waterOn;
    // The cell the zombies' colouring reads: the entry's recolour then shows the look at once.
    console.halfBlackHalfWhite = &cells.blackAndWhiteTheme;
    console.zombieScale = &cells.zombieScale;
    console.playerScale = &cells.playerScale;
    console.sawScale = &cells.sawScale;
    console.gunScale = &cells.gunScale;
    console.rocketLauncherScale = &cells.rocketLauncherScale;
}

}  // namespace

UAConsoleController* BuildConsole(Transform& parent, GameCells& cells) {
    auto* console = GameObject::Create("UA Console", &parent)->AddComponent<UAConsoleController>();
    console->blackMat = Material::Make(ShaderKind::Lit, "Zombie Black");
    console->blackMat->SetColor(Palette::kInk);
    console->whiteMat = Material::Make(ShaderKind::Lit, "Zombie White");
    console->whiteMat->SetColor(Palette::kPaper);
    // Taken from the table of names, so the count follows when a world is added there.
    console->worldCount = static_cast<int>(kWorldNames.size());
    WireMoneyLooks(*console);
    // Stores the function for the console to call; the demo doesn't start here.
    console->runnerDemo = StartRunnerDemo;
    BindGameplayCells(*console, cells);
    BindPresentationCells(*console, cells);
    return console;
}

}  // namespace korvex
