#include "content/levels/LevelProps.h"

#include <string>

#include "content/levels/LevelPropMeshes.h"
#include "platform/render/Graphics.h"

namespace korvex {

namespace {

constexpr int kBuildingFloors = 4;
constexpr int kTallBuildingFloors = 6;
constexpr float kFloorHeight = 2.5f;

/// The mesh called `name`, built and registered only the first time.
MeshId Mesh(const std::string& name, MeshData (*build)()) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    if (MeshId found = meshes.Find(name); found != kNoMesh) return found;
    return meshes.Register(name, build());
}

MeshData FourFloors() { return PropMeshes::Building(kBuildingFloors); }
MeshData SixFloors() { return PropMeshes::Building(kTallBuildingFloors); }

PropSolid Box(glm::vec3 center, glm::vec3 size) { return PropSolid{center, size}; }

}  // namespace

PropCatalogue::PropCatalogue() {
    auto set = [this](PropKind kind, MeshId mesh, std::vector<PropSolid> solids) {
        shapes[static_cast<size_t>(kind)] = PropShape{mesh, std::move(solids), std::nullopt};
    };
    set(PropKind::WreckedCar, Mesh("Level/Wrecked Car", &PropMeshes::WreckedCar),
        {Box({0, 0.8f, 0}, {2.0f, 1.6f, 4.4f})});
    set(PropKind::WreckedVan, Mesh("Level/Wrecked Van", &PropMeshes::WreckedVan),
        {Box({0, 1.2f, 0.2f}, {2.2f, 2.4f, 6.1f})});
    set(PropKind::FencePanel, Mesh("Level/Fence Panel", &PropMeshes::FencePanel),
        {Box({0, 0.65f, 0}, {4.0f, 1.3f, 0.3f})});
    set(PropKind::Barricade, Mesh("Level/Barricade", &PropMeshes::Barricade),
        {Box({0, 0.45f, 0}, {3.0f, 0.9f, 0.75f})});
    set(PropKind::Pine, Mesh("Level/Pine", &PropMeshes::Pine), {Box({0, 1.0f, 0}, {0.7f, 2.0f, 0.7f})});
    set(PropKind::Oak, Mesh("Level/Oak", &PropMeshes::Oak), {Box({0, 1.1f, 0}, {0.8f, 2.2f, 0.8f})});
    set(PropKind::House, Mesh("Level/House", &PropMeshes::House), {Box({0, 1.6f, 0}, {8.2f, 3.2f, 6.2f})});
    set(PropKind::Barn, Mesh("Level/Barn", &PropMeshes::Barn), {Box({0, 2.5f, 0}, {10.2f, 5.0f, 8.2f})});
    set(PropKind::Silo, Mesh("Level/Silo", &PropMeshes::Silo), {Box({0, 4.0f, 0}, {4.0f, 8.0f, 4.0f})});
    set(PropKind::HayBale, Mesh("Level/Hay Bale", &PropMeshes::HayBale),
        {Box({0, 0.75f, 0}, {1.5f, 1.5f, 1.5f})});
    set(PropKind::Barrel, Mesh("Level/Barrel", &PropMeshes::Barrel),
        {Box({0, 0.5f, 0}, {0.85f, 1.0f, 0.85f})});
    set(PropKind::Dumpster, Mesh("Level/Dumpster", &PropMeshes::Dumpster),
        {Box({0, 0.75f, 0}, {2.3f, 1.5f, 1.5f})});
    std::vector<PropSolid> pillars;
    for (float x : {-5.5f, 5.5f})
        for (float z : {-3.0f, 3.0f}) pillars.push_back(Box({x, 2.35f, z}, {0.6f, 4.7f, 0.6f}));
    set(PropKind::Canopy, Mesh("Level/Canopy", &PropMeshes::Canopy), std::move(pillars));
    shapes[static_cast<size_t>(PropKind::Canopy)].roof =
        PropRoof{Mesh("Level/Canopy Roof", &PropMeshes::CanopyRoof), {7.05f, 4.55f}, 4.65f};
    set(PropKind::FuelPump, Mesh("Level/Fuel Pump", &PropMeshes::FuelPump),
        {Box({0, 1.0f, 0}, {1.6f, 2.0f, 0.9f})});
    const float low = kFloorHeight * kBuildingFloors;
    const float tall = kFloorHeight * kTallBuildingFloors;
    set(PropKind::Building, Mesh("Level/Building", &FourFloors),
        {Box({0, low * 0.5f, 0}, {12.2f, low, 12.2f})});
    set(PropKind::TallBuilding, Mesh("Level/Tall Building", &SixFloors),
        {Box({0, tall * 0.5f, 0}, {12.2f, tall, 12.2f})});
    set(PropKind::RoadSegment, Mesh("Level/Road Segment", &PropMeshes::RoadSegment), {});
    set(PropKind::Intersection, Mesh("Level/Intersection", &PropMeshes::Intersection), {});
    set(PropKind::LampPost, Mesh("Level/Lamp Post", &PropMeshes::LampPost),
        {Box({0, 1.5f, 0}, {0.45f, 3.0f, 0.45f})});
    set(PropKind::TrafficCone, Mesh("Level/Traffic Cone", &PropMeshes::TrafficCone), {});
    // The boulder's squashed sphere reaches 1.8 m along X, 1.5 m along Z and 1.45 m up.
    set(PropKind::Rock, Mesh("Level/Rock", &PropMeshes::Rock), {Box({0, 0.7f, 0}, {3.5f, 1.4f, 2.9f})});
    set(PropKind::Bush, Mesh("Level/Bush", &PropMeshes::Bush), {});
}

}  // namespace korvex
