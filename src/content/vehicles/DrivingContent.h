#pragma once
#include <vector>

namespace korvex {

class GameCells;
class GameObject;
class Rigidbody;
class ShakeVehicleController;
class PlayerTopDownDrivingController;
class TireController;
class Transform;

/// Adds the driving controller to the vehicle's root with the game's tuning, steering with the
/// scene's joystick (Joystick::instance, or one made later: the caller may set `joystick`).
/// Call before the vehicle controller is added (it reads the driving controller when it wakes).
PlayerTopDownDrivingController* AddDrivingController(GameObject& vehicle, Rigidbody& body);

/// Adds the grinding shake of `body` (a visual child of the vehicle, not the rigid body's object) to
/// `vehicle`, with a listener of `hittingToughZombie` bound to StartShaking / StopShaking.
ShakeVehicleController* AddBodyShake(GameObject& vehicle, Transform& body, GameCells& cells);

/// Adds the wheel visuals to a vehicle model: `frontContainers` steer, `wheels` spin.
TireController* AddTireController(GameObject& model, const std::vector<GameObject*>& frontContainers,
                                  const std::vector<GameObject*>& wheels);

}  // namespace korvex
