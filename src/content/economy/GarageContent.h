#pragma once

namespace korvex {

class GameCells;
class Transform;
class UiScreen;

/// The vehicle pad's garage: the car, the motorbike and the flying car side by side, each with its
/// price, its video counter, and its equip button or equipped mark. Equipping one calls the
/// vehicle's EquipCar, EquipBike or EquipFlyingCar. Opened by cells.openGaragePanelEvent.
UiScreen* BuildGarageScreen(Transform& hud, GameCells& cells);

}  // namespace korvex
