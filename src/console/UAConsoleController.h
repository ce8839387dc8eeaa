#pragma once
#include <glm/glm.hpp>
#include <functional>
#include <memory>
#include <string>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"

namespace korvex {

class Scene;
class SetWater;
class UpdateGroundMaterial;

/// The creative console: the settings that advert recordings stage (sizes, colours, camera, pickups,
/// interface switches, upgrade levels) and its actions (spawn a boss, load a level, reset). Its menu
/// of entries is ConsoleEntries (console/ConsoleMenu.h); each entry reads and writes a cell or a field
/// below. Gameplay reads the switches directly. One per play scene.
class UAConsoleController : public Component {
public:
    /// The controller of the play scene; readers use it without testing for its absence.
    static UAConsoleController* instance;

    enum class MoneyPickupVariants { Cash = 0, Coin = 1, Bones = 2, Skull = 3 };
    static constexpr int kMoneyPickupVariantCount = 4;

    // Switches read by gameplay
    /// A dying basic zombie shows the plus-one pop-up above itself.
    bool spawnPlusOneOnDeath = false;
    /// Dying zombies drop no gas can.
    bool turnOffGasCans = false;
    /// Dying zombies drop no rewarded-video pickup.
    bool turnOffRVPickups = false;
    /// Level sections stop hiding and showing their zombies by distance.
    bool turnOffZombieCulling = false;

    // The black-and-white look
    std::shared_ptr<Material> blackMat;
    std::shared_ptr<Material> whiteMat;

    // Authored: the looks of the cash, one template path per variant (pickup and stacked bill)
    std::string cashPickup, coinPickup, bonePickup, skullPickup;
    std::string cashInStackPrefab, coinInStackPrefab, boneInStackPrefab, skullInStackPrefab;
    /// Worlds `LoadNewLevel` chooses among; a chosen index wraps into 0..worldCount-1.
    int worldCount = 1;
    /// Places the runner demo in the given scene (StartRunner).
    std::function<void(Scene&)> runnerDemo;

    // Run-time state
    /// World index for `LoadNewLevel`; any int, wrapped when loading.
    int newLevelToLoad = 0;
    /// May hold a value outside the four variants (stored, swaps nothing).
    MoneyPickupVariants moneyPickupType = MoneyPickupVariants::Cash;
    /// "_SkyTint" of the sky when the controller was created; written back when it goes.
    glm::vec4 originalSkyboxColor{0.0f};

