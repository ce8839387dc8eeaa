#pragma once

namespace korvex {

class GameCells;
class GameObject;

/// The player's vehicle with everything it carries: driving, saws, the money attractor, the front
/// that finds zombies, the gun-range volume, the gun and the rocket launcher (switched on once
/// bought), the vehicle controller and its scene wiring. Returns the root ("Player").
GameObject* BuildPlayerVehicle(GameCells& cells);

}  // namespace korvex
