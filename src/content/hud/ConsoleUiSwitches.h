#pragma once

namespace korvex {

class GameCells;
class GameObject;

/// The console's TurnOffUI switch on the HUD: while `turnOffUI` is on, the HUD is invisible and the
/// joystick hidden, though the joystick still steers (checked when the scene starts, since the cell
/// outlives a scene reload, and on every change). Likewise `turnOffFuelMeter` puts away the fuel gauge
/// and `turnOffCashUI` the banked and carried cash panels.
void BuildConsoleUiSwitches(GameObject& hud, GameCells& cells);

}  // namespace korvex
