#pragma once
#include "platform/render/MeshData.h"

namespace korvex {

/// The first world's prop models, built from primitives. Origins sit on the ground at each prop's
/// centre; +Z is its front. Parts with a tint weight of 1 take the prop material's colour.
namespace PropMeshes {
// Vehicles and street furniture (LevelPropMeshes.cpp)
MeshData WreckedCar();
MeshData WreckedVan();
MeshData FencePanel();
MeshData Barricade();
MeshData Barrel();
MeshData Dumpster();
MeshData LampPost();
MeshData TrafficCone();
MeshData RoadSegment();
MeshData Intersection();
// Nature (LevelPropMeshes.cpp)
MeshData Pine();
MeshData Oak();
MeshData Rock();
MeshData Bush();
MeshData HayBale();
// Buildings (LevelBuildingMeshes.cpp)
MeshData House();
MeshData Barn();
MeshData Silo();
MeshData Canopy();      // the pillars
MeshData CanopyRoof();  // the roof and its sign, 4.69 m up and higher
MeshData FuelPump();
/// A block of `floors` storeys of 2.5 m, 12 x 12 m.
MeshData Building(int floors);
}  // namespace PropMeshes

}  // namespace korvex
