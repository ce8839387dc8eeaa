#pragma once
#include <glm/glm.hpp>

namespace korvex {

class FuelDepot;
class FuelMeterSize;
class GameCells;
class GameObject;
class Transform;

/// Adds the depot behaviour to `station` (any object): a trigger volume around it, the game's refill
/// tuning and its cells from `cells`. The vehicle (tagged "Player", with a rigid body) refuels inside.
FuelDepot* AddFuelDepot(GameObject& station, GameCells& cells);

/// A fuel pump with its forecourt and the depot behaviour, at `position` under `parent`.
GameObject* BuildFuelDepot(Transform* parent, const glm::vec3& position, GameCells& cells);

/// Sizes the fuel gauge `gauge` (its moving part's container) by the fuel amount level at start.
FuelMeterSize* AddFuelMeterSize(GameObject& gauge, GameCells& cells);

}  // namespace korvex
