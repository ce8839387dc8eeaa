#pragma once

namespace korvex {

class GameCells;
class Transform;
class UAConsoleController;

/// The scene's creative console under `parent`: its materials for the black-and-white zombies, the
/// cash looks it swaps between, and every cell its entries write, bound to the cells the game reads.
UAConsoleController* BuildConsole(Transform& parent, GameCells& cells);

}  // namespace korvex
