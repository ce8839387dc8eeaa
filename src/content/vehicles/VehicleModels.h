#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/render/MeshLibrary.h"

namespace korvex {

struct VehicleModelRecipe;

/// The vehicle types' names: prefixes of their saved keys and folders of their models.
namespace VehicleNames {
inline constexpr const char* kCar = "Car";
inline constexpr const char* kMotorbike = "Motorbike";
inline constexpr const char* kFlying = "Flying";
}  // namespace VehicleNames

/// The model name of a type at a capacity level, "Car 0" ... "Flying 4".
std::string VehicleModelName(const std::string& typeName, int level);
/// The template path the vehicle controller loads: "Vehicles/" + type + "/" + model.
std::string VehicleModelPath(const std::string& typeName, int level);

/// Registers every model of the three types under "Vehicles/<type>/<model>" (one per capacity
/// level), with their meshes. The template registry is emptied by Engine::Reset: call again after it.
void RegisterVehicleModels();

/// Where the driver sits in a type's model frame, before the model's scale.
glm::vec3 DriverSeat(const std::string& typeName);
/// The driver figure's animation set for a type at a capacity level.
std::string DriverAnimationSet(const std::string& typeName, int level);

// The per-type recipes (one source file each); `level` is 0 .. VehicleTuning::kCapacityLevels - 1.
VehicleModelRecipe CarModelRecipe(int level, MeshId wheel);
VehicleModelRecipe MotorbikeModelRecipe(int level, MeshId wheel);
VehicleModelRecipe FlyingCarModelRecipe(int level);
/// A tyre with a hub, its axle along X.
MeshId RegisterWheelMesh(const std::string& name, float radius, float width);

}  // namespace korvex
