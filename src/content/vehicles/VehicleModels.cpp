/*
 * Registers a build function for each vehicle type and capacity level, and answers by type name
 * where the driver sits and which animation set he uses. Registration only prepares recipes,
 * meshes and materials; the object tree is made later, when a registered function is called with a
 * parent. Type names are compared as text, and the same text forms the template path.
 */
#include "content/vehicles/VehicleModels.h"

#include <functional>

#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleTuning.h"
#include "platform/Engine.h"
#include "platform/TemplateRegistry.h"

namespace korvex {

namespace {

constexpr glm::vec3 kCarSeat{-0.4f, 1.4f, -0.2f};
constexpr glm::vec3 kMotorbikeSeat{0.0f, 1.16f, -0.25f};
constexpr glm::vec3 kFlyingSeat{0.0f, 0.6f, 0.1f};

void RegisterModel(const std::string& typeName, int level, const VehicleModelRecipe& recipe,
                   const VehicleModelMaterials& materials) {
    // The recipe and material handles are captured by value because the lambda outlives the
    // caller's temporaries; a reference would dangle by the time a model is built.
    Engine::Get().Templates().Register(VehicleModelPath(typeName, level), [recipe, materials](Transform* parent) {
        return BuildVehicleModel(recipe, materials, parent);
    });
}

}  // namespace

std::string VehicleModelName(const std::string& typeName, int level) { return typeName + " " + std::to_string(level); }

std::string VehicleModelPath(const std::string& typeName, int level) {
    return "Vehicles/" + typeName + "/" + VehicleModelName(typeName, level);
}

glm::vec3 DriverSeat(const std::string& typeName) {
    if (typeName == VehicleNames::kMotorbike) return kMotorbikeSeat;
    if (typeName == VehicleNames::kFlying) return kFlyingSeat;
    // Any name other than the motorbike's or the flying car's gets the car seat;
    // DriverAnimationSet falls back to the car in the same way.
    return kCarSeat;
}

std::string DriverAnimationSet(const std::string& typeName, int level) {
    // The small models seat the driver low; from level 2 on the driver sits up and holds on.
    const char* pose = level < 2 ? "Low" : "High";
    if (typeName == VehicleNames::kMotorbike) return std::string("Ride Motorbike ") + pose;
    if (typeName == VehicleNames::kFlying) return std::string("Pilot ") + pose;
    return std::string("Drive Car ") + pose;
}

void RegisterVehicleModels() {
    const VehicleModelMaterials materials = MakeVehicleModelMaterials();
    // The wheel meshes come before the loop because the recipes need their ids, and one mesh per
    // type then serves all five levels.
    const MeshId carWheel = RegisterWheelMesh("Vehicles/Car Wheel", 0.42f, 0.35f);
    const MeshId bikeWheel = RegisterWheelMesh("Vehicles/Motorbike Wheel", 0.45f, 0.2f);
    for (int level = 0; level < VehicleTuning::kCapacityLevels; ++level) {
        RegisterModel(VehicleNames::kCar, level, CarModelRecipe(level, carWheel), materials);
        RegisterModel(VehicleNames::kMotorbike, level, MotorbikeModelRecipe(level, bikeWheel), materials);
        RegisterModel(VehicleNames::kFlying, level, FlyingCarModelRecipe(level), materials);
    }
}

}  // namespace korvex
