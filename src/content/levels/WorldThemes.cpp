/*
 * Keeps the looks and crowd figures of all ten worlds in one constant table and hands out the
 * whole table or a single entry by world index. An entry's place in the table is its world index,
 * the same index that picks a name from kWorldNames, so the two lists have to stay in the same
 * order. Both accessors return references into the table, so nothing is copied and no call order
 * is needed between them. WorldThemes leaves indexing to the caller, while WorldThemeFor accepts
 * any int and clamps it to the nearest end.
 */
#include "content/levels/WorldThemes.h"

#include <algorithm>

#include "content/levels/LevelPalette.h"

namespace korvex {

namespace {

using P = PropKind;
using W = ZombieWardrobe;

// Linear RGB without alpha, as the theme's light fields are vec3 where its surfaces are vec4. The
// sun leans slightly warm, with red 0.62 above blue 0.56, against the cooler ambient below.
// Greenfield is the one entry that reads it, so a change here leaves the other nine worlds' light
// alone.
constexpr glm::vec3 kDaySun{0.62f, 0.60f, 0.56f};
// The bluish counterpart of the sun colour: blue 0.62 is its strongest channel and red 0.52 its
// weakest. The remaining worlds write their sun and ambient as literals in their own entries, so a
// new daytime world takes this pair by naming both constants, as the first entry does.
constexpr glm::vec3 kDayAmbient{0.52f, 0.55f, 0.62f};
// A dark, slightly blue grey with alpha 1, matching the other track colours in the table. The name
// is shared by no other entry: Rust Harbour's and Necropolis's similar greys are separate literals
// and do not follow a change made here.
constexpr glm::vec4 kAsphaltTrack{0.22f, 0.23f, 0.27f, 1.0f};

// Designated initialisers must follow WorldTheme's declaration order. A field left out takes its
// default or zero without an error, so glowingLandmarks is true just for Neon Strip and
// floodedFloors just for Mire Bayou. Each entry lists rows * 2 section names: with rows = 3 there
// are six, and the last two of the eight slots are null pointers that must not be read. The fixed
// prop slots are filled by repeating a kind, as Rust Harbour does with Container, because an empty
// slot would become PropKind's zero value. Every groundFog has alpha 0, unlike the other colours
// written out here.
const std::array<WorldTheme, 10> kThemes = {{
    {// Greenfield: the first world (its level is authored in FirstWorldLevel.cpp).
     .skyTint = {0.36f, 0.62f, 1.0f, 1.0f}, .horizon = {0.93f, 0.96f, 1.0f, 1.0f},
     .skyBelow = {0.62f, 0.70f, 0.66f, 1.0f}, .sunColor = kDaySun, .ambientColor = kDayAmbient,
     .ground = LevelPalette::kGrass, .groundFog = {0.80f, 0.86f, 0.95f, 0.0f}, .track = kAsphaltTrack,
     .water = {0.25f, 0.55f, 0.85f, 1.0f}, .waterDepth = {0.05f, 0.20f, 0.45f, 1.0f},
     .landmark = P::Building, .landmarkPaints = {{{0.82f, 0.56f, 0.42f, 1}, {0.62f, 0.66f, 0.74f, 1}}},
     .smallProps = {P::Oak, P::WreckedCar, P::Bush}, .smallPaint = {0.35f, 0.70f, 0.28f, 1},
     .floorPatch = {0.55f, 0.78f, 0.33f, 1}, .scenery = {P::Oak, P::Pine}, .sceneryPaint = {0.35f, 0.70f, 0.28f, 1},
     .sceneryScale = 1.0f, .rows = 2, .sectionNames = {"Farm", "Maple Street", "Gas Station", "Downtown"},
     .wardrobe = W::Plain, .lowestZombieLevel = 0, .highestZombieLevel = 1, .density = 0.2f,
     .bossColor = {0.45f, 0.75f, 0.30f, 1.0f}},
    {// Dust Flats: a bleached desert of mesas and cacti under a hot orange sky.
     .skyTint = {0.98f, 0.66f, 0.36f, 1.0f}, .horizon = {1.0f, 0.90f, 0.70f, 1.0f},
     .skyBelow = {0.85f, 0.70f, 0.50f, 1.0f}, .sunColor = {0.78f, 0.66f, 0.50f},
     .ambientColor = {0.58f, 0.52f, 0.46f}, .ground = {0.90f, 0.76f, 0.52f, 1.0f},
     .groundFog = {0.95f, 0.85f, 0.65f, 0.0f}, .track = {0.74f, 0.58f, 0.40f, 1.0f},
     .water = {0.30f, 0.62f, 0.60f, 1.0f}, .waterDepth = {0.10f, 0.32f, 0.34f, 1.0f},
     .landmark = P::Mesa, .landmarkPaints = {{{0.86f, 0.52f, 0.32f, 1}, {0.78f, 0.44f, 0.28f, 1}}},
     .smallProps = {P::Cactus, P::Rock, P::WreckedCar}, .smallPaint = {0.80f, 0.62f, 0.42f, 1},
     .floorPatch = {0.82f, 0.66f, 0.44f, 1}, .scenery = {P::Mesa, P::Cactus},
     .sceneryPaint = {0.88f, 0.50f, 0.30f, 1}, .sceneryScale = 1.6f, .rows = 2,
     .sectionNames = {"Dry Creek", "Cactus Gulch", "Old Motel", "Ghost Town"}, .wardrobe = W::Desert,
     .lowestZombieLevel = 0, .highestZombieLevel = 1, .density = 0.06f, .bossColor = {0.92f, 0.60f, 0.24f, 1.0f}},
    {// Frostpine: snowfields, snowy pines and log cabins under a pale winter sky.
     .skyTint = {0.62f, 0.74f, 0.90f, 1.0f}, .horizon = {0.92f, 0.95f, 1.0f, 1.0f},
     .skyBelow = {0.85f, 0.88f, 0.92f, 1.0f}, .sunColor = {0.58f, 0.62f, 0.68f},
     .ambientColor = {0.62f, 0.66f, 0.74f}, .ground = {0.92f, 0.94f, 0.98f, 1.0f},
     .groundFog = {0.85f, 0.90f, 1.0f, 0.0f}, .track = {0.52f, 0.54f, 0.60f, 1.0f},
     .water = {0.55f, 0.75f, 0.90f, 1.0f}, .waterDepth = {0.20f, 0.35f, 0.55f, 1.0f},
     .landmark = P::Cabin, .landmarkPaints = {{{0.95f, 0.97f, 1.0f, 1}, {0.70f, 0.30f, 0.26f, 1}}},
     .smallProps = {P::SnowPine, P::Rock, P::Barrel}, .smallPaint = {0.80f, 0.84f, 0.90f, 1},
     .floorPatch = {0.80f, 0.86f, 0.94f, 1}, .scenery = {P::SnowPine, P::SnowPine},
     .sceneryPaint = {1.0f, 1.0f, 1.0f, 1}, .sceneryScale = 1.8f, .rows = 2,
     .sectionNames = {"Ski Lodge", "Frozen Lake", "Logging Camp", "Ranger Station"}, .wardrobe = W::Snow,
     .lowestZombieLevel = 0, .highestZombieLevel = 2, .density = 0.08f, .bossColor = {0.55f, 0.85f, 1.0f, 1.0f}},
    {// Mire Bayou: green-brown marsh, shacks on stilts, dead trees and murky water.
     .skyTint = {0.46f, 0.56f, 0.42f, 1.0f}, .horizon = {0.72f, 0.78f, 0.62f, 1.0f},
     .skyBelow = {0.40f, 0.46f, 0.34f, 1.0f}, .sunColor = {0.50f, 0.54f, 0.42f},
     .ambientColor = {0.46f, 0.52f, 0.42f}, .ground = {0.38f, 0.46f, 0.26f, 1.0f},
     .groundFog = {0.60f, 0.70f, 0.50f, 0.0f}, .track = {0.40f, 0.32f, 0.22f, 1.0f},
     .water = {0.34f, 0.52f, 0.40f, 1.0f}, .waterDepth = {0.20f, 0.34f, 0.26f, 1.0f},
     .landmark = P::Shack, .landmarkPaints = {{{0.56f, 0.46f, 0.34f, 1}, {0.44f, 0.50f, 0.42f, 1}}},
     .smallProps = {P::DeadTree, P::Barrel, P::Bush}, .smallPaint = {0.40f, 0.32f, 0.24f, 1},
     .floorPatch = {0.28f, 0.36f, 0.20f, 1}, .floodedFloors = true, .scenery = {P::DeadTree, P::Oak},
     .sceneryPaint = {0.30f, 0.40f, 0.20f, 1}, .sceneryScale = 2.0f, .rows = 2,
     .sectionNames = {"Bait Shop", "Gator Pond", "Stilt Village", "Sunken Church"}, .wardrobe = W::Swamp,
     .lowestZombieLevel = 1, .highestZombieLevel = 2, .density = 0.09f, .bossColor = {0.40f, 0.70f, 0.20f, 1.0f}},
    {// Neon Strip: city blocks at night, signs glowing pink and cyan.
     .skyTint = {0.06f, 0.05f, 0.18f, 1.0f}, .horizon = {0.30f, 0.14f, 0.40f, 1.0f},
     .skyBelow = {0.08f, 0.06f, 0.14f, 1.0f}, .sunColor = {0.36f, 0.34f, 0.54f},
     .ambientColor = {0.46f, 0.42f, 0.62f}, .ground = {0.16f, 0.16f, 0.22f, 1.0f},
     .groundFog = {0.40f, 0.20f, 0.50f, 0.0f}, .track = {0.08f, 0.08f, 0.12f, 1.0f},
     .water = {0.20f, 0.10f, 0.50f, 1.0f}, .waterDepth = {0.05f, 0.02f, 0.15f, 1.0f},
     .landmark = P::NeonTower, .landmarkPaints = {{{1.0f, 0.45f, 0.75f, 1}, {0.20f, 0.95f, 1.0f, 1}}}, .glowingLandmarks = true,
     .smallProps = {P::LampPost, P::Dumpster, P::WreckedCar}, .smallPaint = {0.95f, 0.45f, 0.90f, 1},
     .floorPatch = {0.26f, 0.22f, 0.34f, 1}, .scenery = {P::NeonTower, P::TallBuilding},
     .sceneryPaint = {0.95f, 0.85f, 0.20f, 1}, .sceneryScale = 1.5f, .rows = 3,
     .sectionNames = {"Casino Row", "Arcade Alley", "Night Market", "Motel Strip", "Club District", "Chapel Lane"},
     .wardrobe = W::Neon, .lowestZombieLevel = 1, .highestZombieLevel = 2, .density = 0.075f,
     .bossColor = {1.0f, 0.20f, 0.80f, 1.0f}},
    {// Red Canyon: red rock spires and ochre dust.
     .skyTint = {0.90f, 0.50f, 0.30f, 1.0f}, .horizon = {0.98f, 0.74f, 0.56f, 1.0f},
     .skyBelow = {0.60f, 0.30f, 0.20f, 1.0f}, .sunColor = {0.78f, 0.56f, 0.44f},
     .ambientColor = {0.56f, 0.42f, 0.38f}, .ground = {0.72f, 0.36f, 0.22f, 1.0f},
     .groundFog = {0.90f, 0.55f, 0.40f, 0.0f}, .track = {0.55f, 0.28f, 0.18f, 1.0f},
     .water = {0.35f, 0.50f, 0.55f, 1.0f}, .waterDepth = {0.12f, 0.20f, 0.25f, 1.0f},
     .landmark = P::RockSpire, .landmarkPaints = {{{0.74f, 0.28f, 0.16f, 1}, {0.84f, 0.40f, 0.22f, 1}}},
     .smallProps = {P::Rock, P::Barrel, P::Container}, .smallPaint = {0.66f, 0.32f, 0.20f, 1},
     .floorPatch = {0.80f, 0.46f, 0.28f, 1}, .scenery = {P::RockSpire, P::Mesa},
     .sceneryPaint = {0.70f, 0.26f, 0.16f, 1}, .sceneryScale = 2.2f, .rows = 3,
     .sectionNames = {"Trading Post", "Copper Mine", "Rail Yard", "Dust Bowl", "Arch Pass", "Dead Man's Bend"},
     .wardrobe = W::Canyon, .lowestZombieLevel = 1, .highestZombieLevel = 3, .density = 0.08f,
     .bossColor = {0.85f, 0.20f, 0.10f, 1.0f}},
    {// Rust Harbour: grey concrete docks, gantry cranes, stacked containers by the sea.
     .skyTint = {0.50f, 0.58f, 0.66f, 1.0f}, .horizon = {0.78f, 0.82f, 0.86f, 1.0f},
     .skyBelow = {0.40f, 0.46f, 0.52f, 1.0f}, .sunColor = {0.56f, 0.58f, 0.60f},
     .ambientColor = {0.52f, 0.55f, 0.60f}, .ground = {0.58f, 0.58f, 0.56f, 1.0f},
     .groundFog = {0.70f, 0.75f, 0.80f, 0.0f}, .track = {0.30f, 0.30f, 0.32f, 1.0f},
     .water = {0.15f, 0.35f, 0.50f, 1.0f}, .waterDepth = {0.03f, 0.10f, 0.20f, 1.0f},
     .landmark = P::Crane, .landmarkPaints = {{{0.95f, 0.70f, 0.10f, 1}, {0.85f, 0.22f, 0.16f, 1}}},
     .smallProps = {P::Container, P::Barrel, P::Container}, .smallPaint = {0.20f, 0.45f, 0.70f, 1},
     .floorPatch = {0.46f, 0.46f, 0.46f, 1}, .scenery = {P::Container, P::Crane},
     .sceneryPaint = {0.80f, 0.30f, 0.20f, 1}, .sceneryScale = 1.4f, .rows = 3,
     .sectionNames = {"Fish Market", "Container Yard", "Dry Dock", "Customs House", "Oil Terminal", "Lighthouse Pier"},
     .wardrobe = W::Harbour, .lowestZombieLevel = 1, .highestZombieLevel = 3, .density = 0.085f,
     .bossColor = {0.95f, 0.50f, 0.10f, 1.0f}},
    {// Ashfall: black ash, lava vents and a smouldering red sky.
     .skyTint = {0.30f, 0.12f, 0.10f, 1.0f}, .horizon = {0.75f, 0.32f, 0.14f, 1.0f},
     .skyBelow = {0.20f, 0.10f, 0.08f, 1.0f}, .sunColor = {0.70f, 0.38f, 0.26f},
     .ambientColor = {0.42f, 0.30f, 0.28f}, .ground = {0.22f, 0.20f, 0.20f, 1.0f},
     .groundFog = {0.60f, 0.25f, 0.10f, 0.0f}, .track = {0.12f, 0.11f, 0.11f, 1.0f},
     .water = {1.0f, 0.40f, 0.05f, 1.0f}, .waterDepth = {0.60f, 0.08f, 0.02f, 1.0f},
     .landmark = P::RockSpire, .landmarkPaints = {{{0.16f, 0.14f, 0.14f, 1}, {0.26f, 0.22f, 0.20f, 1}}},
     .smallProps = {P::LavaVent, P::DeadTree, P::LavaVent}, .smallPaint = {0.12f, 0.10f, 0.10f, 1},
     .floorPatch = {0.34f, 0.16f, 0.10f, 1}, .scenery = {P::RockSpire, P::LavaVent},
     .sceneryPaint = {0.18f, 0.14f, 0.14f, 1}, .sceneryScale = 2.4f, .rows = 3,
     .sectionNames = {"Observatory", "Cinder Fields", "Sulphur Works", "Buried Village", "Magma Ford",
                      "Caldera Rim"},
     .wardrobe = W::Ashfall, .lowestZombieLevel = 2, .highestZombieLevel = 3, .density = 0.09f,
     .bossColor = {1.0f, 0.35f, 0.05f, 1.0f}},
    {// Jade Ruins: deep jungle green around stepped temples and broken columns.
     .skyTint = {0.40f, 0.70f, 0.62f, 1.0f}, .horizon = {0.80f, 0.94f, 0.84f, 1.0f},
     .skyBelow = {0.30f, 0.46f, 0.34f, 1.0f}, .sunColor = {0.60f, 0.64f, 0.52f},
     .ambientColor = {0.44f, 0.56f, 0.46f}, .ground = {0.22f, 0.50f, 0.24f, 1.0f},
     .groundFog = {0.50f, 0.80f, 0.60f, 0.0f}, .track = {0.56f, 0.52f, 0.40f, 1.0f},
     .water = {0.20f, 0.60f, 0.55f, 1.0f}, .waterDepth = {0.05f, 0.25f, 0.22f, 1.0f},
     .landmark = P::TempleRuin, .landmarkPaints = {{{0.66f, 0.66f, 0.56f, 1}, {0.56f, 0.60f, 0.50f, 1}}},
     .smallProps = {P::BrokenColumn, P::Oak, P::Bush}, .smallPaint = {0.16f, 0.50f, 0.20f, 1},
     .floorPatch = {0.62f, 0.60f, 0.48f, 1}, .scenery = {P::Oak, P::TempleRuin},
     .sceneryPaint = {0.14f, 0.46f, 0.18f, 1}, .sceneryScale = 2.2f, .rows = 4,
     .sectionNames = {"Base Camp", "Serpent Steps", "Jade Court", "Sunken Pools", "Idol Hall", "Vine Bridge",
                      "Sun Altar", "Lost Library"},
     .wardrobe = W::Jungle, .lowestZombieLevel = 2, .highestZombieLevel = 3, .density = 0.07f,
     .bossColor = {0.10f, 0.85f, 0.45f, 1.0f}},
    {// Necropolis: a dead grey metropolis of gutted towers under a sickly sky, and a true horde.
     .skyTint = {0.40f, 0.42f, 0.34f, 1.0f}, .horizon = {0.62f, 0.64f, 0.52f, 1.0f},
     .skyBelow = {0.26f, 0.26f, 0.24f, 1.0f}, .sunColor = {0.50f, 0.52f, 0.44f},
     .ambientColor = {0.42f, 0.44f, 0.40f}, .ground = {0.36f, 0.36f, 0.35f, 1.0f},
     .groundFog = {0.50f, 0.55f, 0.40f, 0.0f}, .track = {0.18f, 0.18f, 0.19f, 1.0f},
     .water = {0.35f, 0.45f, 0.20f, 1.0f}, .waterDepth = {0.10f, 0.14f, 0.05f, 1.0f},
     .landmark = P::RuinedTower, .landmarkPaints = {{{0.50f, 0.50f, 0.50f, 1}, {0.42f, 0.40f, 0.38f, 1}}},
     .smallProps = {P::WreckedCar, P::Barricade, P::DeadTree}, .smallPaint = {0.46f, 0.44f, 0.40f, 1},
     .floorPatch = {0.30f, 0.30f, 0.30f, 1}, .scenery = {P::RuinedTower, P::RuinedTower},
     .sceneryPaint = {0.40f, 0.40f, 0.42f, 1}, .sceneryScale = 1.3f, .rows = 4,
     .sectionNames = {"Ground Zero", "Hospital", "Subway", "Stadium", "City Hall", "Financial District",
                      "Broadcast Tower", "The Spire"},
     .wardrobe = W::Necropolis, .lowestZombieLevel = 2, .highestZombieLevel = 3, .density = 0.15f,
     .bossColor = {0.60f, 0.85f, 0.20f, 1.0f}},
}};

}  // namespace

// Returns the table itself, which lives as long as the program, so callers may keep the reference
// or pointers to its entries. Indexing it with [] does no range check, so a raw world index that
// may lie past the end belongs in WorldThemeFor instead. The length 10 is part of the return type:
// adding a world means changing it here, in the header and on the table, along with the separate
// length of kWorldNames.
const std::array<WorldTheme, 10>& WorldThemes() { return kThemes; }

// Clamps by the same rule as WorldName, so a theme and a name looked up with one index belong to
// the same world. Index 10, one past the end, gives the Necropolis entry here and the name
// "Necropolis" there, and -1 gives Greenfield in both. A caller therefore cannot tell from the
// result that its index was out of range.
const WorldTheme& WorldThemeFor(int worldIndex) {
    // The last valid index comes from the table's size, 10 - 1 = 9, so it follows when the table's
    // length changes. Casting the size to int first keeps the arithmetic signed and gives
    // std::clamp three arguments of one type; with a size_t bound its template argument would not
    // deduce and the call would not compile.
    const int last = static_cast<int>(kThemes.size()) - 1;
    // The clamp has to come before the cast to size_t: cast first, -1 would wrap to a huge value
    // and end up at the last world instead of the first. std::clamp also requires its low bound
    // not to exceed its high one, which holds as long as the table has at least one entry. The
    // returned reference points into the table and not at a local, so it stays valid after the
    // call.
    return kThemes[static_cast<size_t>(std::clamp(worldIndex, 0, last))];
}

}  // namespace korvex
