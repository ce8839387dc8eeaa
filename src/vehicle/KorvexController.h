#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"

namespace korvex {

class Animator;
class BoxCollider;
class Collider;
class GameObject;
class Joystick;
class PlayerTopDownDrivingController;
class RendererComponent;
class Rigidbody;
class SphereCollider;
class SurvivorStandController;
class Transform;

/// The player vehicle's central controller, on the vehicle's root: the cash stack and its stashing,
/// fuel, boosts, death and revival, the vehicle type and its model per capacity level, and the
/// vehicle's trigger handling. One per scene.
///
/// The scene builds it inside a BuildScope, after the driving controller on the same object, and
/// fills the fields below before the scope closes: its Awake builds the model.
class KorvexController : public Component {
public:
    static KorvexController* instance;

    enum class VehicleType { Car = 0, Motorbike = 1, Flying = 2 };

    /// One vehicle type as authored: its name and, per capacity level, its model and driver pose.
    struct VehicleTypeProgression {
        std::string vehicleTypeName;                 // prefix of its saved keys, folder of its models
        std::vector<std::string> vehiclePrefabName;  // model name per capacity level
        std::vector<Transform*> stickmanPos;         // driver figure's seat per capacity level
        std::vector<std::string> animatorOverrides;  // driver figure's animation set per capacity level
        /// Metres per second at speed level 0 and per speed level; equipping the type makes them
        /// `driveSpeed` and `boostPerSpeedLevel`. 0 keeps the controller's own value.
        float driveSpeed = 0.0f;
        float boostPerSpeedLevel = 0.0f;
    };

    // ---- Authored tuning: cash stack
    std::string moneyInStackPrefab;      // template path of the stacked bill; the console may swap it
    float moneyStackOffset = 0.05f;      // metres between two bills of a stack
    glm::vec4 flashingRedColor{1.0f, 0.0f, 0.0f, 1.0f};
    float colorLerpSpeed = 10.0f;        // per second, factor of the flash colour lerp
    int originalStackMaxAmount = 40;     // bills per stack at capacity level 0

    // ---- Authored tuning: fuel and boosts
    float gasFillAmount = 1.0f;           // tank level, 1 = full
    float thresholdToConsumeGas = 0.5f;   // metres per second of body speed above which fuel burns
    std::vector<float> gasFillDecreaseRateByLevel;  // tank share burnt per second at full stick, by fuel level
    Transform* gasTargetPos = nullptr;    // where fuel-can particles fly to
    GameObject* lowFuelTrail = nullptr;   // placed on each model's "Low Fuel Trail Pos"
    glm::vec4 goldColor{1.0f, 0.84f, 0.0f, 1.0f};

    // ---- Authored tuning: vehicle types and equipment
    VehicleTypeProgression carVehicleProgression;
    VehicleTypeProgression flyingVehicleProgression;
    VehicleTypeProgression motorcycleVehicleProgression;
    float driveSpeed = 8.0f;              // metres per second at speed level 0
    float boostPerSpeedLevel = 1.0f;      // metres per second added per speed level
    int maxSpeedLevel = 20;               // highest saved speed level taken; above it is a hand edit
    Transform* vehicleContainer = nullptr;   // parent of the model
    Animator* flyingCarAnimator = nullptr;   // the flying car's hover, bool parameter "Flying"
    GameObject* stickMan = nullptr;          // the driver figure
    Animator* stickmanAnim = nullptr;
    GameObject* saws = nullptr;
    GameObject* gun = nullptr;
    GameObject* rocketLauncher = nullptr;
    std::vector<float> moneyVacuumRadiuses;  // metres of attraction per capacity level
    SphereCollider* moneyVacuumColl = nullptr;
    std::vector<MaterialPtr> matsForSpeedChange;  // body material per speed level
    BoxCollider* coll = nullptr;             // the body collider, fitted to each model
    Rigidbody* rb = nullptr;
    Transform* detectionTarget = nullptr;    // the point zombies measure their distance to
    /// The driving controller; when left empty, PlayerTopDownDrivingController::instance.
    PlayerTopDownDrivingController* playerDrivingController = nullptr;

