#pragma once

namespace korvex {

class AdjustFPSForZombies;
class Transform;

/// Builds the crowd-animation synchroniser of a level: an object "Crowd Animation" under `parent`
/// with AdjustFPSForZombies and its reference animators, which keep walk time without drawing
/// anything, each at its own phase and pace. Build it with the level, before or with its zombies
/// (zombies sync as they are set up when it exists). Nothing to bind.
AdjustFPSForZombies* BuildCrowdAnimation(Transform* parent);

}  // namespace korvex