    // Events and cells (each the catalogue's shared cell; comments name the catalogue's member where
    // it differs)
    ScriptableEvent* spawnBoss = nullptr;
    IntScriptableData* currentLevel = nullptr;
    FloatScriptableData* amountOfFuel = nullptr;  // gasFillAmountSO; the development key 0 empties it
    FloatScriptableData* gasAmount = nullptr;     // gasFillAmountSO
    IntScriptableData* cashInBank = nullptr;
    BoolScriptableData* collectMoneyAutomatically = nullptr;
    BoolScriptableData* fatZombiesEnabled = nullptr;     // spawnFatZombie
    BoolScriptableData* chargerZombieEnabled = nullptr;  // spawnChargerZombie
    BoolScriptableData* doubleZombiesEnabled = nullptr;  // spawnDoubleZombie
    BoolScriptableData* autoRescueSurvivor = nullptr;    // autoPickupSurvivors
    IntScriptableData* refillRateLevel = nullptr;        // fuelRefillLevel
    IntScriptableData* fuelAmountLevel = nullptr;
    IntScriptableData* sawQualityLevel = nullptr;
    IntScriptableData* sawQuantityLevel = nullptr;       // currentLevelSawUpgradeQuantity
    IntScriptableData* gunDamageLevel = nullptr;         // fireDamageLevel (int)
    IntScriptableData* gunFireRateLevel = nullptr;       // fireRateLevel
    IntScriptableData* rocketLauncherDamageLevel = nullptr;  // rocketDamageLevel
    IntScriptableData* rocketLauncherBlastRadius = nullptr;  // boomRadiusLevel
    IntScriptableData* vehicleLoadLevel = nullptr;           // korvexCapacityLevel
    IntScriptableData* vehicleSpeedLevel = nullptr;          // currentLevelSpeedUpgrade
    BoolScriptableData* fakeUpgradePanelEnabled = nullptr;
    BoolScriptableData* fakeCameraZoomInOutEnabled = nullptr;  // fakeCamerasEnabled
    FloatScriptableData* cameraDistance = nullptr;
    FloatScriptableData* cameraTilt = nullptr;
    FloatScriptableData* cameraSideTilt = nullptr;
    BoolScriptableData* warpHomeButtonEnabled = nullptr;
    BoolScriptableData* disableTutorial = nullptr;
    BoolScriptableData* turnOffFuelMeter = nullptr;
    BoolScriptableData* turnOffCashUI = nullptr;
    BoolScriptableData* forceEnableIdleEarnings = nullptr;
    /// amountToForceAddOnEnable: the forced idle payout (the offline rewards' AmountIdleEarningsOnEnable)
    IntScriptableData* amountIdleEarningsOnEnable = nullptr;
    BoolScriptableData* fakeUIEnabled = nullptr;
    BoolScriptableData* turnOffUI = nullptr;
    BoolScriptableData* disableFailScreen = nullptr;
    BoolScriptableData* hideJoystick = nullptr;
    BoolScriptableData* adsEnabled = nullptr;
    BoolScriptableData* enableFancyOutlines = nullptr;  // outlinesEnabled
    BoolScriptableData* toggleWaterOn = nullptr;        // waterOn
    /// blackAndWhiteTheme: the cell the zombies' colouring reads
    BoolScriptableData* halfBlackHalfWhite = nullptr;
    FloatScriptableData* zombieScale = nullptr;
    FloatScriptableData* playerScale = nullptr;
    FloatScriptableData* sawScale = nullptr;
    FloatScriptableData* gunScale = nullptr;
    FloatScriptableData* rocketLauncherScale = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Entries with behaviour beyond their backing
    MoneyPickupVariants GetMoneyPickupType() const { return moneyPickupType; }
    /// Stores the variant and swaps the cash looks of the effects spawner and the vehicle; a value
    /// outside the four variants is stored and swaps nothing.
    void SetMoneyPickupType(MoneyPickupVariants variant);
    /// Writes the cell, then recolours every registered zombie.
    void SetHalfBlackHalfWhite(bool on);
    /// The sky material's "_SkyTint" (transparent black without a sky).
    glm::vec4 GetSkyColor() const;
    void SetSkyColor(const glm::vec4& color);
    /// The water and ground of the level being played (none before it is in, or in a level without
    /// them: reads give transparent black or 0, writes are skipped).
    SetWater* Water() const;
    UpdateGroundMaterial* Ground() const;

    // Actions
    /// Saves `newLevelToLoad`, wrapped into the worlds, as the current level and reloads the scene.
    void LoadNewLevel();
    void SpawnBoss();
    /// Raises `spawnBoss` after 5 s of game time.
    void SpawnBossAfterFiveSeconds();
    /// Deletes every key of the store.
    void ClearPlayerPrefs();
    /// Reloads the active scene.
    void ResetLevel();
    /// Starts the runner demo: the driver figure runs the main road, steered by dragging.
    void StartRunner();

    /// The development keys (arrows, 0, W/S, D/A, O, L) for this frame's key presses; the creative
    /// mode calls it each frame. No bounds: readers of the level lists clamp.
    void ApplyDevelopmentKeys();

    static constexpr float kBossDelaySeconds = 5.0f;

private:
    Sequence RaiseSpawnBossLater();
    void ReloadActiveScene();
    void RestoreSkyTint();
    /// The sky material whose tint `originalSkyboxColor` holds.
    std::weak_ptr<Material> stagedSky;
};

}  // namespace korvex
