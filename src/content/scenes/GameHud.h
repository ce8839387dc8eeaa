#pragma once

namespace korvex {

class GameCells;

/// The play screen's interface: banked cash, the fuel gauge, progress, the joystick, the missions,
/// the back-to-hub pointer, the lose and pickup screens and the ad overlays.
void BuildGameHud(GameCells& cells);

}  // namespace korvex
