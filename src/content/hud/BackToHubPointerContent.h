#pragma once

namespace korvex {

class BackToHubPointer;
class BoolScriptableData;
class Transform;

/// The back-to-hub pointer: a dark disc with the home icon and an arrow that circles it, kept at the
/// screen edge toward the hub's "Hub Pointer Target" (looked up by name when it starts). Built under
/// `hudParent` (a screen canvas filling the window; null makes a canvas of its own). Binds
/// `inHubArea` (pass GameCells::inHubArea): the pointer hides while the vehicle is in the hub. It
/// reads InterstitialManager::instance for the banner. While `lowOnGas` (GameCells::lowOnGas) is
/// true a DepotPointerSwitch beside it points it at the nearest fuel depot, with a fuel can for icon.
BackToHubPointer* BuildBackToHubPointer(Transform* hudParent, BoolScriptableData& inHubArea,
                                        BoolScriptableData& lowOnGas);

}  // namespace korvex
