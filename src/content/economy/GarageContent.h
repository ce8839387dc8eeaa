#pragma once

namespace korvex {

class GameCells;
class Transform;

/// The vehicle pad's garage: the car, the motorbike and the flying car side by side, each with its
/// price, its video counter, and its equip button or equipped mark. Equipping one calls the
/// vehicle's EquipCar, EquipBike or EquipFlyingCar. Opened by cells.openGaragePanelEvent.
void BuildGarageScreen(Transform& hud, GameCells& cells);

}  // namespace korvex
