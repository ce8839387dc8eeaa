#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace korvex {

struct WorldTheme;

/// The vehicle's body paints as a world shows them: the speed-level paints, with any that would
/// melt into the world's ground, roads or props swapped for a reserve paint that stands out.
namespace VehiclePaints {

/// The least colour difference (CIE76 delta E) between `paint` and the world's ground, floor
/// patches, roads, small props and ground haze, all lit by the world's sun and ambient light.
float ContrastIn(const glm::vec4& paint, const WorldTheme& theme);

/// One paint per speed level for world `worldIndex` (clamped into the worlds), each unlike the
/// others and at least `VehicleTuning::kMinPaintContrast` from the world's surfaces where the
/// speed-level paint or a reserve paint allows.
std::vector<glm::vec4> ForWorld(int worldIndex);

}  // namespace VehiclePaints
}  // namespace korvex