    // ---- Cells and events
    IntScriptableData* cashInBank = nullptr;
    IntScriptableData* cashInCart = nullptr;
    BoolScriptableData* moneyFull = nullptr;
    BoolScriptableData* inHubArea = nullptr;
    BoolScriptableData* autoPickupSurvivors = nullptr;
    ScriptableEvent* openStashCashTutorail = nullptr;
    ScriptableEvent* openUpgradeTutorialEvent = nullptr;
    IntScriptableEvent* cashBanked = nullptr;  // raised with every amount put into the bank
    FloatScriptableData* gasFillAmountSO = nullptr;
    IntScriptableData* gasFillAmountLevel = nullptr;  // the fuel amount level
    FloatScriptableData* gasLowThreshold = nullptr;
    BoolScriptableData* lowOnGas = nullptr;
    BoolScriptableData* outOfFuel = nullptr;
    ScriptableEvent* ranOutOfGas = nullptr;
    ScriptableEvent* killPlayer = nullptr;
    ScriptableEvent* diedByBoss = nullptr;
    ScriptableEvent* pickedUpRVPickup = nullptr;
    IntScriptableData* currentLevel = nullptr;        // zero-based world index
    FloatScriptableData* playerScale = nullptr;
    IntScriptableData* korvexCapacityLevel = nullptr;
    IntScriptableData* currentLevelSpeedUpgrade = nullptr;
    BoolScriptableData* hittingToughZombie = nullptr;

    // ---- Run-time state: cash stack
    Transform* moneyStacksContainer = nullptr;  // the model's "Money Stacks"
    std::vector<Transform*> moneyStacks;        // "Money Stacks", then every part below it
    std::vector<GameObject*> stackedCash;       // bills on the vehicle, oldest first
    int stackMaxAmount = 40;                    // bills per stack
    int amountInFirstStack = 0;                 // height of the first stack in bills
    bool cashFlashingRed = false;
    MaterialPtr moneyLerpingRedMat;             // the copy the full stack flashes on
    glm::vec4 originalColor{1.0f};
    bool filledUpCash = false;                  // full at least once since the last auto-banking boost
    int billsInFlight = 0;                      // stashed bills still on their way to the bank

    // ---- Run-time state: fuel, boosts, death
    bool playerDead = false;
    Ref<GameObject> rvCollectibleInScreen;      // the pickup being shown
    bool gravityBeforeOffer = true;             // the body's gravity, suspended while a pickup is shown
    bool speedBoostEnabled = false;
    bool autoBankEnabled = false;
    bool magnetBoostEnabled = false;
    float timerForSpeedBoost = 0.0f;            // seconds left
    float timerForAutoBankEnabled = 0.0f;       // seconds left
    float timerForMagnetBoost = 0.0f;           // seconds left
    float currentCollectRadius = 0.0f;          // metres within which bills are attracted
    std::vector<Ref<RendererComponent>> carRenderers;  // renderers of the gold flash
    Ref<SurvivorStandController> currentSurvivorStandController;  // the stand last entered

    // ---- Run-time state: vehicle
    VehicleType currentVehicleType = VehicleType::Car;
    VehicleTypeProgression currentVehicle;      // copy of the equipped type's record
    Ref<Joystick> joystick;                     // weak: a reloaded scene destroys the old stick first
    Ref<GameObject> currentVehicleInstance;     // the instantiated model
    Transform* survivorPos = nullptr;           // the model's "Survivor Pos", where rescued survivors ride

    // ---- Fixed numbers of the behaviour
    static constexpr float kSpeedBoostSeconds = 60.0f;
    static constexpr float kAutoBankBoostSeconds = 60.0f;
    static constexpr float kMagnetBoostSeconds = 120.0f;
    static constexpr float kMagnetRadiusFactor = 3.0f;
    static constexpr float kSpeedBoostFactor = 2.0f;
    /// m/s: the slowest a wall of zombies leaves the vehicle, whatever its speed level.
    static constexpr float kMinimumDriveSpeed = 1.0f;
    static constexpr float kEmptyTankLevel = 0.1f;  // a tank at or below this runs dry
    static constexpr float kStashJumpHeight = 7.0f;   // metres
    static constexpr float kStashJumpSeconds = 0.5f;
    static constexpr float kStashScatterRadius = 0.5f;  // metres
    static constexpr float kFlashHalfCycleSeconds = 0.5f;
    static constexpr float kGoldFlashSeconds = 0.4f;
    static constexpr float kMoveToPosSeconds = 1.5f;
    static constexpr int kStackGrowthPerCapacityLevel = 4;  // bills per stack added per capacity level

