/*
 * Holds the shared colours from which props and ground are painted. The three-component constants
 * are baked into meshes as fixed part colours, and the four-component ones have the form that
 * LevelBuilder::Paint takes for materials. Mesh code also derives lighter and darker shades by
 * multiplying these values, so editing one shifts its shades too.
 */
#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Colours of the first world's props and ground, linear RGB: bright and friendly, like the rest.
namespace LevelPalette {
inline constexpr glm::vec3 kAsphalt{0.22f, 0.23f, 0.27f};
inline constexpr glm::vec3 kLaneMark{0.98f, 0.92f, 0.55f};
inline constexpr glm::vec3 kKerb{0.78f, 0.78f, 0.74f};
inline constexpr glm::vec3 kPavement{0.70f, 0.68f, 0.64f};
inline constexpr glm::vec3 kDirt{0.72f, 0.56f, 0.36f};
inline constexpr glm::vec3 kFieldGreen{0.55f, 0.78f, 0.33f};
// Also colours the dumpster's castors and the fuel pump's hose.
inline constexpr glm::vec3 kTyre{0.10f, 0.10f, 0.12f};
inline constexpr glm::vec3 kRust{0.55f, 0.30f, 0.16f};
inline constexpr glm::vec3 kGlassBroken{0.30f, 0.45f, 0.58f};
inline constexpr glm::vec3 kSteel{0.62f, 0.65f, 0.70f};
inline constexpr glm::vec3 kWood{0.62f, 0.42f, 0.24f};
// Doubles as the white of barn trim, barricade stripes, cone bands and zebra crossings.
inline constexpr glm::vec3 kWoodPale{0.93f, 0.90f, 0.84f};
// The silo's dome uses it too, and the barn door is this at 0.8.
inline constexpr glm::vec3 kBarnRed{0.74f, 0.18f, 0.14f};
inline constexpr glm::vec3 kRoofGrey{0.36f, 0.36f, 0.42f};
inline constexpr glm::vec3 kRoofTerracotta{0.78f, 0.38f, 0.24f};
inline constexpr glm::vec3 kWindow{0.45f, 0.70f, 0.90f};
inline constexpr glm::vec3 kWindowDark{0.12f, 0.16f, 0.24f};
inline constexpr glm::vec3 kDoor{0.42f, 0.26f, 0.16f};
inline constexpr glm::vec3 kHay{0.93f, 0.78f, 0.36f};
inline constexpr glm::vec3 kTrunk{0.48f, 0.32f, 0.19f};
// The pine's upper tiers use 1.12 and 1.25 times this; at 1.25 the green reaches about 0.69.
inline constexpr glm::vec3 kPine{0.17f, 0.55f, 0.30f};
inline constexpr glm::vec3 kLeaf{0.35f, 0.70f, 0.28f};
inline constexpr glm::vec3 kLeafAutumn{0.93f, 0.55f, 0.20f};
inline constexpr glm::vec3 kConcrete{0.80f, 0.79f, 0.75f};
inline constexpr glm::vec3 kHazardYellow{1.0f, 0.80f, 0.12f};
// The traffic cone multiplies this by 1.1, taking red to 0.99; a red above about 0.909 would pass
// 1 there.
inline constexpr glm::vec3 kHazardRed{0.90f, 0.20f, 0.16f};
inline constexpr glm::vec3 kDumpsterGreen{0.16f, 0.48f, 0.36f};
inline constexpr glm::vec3 kBarrelBlue{0.18f, 0.40f, 0.78f};
inline constexpr glm::vec3 kBarrelRed{0.82f, 0.22f, 0.18f};
inline constexpr glm::vec3 kCanopyWhite{0.96f, 0.96f, 0.94f};
inline constexpr glm::vec3 kStationRed{0.88f, 0.16f, 0.18f};
inline constexpr glm::vec3 kLampPost{0.30f, 0.32f, 0.36f};
inline constexpr glm::vec3 kLampGlow{1.0f, 0.95f, 0.70f};
inline constexpr glm::vec3 kRock{0.60f, 0.62f, 0.66f};

/// Paints of wrecked cars (faded, so the player's vivid paint never looks like a wreck) and house
/// walls, applied through each prop's material.
inline constexpr glm::vec4 kCarPaints[] = {{0.64f, 0.30f, 0.27f, 1}, {0.38f, 0.47f, 0.60f, 1},
                                           {0.78f, 0.70f, 0.48f, 1}, {0.48f, 0.55f, 0.38f, 1},
                                           {0.80f, 0.80f, 0.76f, 1}, {0.50f, 0.40f, 0.54f, 1}};
// On a house these reach the walls and gable ends, while roof, door and windows keep their fixed
// colours.
inline constexpr glm::vec4 kWallPaints[] = {{0.98f, 0.90f, 0.72f, 1},
                                            {0.70f, 0.86f, 0.92f, 1},
                                            {0.95f, 0.75f, 0.75f, 1},
                                            {0.80f, 0.92f, 0.70f, 1},
                                            {0.92f, 0.92f, 0.88f, 1}};
// In PropMeshes::Building only the main block takes the paint; parapet, windows and awning do not.
inline constexpr glm::vec4 kBuildingPaints[] = {
    {0.82f, 0.56f, 0.42f, 1}, {0.62f, 0.66f, 0.74f, 1}, {0.90f, 0.82f, 0.62f, 1}, {0.55f, 0.62f, 0.56f, 1}};
// The same value as the default paint of LevelBuilder::Prop, so both resolve to one shared
// material.
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGrass{0.46f, 0.80f, 0.38f, 1.0f};
inline constexpr glm::vec4 kGrassDark{0.36f, 0.68f, 0.32f, 1.0f};
}  // namespace LevelPalette

}  // namespace korvex
