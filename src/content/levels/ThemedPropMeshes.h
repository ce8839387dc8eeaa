#pragma once
#include "platform/render/MeshData.h"

namespace korvex {

/// The later worlds' prop models, built from primitives like the first world's (LevelPropMeshes.h):
/// origins on the ground at the prop's centre, +Z its front; parts with a tint weight of 1 take the
/// prop material's colour.
namespace ThemedPropMeshes {
MeshData Cactus();        // a saguaro, 3.4 m
MeshData Mesa();          // a flat-topped butte, 14 x 14 m, 10 m high; painted
MeshData SnowPine();      // a pine under snow
MeshData Cabin();         // a log cabin, 7 x 5 m; roof painted
MeshData Shack();         // a swamp shack on stilts, 6 x 5 m; walls painted
MeshData NeonTower();     // a dark block of five floors, 12 x 12 m, neon bands painted
MeshData RockSpire();     // a tall rock pillar, 4 x 4 m, 8 m high; painted
MeshData Crane();         // a harbour gantry crane, legs 8 x 6 m apart, 18 m high; painted
MeshData Container();     // a shipping container, 2.5 x 6 m; painted
MeshData LavaVent();      // a cracked ash mound glowing at the top, 3 m across
MeshData TempleRuin();    // a stepped temple, 12 x 12 m, 6 m high; stone painted
MeshData BrokenColumn();  // a toppled-top stone column; painted
MeshData RuinedTower();   // a gutted skyscraper, 12 x 12 m, 24 m high; walls painted
MeshData DeadTree();      // a bare trunk with crooked branches; bark painted
}  // namespace ThemedPropMeshes

}  // namespace korvex
