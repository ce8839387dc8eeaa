#pragma once

namespace korvex {

class GameCells;
class GameObject;
class Transform;

/// The outline switch: a CheckEnableOutlines on the renderer's settings, run at start and again on
/// every change of `outlinesEnabled` (the creative console's switch).
GameObject* BuildOutlineSwitch(GameCells& cells);

/// The screen that covers a change of level: a dark fade over everything (marked UITransition) that
/// `transitionUI` (raised by the level manager as it starts a level change) brings up. The scene
/// reloads under it, which takes it away.
GameObject* BuildTransitionScreen(Transform& hud, GameCells& cells);

}  // namespace korvex
