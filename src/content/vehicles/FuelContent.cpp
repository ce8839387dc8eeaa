/*
 * Builds the refuelling station and sizes the fuel gauge from the shared game cells.
 * BuildFuelDepot creates the object and its one-piece pump mesh, then passes it to AddFuelDepot,
 * which can equip any other object the same way. Tuning is copied into the components as plain
 * values, while changing state is bound as pointers into GameCells, so the cells must outlive the
 * depot and the gauge.
 */
#include "content/vehicles/FuelContent.h"

#include "content/GameCells.h"
#include "content/vehicles/VehicleTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/FuelDepot.h"
#include "vehicle/FuelMeterSize.h"

namespace korvex {

namespace {

constexpr glm::vec3 kPumpBody{0.95f, 0.30f, 0.20f};
constexpr glm::vec3 kPumpPanel{0.98f, 0.97f, 0.93f};
constexpr glm::vec3 kHose{0.15f, 0.15f, 0.18f};
constexpr glm::vec3 kForecourt{0.80f, 0.80f, 0.78f};
constexpr glm::vec3 kStripe{1.0f, 0.82f, 0.15f};

// The zero keeps a part's own colour instead of the material's tint, so one material can serve the
// whole pump.
MeshPart Part(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}

MeshId PumpMesh() {
    MeshBuilder mesh;
    mesh.Box({6.0f, 0.05f, 6.0f}, Part({0.0f, 0.025f, 0.0f}, kForecourt));
    // Stripe tops reach y 0.06 against the slab's 0.05, so the two surfaces don't flicker through
    // each other.
    for (float x : {-2.9f, 2.9f}) mesh.Box({0.2f, 0.06f, 6.0f}, Part({x, 0.03f, 0.0f}, kStripe));
    mesh.RoundedBox({0.9f, 1.8f, 0.6f}, 0.1f, 2, Part({0.0f, 0.9f, -2.4f}, kPumpBody));
    mesh.Box({0.6f, 0.5f, 0.05f}, Part({0.0f, 1.35f, -2.08f}, kPumpPanel));
    mesh.Cylinder(0.05f, 1.0f, 8, Part({0.5f, 1.0f, -2.2f}, kHose));
    mesh.RoundedBox({6.4f, 0.25f, 1.2f}, 0.08f, 2, Part({0.0f, 3.6f, -2.4f}, kPumpBody));  // canopy
    // The posts run from the ground to y 3.6 and end inside the canopy, whose underside is at
    // 3.475.
    for (float x : {-3.0f, 3.0f}) mesh.Cylinder(0.12f, 3.6f, 8, Part({x, 1.8f, -2.4f}, kPumpPanel));
    return Graphics::Get().Meshes().Register("Hub/Fuel Pump", mesh.Build());
}

}  // namespace

FuelDepot* AddFuelDepot(GameObject& station, GameCells& cells) {
    auto* volume = station.AddComponent<SphereCollider>();
    volume->SetTrigger(true);
    volume->SetRadius(VehicleTuning::kDepotVolumeRadius);
    auto* depot = station.AddComponent<FuelDepot>();
    depot->ticToFuelUp = VehicleTuning::kDepotTicSeconds;
    // Both refill tables are copied whole, one entry per level, so their lengths follow the
    // tuning.
    depot->amountToFuelPerTicPerCapacityLevel.assign(VehicleTuning::kDepotRefillPerTicByLevel.begin(),
                                                     VehicleTuning::kDepotRefillPerTicByLevel.end());
    depot->refillBonusPerTicBySpeedLevel.assign(VehicleTuning::kDepotRefillBonusPerTicBySpeedLevel.begin(),
                                                VehicleTuning::kDepotRefillBonusPerTicBySpeedLevel.end());
    depot->fuelingUp = &cells.fuelingUp;
    depot->gasLowThreshold = &cells.gasLowThreshold;
    depot->lowOnGas = &cells.lowOnGas;
    depot->fuelAmountLevel = &cells.fuelAmountLevel;
    // The names differ here: the depot's refill speed level is the cell called fuelRefillLevel.
    depot->fuelRefillSpeedLevel = &cells.fuelRefillLevel;
    depot->currentLevel = &cells.currentLevel;
    return depot;
}

GameObject* BuildFuelDepot(Transform* parent, const glm::vec3& position, GameCells& cells) {
    // Delays waking until the depot's cells are bound. AddFuelDepot opens no scope of its own, so
    // this one covers its work too.
    BuildScope build;
    GameObject* station = GameObject::Create("Fuel Depot", parent);
    station->transform.SetLocalPosition(position);
    station->AddComponent<MeshRenderer>(PumpMesh(), Material::Make(ShaderKind::Lit, "Fuel Pump"));
    AddFuelDepot(*station, cells);
    return station;
}

FuelMeterSize* AddFuelMeterSize(GameObject& gauge, GameCells& cells) {
    auto* size = gauge.AddComponent<FuelMeterSize>();
    size->minScaleY = VehicleTuning::kFuelGaugeMinScaleY;
    size->maxScaleY = VehicleTuning::kFuelGaugeMaxScaleY;
    size->totalUpgradeCount = VehicleTuning::kFuelGaugeUpgradeCount;
    // The same cell feeds the depot's fuelAmountLevel, so gauge size and refill follow one
    // upgrade.
    size->fuelCapacityLevel = &cells.fuelAmountLevel;
    return size;
}

}  // namespace korvex
