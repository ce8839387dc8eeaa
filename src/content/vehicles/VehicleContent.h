#pragma once
#include <string>

namespace korvex {

class BoxCollider;
class GameCells;
class GameObject;
class KorvexController;
class Rigidbody;
class SphereCollider;
class Transform;

/// Template paths of the vehicle's content.
namespace VehicleTemplates {
/// The bill on the cash stack (the vehicle controller's `moneyInStackPrefab`).
inline constexpr const char* kStackedBill = "Money/Stacked Bill";
}  // namespace VehicleTemplates

/// Registers the vehicle models ("Vehicles/<type>/<model>") and the stacked bill. Engine::Reset
/// empties the template registry: call again after it (tests do, in SetUp).
void RegisterVehicleTemplates();

/// What the vehicle controller takes from other builders; all optional (a missing one is skipped).
struct KorvexControllerMounts {
    GameObject* saws = nullptr;            // the saw rack; it rides the hover under `vehicleContainer`, so a
                                           // caller builds it there and sets the controller's `saws` in its build
    GameObject* gun = nullptr;             // inactive until bought
    GameObject* rocketLauncher = nullptr;  // inactive until bought
    SphereCollider* moneyVacuumColl = nullptr;  // the money attractor's sphere (BuildMoneyVacuum)
    Transform* detectionTarget = nullptr;  // when empty a point at the vehicle's middle is made
};

struct KorvexControllerParts {
    KorvexController* controller = nullptr;
    BoxCollider* bodyCollider = nullptr;   // the body, fitted to each model
    Transform* shakenBody = nullptr;        // the visible vehicle, shaken while grinding; holds the container
    Transform* vehicleContainer = nullptr;  // the model's parent; it hovers for the flying car
    GameObject* driver = nullptr;          // the driver figure
    GameObject* lowFuelTrail = nullptr;    // shown while the `lowOnGas` cell is true
};

/// Adds the vehicle controller to `vehicle` (the root with the rigid body `body`, tagged "Player"
/// here), after AddDrivingController, with the three vehicle types, the game's tuning, every cell
/// from `cells`, and the parts it needs: body collider, vehicle container with the hover, driver
/// figure and seats, low-fuel trail (with its listener on `lowOnGas`), gas-can target point.
/// Runs inside its own build: the controller wakes, and builds the saved model, when the outermost
/// open build closes, so a caller that opened one may still set fields until it closes it.
KorvexControllerParts AddKorvexController(GameObject& vehicle, Rigidbody& body, GameCells& cells,
                                          const KorvexControllerMounts& mounts);

/// The scene listeners that tie the vehicle controller to the game's events: a landed bill
/// (`eventToRaiseOnArrive`) stacks it, `killPlayer` kills the player, `closeRVPickupScreen` closes
/// the pickup, `gasFillAmountSO` fills the tank, `playerScale` rescales the vehicle. The lose
/// screen's own calls (revive, reset, clearing `outOfFuel`, driving on again) are the screen's.
void WireKorvexControllerEvents(KorvexController& controller, GameCells& cells);

}  // namespace korvex
