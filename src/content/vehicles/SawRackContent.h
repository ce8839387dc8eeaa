#pragma once
#include <string_view>

namespace korvex {

class GameCells;
class GameObject;
class Transform;

/// Template path of the saw rack (registered by RegisterSawRackTemplate).
inline constexpr std::string_view kSawRackTemplate = "Equipment/Saw Rack";

/// Builds the saw rack under `parent` (the vehicle's "Saw Pos", or null): a SawsController with one
/// arrangement per quantity level (level n: n + 1 saws), each saw with its blade, spin sparks,
/// outline and a SetSawMat holding one material per quality level. The rack faces +Z.
///
/// Wired inside (no binding needed by the caller): the quantity, quality, scale and tough-zombie
/// cells of `cells` to SetSawLevel, SetSawMaterial, SetSawScale and FlashRed / StopFlashingInstantly
/// through listener components on the rack. The caller hands the returned root to the vehicle
/// controller's `saws`.
GameObject* BuildSawRack(Transform* parent, GameCells& cells);

/// Registers kSawRackTemplate, built with GameCells::Get().
void RegisterSawRackTemplate();

}  // namespace korvex