    // ---- Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // ---- Cash stack
    /// One bill has reached the vehicle (bound to the flying bill's arrival event).
    void AddCashToStack();
    /// Sends the newest bill to the world point `stashPos`; the bank calls it while the vehicle stands in it.
    void StashCash(const glm::vec3& stashPos, bool addRandomness);
    /// The bill `cashGO` has landed in the bank. The last bill to land (none left on the vehicle or
    /// in the air) once the stash tutorial has been shown opens the upgrade tutorial while it is new.
    void CashStashed(GameObject* cashGO);
    void MaxedOutOnCash();
    void StartCashFlashingRed();
    void StopColorRedLerp();
    void CheckMaxedOutOnCashTutorial();
    /// Bills the stack holds at most: stackMaxAmount per anchor.
    int StackCapacity() const;
    /// Bills on the stack now (the bank tests this, not the lagging cashInCart cell).
    int StackedCashCount() const { return static_cast<int>(stackedCash.size()); }

    // ---- Fuel, boosts, pickups, death
    void CheckUseUpGasoline();
    void CheckBoosts();
    void OutOfGas();
    /// gasFillAmount becomes the gasFillAmountSO cell's value (scene wiring, the console).
    void UpdateGasFillAmount();
    void StartSpeedBoost();
    void StartAutoBankBoost();
    void StartMagnetBoost();
    /// Stops the vehicle and parks the pickup `pickup` (the object tagged "RVPickup") before the camera.
    void CollectRVPickup(GameObject& pickup);
    /// Bound to the pickup screen's close event; does nothing when no pickup is shown.
    void CloseRVCollectibleScreen();
    void KillPlayerNow();
    void RevivePlayerFromDeath();
    void ResetGameplayToBase();
    void DisableMovement();
    /// Tweens the vehicle to the pose of `pos` in 1.5 s.
    void MoveToPosUI(Transform& pos);
    void ChangeScale();
    void StartCarFlashingGold();
    void StopCarFuelColorLerp();

    // ---- Vehicle types and equipment
    void SetVehicleType();
    void SetCapacityLevel();
    /// Saves the capacity level cell for the equipped type, then rebuilds (after a capacity purchase).
    void SetNewCapacityLevel();
    void EquipCar();
    void EquipBike();
    void EquipFlyingCar();
    void SetGun();
    void SetRL();
    VehicleType CurrentVehicleType() const { return currentVehicleType; }
    /// Equips `type` and rebuilds it at its saved capacity level.
    void SetCurrentVehicleType(VehicleType type);
    void SetCollider();
    void GetCarColors();
    /// The per-frame drive speed handed to the driving controller.
    float ComputeTargetSpeed() const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Adds to the bank and writes it to the store in this frame's transaction.
    void AddToBank(int amount);
    void SaveBank() const;
    /// Puts stacked bill `index` on its anchor.
    void PlaceBill(GameObject& bill, int index) const;
    /// Moves the bills of the stack onto the current model's "Money Stacks".
    void RestackOnModel();
    Sequence FlashStack(MaterialPtr material);
    PlayerTopDownDrivingController* Driving() const;
    bool CanWalk() const;
    void CollectFuelCan(Collider& can);
    void KilledByKiller();
    void EnterSurvivorStand(GameObject& stand);
    /// The equipped type's attraction radius for `level`, clamped to the authored list.
    float VacuumRadiusFor(int level);
    float StickMagnitude() const;
    void PlayMoneySound() const;

    SequenceHandle flashingSequence;
    int reportedBurnLevel = -1;   // the out-of-range fuel level already logged, so a frame loop logs once
    bool reportedNoBurnRates = false;
    bool reportedNoStackTemplate = false;
    bool reportedNoAnchors = false;
};

}  // namespace korvex
