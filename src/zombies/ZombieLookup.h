#pragma once

namespace korvex {

class GameObject;
class ZombieController;

/// The live zombie of an object tagged "Zombie": its zombie component when it has one that is not
/// dead, else nullptr. A tagged object without a zombie component is a scene mistake and logs one
/// line naming it; a dead zombie waiting for its destruction is skipped quietly.
ZombieController* LiveZombieOf(const GameObject& object);

}  // namespace korvex
