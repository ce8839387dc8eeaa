/*
 * Fills the catalogue that LevelBuilder reads: for each prop kind a mesh, the boxes that block
 * movement and, for the canopy, a separate roof. The constructor sets the first world's props and
 * then calls AddThemedShapes for the rest, each writing the slot numbered by the kind. Mesh
 * registers every model by name, so building a second catalogue reuses the meshes. Since that goes
 * through Graphics::Get(), graphics must be available before a catalogue is constructed.
 */
#include "content/levels/LevelProps.h"

#include <string>

#include "content/levels/LevelPropMeshes.h"
#include "content/levels/ThemedPropMeshes.h"
#include "platform/render/Graphics.h"

namespace korvex {

namespace {

// The storey counts feed both the meshes and the collider heights below, so the two change
// together.
constexpr int kBuildingFloors = 4;
constexpr int kTallBuildingFloors = 6;
// Must match the storey height inside PropMeshes::Building, which has its own constant.
constexpr float kFloorHeight = 2.5f;

/// The mesh called `name`, built and registered only the first time.
MeshId Mesh(const std::string& name, MeshData (*build)()) {
    // The name is the only key: a second model registered under a name already in use would get
    // the first one's mesh, and its build function would not run.
    MeshLibrary& meshes = Graphics::Get().Meshes();
    if (MeshId found = meshes.Find(name); found != kNoMesh) return found;
    return meshes.Register(name, build());
}

// Mesh takes a plain function without arguments, so each storey count needs a small wrapper.
MeshData FourFloors() { return PropMeshes::Building(kBuildingFloors); }
MeshData SixFloors() { return PropMeshes::Building(kTallBuildingFloors); }

// Centre and full size in the prop's own space, before scale and yaw; AddSolid applies those.
PropSolid Box(glm::vec3 center, glm::vec3 size) { return PropSolid{center, size}; }

}  // namespace

void PropCatalogue::AddThemedShapes() {
    namespace M = ThemedPropMeshes;
    // Replaces the whole slot and leaves it without a roof, so a roof has to be added after this
    // call.
    auto set = [this](PropKind kind, const std::string& name, MeshData (*build)(), std::vector<PropSolid> solids) {
        shapes[static_cast<size_t>(kind)] = PropShape{Mesh("Level/" + name, build), std::move(solids), std::nullopt};
    };
    set(PropKind::Cactus, "Cactus", &M::Cactus, {Box({0, 1.5f, 0}, {0.9f, 3.0f, 0.9f})});
    set(PropKind::Mesa, "Mesa", &M::Mesa, {Box({0, 5.0f, 0}, {14.2f, 10.0f, 14.2f})});
    set(PropKind::SnowPine, "Snow Pine", &M::SnowPine, {Box({0, 1.0f, 0}, {0.7f, 2.0f, 0.7f})});
    set(PropKind::Cabin, "Cabin", &M::Cabin, {Box({0, 1.6f, 0}, {7.2f, 3.2f, 5.2f})});
    set(PropKind::Shack, "Shack", &M::Shack, {Box({0, 1.8f, 0}, {6.2f, 3.6f, 5.2f})});
    set(PropKind::NeonTower, "Neon Tower", &M::NeonTower, {Box({0, 7.5f, 0}, {12.4f, 15.0f, 12.4f})});
    set(PropKind::RockSpire, "Rock Spire", &M::RockSpire, {Box({0, 4.0f, 0}, {4.2f, 8.0f, 4.2f})});
    // One box per leg instead of a single large one keeps the space under the crane open to
    // movement and navigation.
    std::vector<PropSolid> legs;
    for (float x : {-4.0f, 4.0f})
        for (float z : {-3.0f, 3.0f}) legs.push_back(Box({x, 8.0f, z}, {0.9f, 16.0f, 0.9f}));
    set(PropKind::Crane, "Crane", &M::Crane, std::move(legs));
    set(PropKind::Container, "Container", &M::Container, {Box({0, 1.3f, 0}, {2.6f, 2.6f, 6.2f})});
    set(PropKind::LavaVent, "Lava Vent", &M::LavaVent, {Box({0, 0.6f, 0}, {2.6f, 1.2f, 2.6f})});
    set(PropKind::TempleRuin, "Temple Ruin", &M::TempleRuin, {Box({0, 3.0f, 0}, {12.2f, 6.0f, 12.2f})});
    set(PropKind::BrokenColumn, "Broken Column", &M::BrokenColumn, {Box({0, 1.6f, 0}, {1.4f, 3.2f, 1.4f})});
    set(PropKind::RuinedTower, "Ruined Tower", &M::RuinedTower, {Box({0, 12.0f, 0}, {12.2f, 24.0f, 12.2f})});
    set(PropKind::DeadTree, "Dead Tree", &M::DeadTree, {Box({0, 1.2f, 0}, {0.6f, 2.4f, 0.6f})});
}

PropCatalogue::PropCatalogue() {
    // An empty solids list, as for roads, cones and bushes, gives a prop that is drawn but neither
    // collides nor cuts the navigation surface.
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
    // These repeat the pillar positions of PropMeshes::Canopy, with boxes 0.6 m wide around 0.5 m
    // pillars.
    std::vector<PropSolid> pillars;
    for (float x : {-5.5f, 5.5f})
        for (float z : {-3.0f, 3.0f}) pillars.push_back(Box({x, 2.35f, z}, {0.6f, 4.7f, 0.6f}));
    set(PropKind::Canopy, Mesh("Level/Canopy", &PropMeshes::Canopy), std::move(pillars));
    // Has to follow the set call above, which clears the roof. The half footprint is half of the
    // trim's 14.1 by 9.1 m, and 4.65 lies just under its lowest point at 4.69 m.
    shapes[static_cast<size_t>(PropKind::Canopy)].roof =
        PropRoof{Mesh("Level/Canopy Roof", &PropMeshes::CanopyRoof), {7.05f, 4.55f}, 4.65f};
    set(PropKind::FuelPump, Mesh("Level/Fuel Pump", &PropMeshes::FuelPump),
        {Box({0, 1.0f, 0}, {1.6f, 2.0f, 0.9f})});
    // Gives 10 m and 15 m; the boxes are centred at half of that, so they start at the ground.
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
    // A new kind needs an entry here or in AddThemedShapes, and a case in LevelBuilder's PropName,
    // or its object is simply called "Prop".
    AddThemedShapes();
}

}  // namespace korvex
