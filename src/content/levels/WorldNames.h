#pragma once
#include <array>
#include <string_view>

namespace korvex {

/// The ten worlds in play order. The map's islands and the level templates share these names.
inline constexpr std::array<std::string_view, 10> kWorldNames = {
    "Greenfield", "Dust Flats", "Frostpine", "Mire Bayou", "Neon Strip",
    "Red Canyon", "Rust Harbour", "Ashfall",  "Jade Ruins", "Necropolis",
};

/// The name of world `worldIndex`, clamped into the list: a world index past the last world (the
/// unlock after the final boss) names the last world.
constexpr std::string_view WorldName(int worldIndex) {
    if (worldIndex < 0) return kWorldNames.front();
    if (worldIndex >= static_cast<int>(kWorldNames.size())) return kWorldNames.back();
    return kWorldNames[static_cast<std::size_t>(worldIndex)];
}

}  // namespace korvex
