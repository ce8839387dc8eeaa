#pragma once

namespace korvex {

class GameCells;
class UiScreen;

/// The play screen's interface: banked cash, the fuel gauge, progress, the joystick, the missions,
/// the back-to-hub pointer, the button that opens `settings`, the lose and pickup screens and the
/// ad overlays.
void BuildGameHud(GameCells& cells, UiScreen& settings);

}  // namespace korvex
