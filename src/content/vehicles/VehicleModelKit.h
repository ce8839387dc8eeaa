#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshLibrary.h"

namespace korvex {

class GameObject;
class Transform;

/// What one vehicle model is made of: its meshes, its size and where its named parts sit. Points are
/// in the model's own frame before its scale, metres, +Z forward, ground at y = 0.
struct VehicleModelRecipe {
    std::string name;   // the template's model name, e.g. "Car 2"
    float scale = 1.0f;  // uniform scale of the model root
    MeshId body = kNoMesh;     // painted with the speed level's material
    MeshId details = kNoMesh;  // keeps its own colours: glass, lights, trims
    MeshId wheel = kNoMesh;    // one per wheel, or none for the flying car

    struct Wheel {
        glm::vec3 position;
        bool steers = false;
        /// A steering wheel that follows the stick itself (a bike's fork turns with the rider's hands)
        /// instead of the driving controller's steering angle.
        bool followsStick = false;
    };
    std::vector<Wheel> wheels;

    glm::vec3 sawPos{0.0f};
    glm::vec3 gunPos{0.0f};
    glm::vec3 rocketLauncherPos{0.0f};
    glm::vec3 moneyStacksPos{0.0f};
    float moneyStacksYaw = 0.0f;         // degrees: 90 lays the bills across the vehicle
    std::vector<glm::vec3> stackAnchors;  // below "Money Stacks", in the model's frame
    glm::vec3 lowFuelTrailPos{0.0f};
    glm::vec3 survivorPos{0.0f};
    glm::vec3 colliderSize{1.0f};
    glm::vec3 colliderCenter{0.0f};
};

/// The shared materials of every vehicle model: the body paint (replaced per speed level at start)
/// and the untinted details.
struct VehicleModelMaterials {
    MaterialPtr body;
    MaterialPtr details;
};
VehicleModelMaterials MakeVehicleModelMaterials();

/// Builds the model tree under `parent`: body, details, wheels with their visuals, the named parts,
/// the reference box collider (switched off: the vehicle controller fits its own body to it), the
/// bright outline and the model's animation state machine.
GameObject* BuildVehicleModel(const VehicleModelRecipe& recipe, const VehicleModelMaterials& materials,
                              Transform* parent);

/// The stack anchors of a model holding `stacks` stacks in rows of `columns`: the first stack stands at
/// `first` (the "Money Stacks" part), the next ones `spacing.x` apart across (+X) and rows `spacing.y`
/// apart toward the tail (-Z). Gives stacks - 1 points (none for 1 or fewer stacks).
std::vector<glm::vec3> StackGrid(const glm::vec3& first, int columns, const glm::vec2& spacing, int stacks);

/// Registers `builder`'s mesh under `name` in the game's mesh library and returns its id.
MeshId RegisterVehicleMesh(const std::string& name, MeshBuilder& builder);

// Part colours shared by the three types.
namespace VehicleColors {
inline constexpr glm::vec3 kGlass{0.62f, 0.86f, 1.0f};
inline constexpr glm::vec3 kTyre{0.14f, 0.14f, 0.16f};
inline constexpr glm::vec3 kHub{0.82f, 0.82f, 0.86f};
inline constexpr glm::vec3 kDark{0.20f, 0.20f, 0.23f};
inline constexpr glm::vec3 kSteel{0.62f, 0.65f, 0.70f};
inline constexpr glm::vec3 kHeadlight{1.0f, 0.97f, 0.75f};
inline constexpr glm::vec3 kTailLight{0.95f, 0.15f, 0.12f};
inline constexpr glm::vec3 kLamp{1.0f, 0.85f, 0.2f};
inline constexpr glm::vec3 kStripe{0.98f, 0.97f, 0.93f};
inline constexpr glm::vec3 kWood{0.62f, 0.42f, 0.25f};
inline constexpr glm::vec3 kGold{1.0f, 0.80f, 0.20f};
inline constexpr glm::vec3 kGlow{0.35f, 1.0f, 0.95f};
inline constexpr glm::vec3 kFlame{1.0f, 0.55f, 0.15f};
/// The vehicle's outline: every other object is outlined in black, so this one stands out.
inline constexpr glm::vec4 kOutline{1.0f, 0.96f, 0.62f, 1.0f};
}  // namespace VehicleColors

/// A part of a given colour that keeps it (tint 0).
MeshPart Colored(const glm::vec3& position, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f),
                 const glm::vec3& scale = glm::vec3(1.0f));

}  // namespace korvex
