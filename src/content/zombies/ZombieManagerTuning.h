#pragma once

namespace korvex {

class ZombieManager;

/// Writes the crowd tuning of ZombieTuning.h into a level's manager (its authored fields only; the
/// cells are bound by the scene).
void ApplyZombieManagerTuning(ZombieManager& manager);

}  // namespace korvex
