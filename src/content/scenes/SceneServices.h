#pragma once

namespace korvex {

class PurchaseManager;
class Transform;

/// The scene singletons every play scene holds: the purchase manager (first, so the saved levels
/// reach their cells before anything reads them), sound, effects, haptics and the console switches.
/// Returns the purchase manager, for the weapon screen to hand its panels to.
PurchaseManager& BuildSceneServices(Transform& parent);

}  // namespace korvex
