#pragma once
#include "retention/RVCollectibleController.h"

namespace korvex {

class GameObject;

/// Gives a rewarded-video pickup template its behaviour; call it in the template's recipe. `root` is
/// the pickup (the parent of its child tagged "RVPickup"): it gets the RvPickup of `boostType` and the
/// SmoothFollowTarget the vehicle aims at the camera (its target is dropped whenever the pickup goes
/// back to the pool). The tagged child gets the animation state machine the vehicle switches off and
/// the idle bob and spin that follow it.
void AddRvPickupBehaviour(GameObject& root, RVCollectibleController::BoostType boostType);

}  // namespace korvex
