/*
 * Turns a recipe into a tree of game objects: a scaled root that carries the model-wide
 * components, then body, details, wheels and empty named points. Mesh parts and points are created
 * by the same helper, so each position is local to its parent. The wheel loop sorts what it builds
 * into pivots that steer and meshes that spin, and hands both lists to the tire controller once it
 * ends. Meshes must be registered first, because a recipe holds only their ids.
 */
#include "content/vehicles/VehicleModelKit.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/vehicles/DrivingContent.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineEffect.h"
#include "vehicle/Animator.h"
#include "vehicle/UpdateMaterialBasedOnSpeed.h"
#include "vehicle/UpdateTireRotationBasedOnJoystick.h"

namespace korvex {

namespace {

GameObject* Point(const char* name, Transform& parent, const glm::vec3& position) {
    GameObject* point = GameObject::Create(name, &parent);
    point->transform.SetLocalPosition(position);
    return point;
}

GameObject* MeshPartObject(const std::string& name, Transform& parent, MeshId mesh, const MaterialPtr& material,
                           const glm::vec3& position) {
    GameObject* part = Point(name.c_str(), parent, position);
    part->AddComponent<MeshRenderer>(mesh, material);
    return part;
}

}  // namespace

MeshPart Colored(const glm::vec3& position, const glm::vec3& rgb, const glm::vec3& euler, const glm::vec3& scale) {
    return MeshPart::At(position, euler, scale).Color(rgb, 0.0f);
}

MeshId RegisterVehicleMesh(const std::string& name, MeshBuilder& builder) {
    return Graphics::Get().Meshes().Register(name, builder.Build());
}

VehicleModelMaterials MakeVehicleModelMaterials() {
    VehicleModelMaterials materials;
    materials.body = Material::Make(ShaderKind::Lit, "Vehicle Paint");
    materials.details = Material::Make(ShaderKind::Lit, "Vehicle Details");
    return materials;
}

GameObject* BuildVehicleModel(const VehicleModelRecipe& recipe, const VehicleModelMaterials& materials,
                              Transform* parent) {
    GameObject* model = GameObject::Create(recipe.name, parent);
    // The scale on the root also multiplies the offsets of all parts below, so recipe points stay
    // unscaled: at scale 1.5 a point 2 m ahead ends up 3 m ahead.
    model->transform.SetLocalScale(glm::vec3(recipe.scale));

    // The vehicle controller copies this box onto the vehicle's own body; it never collides itself.
    auto* box = model->AddComponent<BoxCollider>();
    box->SetSize(recipe.colliderSize);
    box->SetCenter(recipe.colliderCenter);
    box->SetEnabled(false);
    model->AddComponent<Animator>();
    model->AddComponent<OutlineEffect>()->frontColor = VehicleColors::kOutline;

    GameObject* body = MeshPartObject("Body", model->transform, recipe.body, materials.body, glm::vec3(0.0f));
    auto* paint = body->AddComponent<UpdateMaterialBasedOnSpeed>();
    paint->carSpeedLevel = &GameCells::Get().currentLevelSpeedUpgrade;
    // A speed purchase repaints the body at once, not at the next model rebuild.
    auto* repaint = body->AddComponent<IntScriptableDataListener>();
    // The listener watches the very cell the paint component reads, so the level that triggers a
    // repaint is also the level painted.
    repaint->m_data = paint->carSpeedLevel;
    repaint->OnChanged.Add(paint, &UpdateMaterialBasedOnSpeed::SetSpeedMaterial);
    MeshPartObject("Details", model->transform, recipe.details, materials.details, glm::vec3(0.0f));

    // A steering wheel is two objects, a pivot that turns and a child mesh that spins, so neither
    // rotation overwrites the other.
    std::vector<GameObject*> steering;
    std::vector<GameObject*> spinning;
    int index = 0;
    for (const VehicleModelRecipe::Wheel& wheel : recipe.wheels) {
        // Counts every wheel from 1, steering or not, so two steering wheels followed by two fixed
        // ones are named "Front Wheel 1", "Front Wheel 2", "Wheel 3" and "Wheel 4".
        ++index;
        if (wheel.steers) {
            GameObject* container = Point(("Front Wheel " + std::to_string(index)).c_str(), model->transform, wheel.position);
            // A pivot with its own stick component stays out of the steering list, or two
            // components would turn it. Its mesh still joins the spinning list.
            if (wheel.followsStick)
                container->AddComponent<UpdateTireRotationBasedOnJoystick>();
            else
                steering.push_back(container);
            spinning.push_back(MeshPartObject("Wheel", container->transform, recipe.wheel, materials.details, glm::vec3(0.0f)));
        } else {
            spinning.push_back(MeshPartObject("Wheel " + std::to_string(index), model->transform, recipe.wheel,
                                              materials.details, wheel.position));
        }
    }
    // A recipe without wheels, such as the flying car's, gets no tire controller.
    if (!spinning.empty()) AddTireController(*model, steering, spinning);

    Point("Saw Pos", model->transform, recipe.sawPos);
    Point("Gun Pos", model->transform, recipe.gunPos);
    Point("RL Pos", model->transform, recipe.rocketLauncherPos);

    GameObject* stacks = Point("Money Stacks", model->transform, recipe.moneyStacksPos);
    const glm::quat yaw = Transform::Euler({0.0f, recipe.moneyStacksYaw, 0.0f});
    stacks->transform.SetLocalRotation(yaw);
    int anchor = 0;
    // Anchors come in the model's frame but hang below the turned stack object, so the offset is
    // rotated back first. With a yaw of 90, an anchor 0.6 m across the model is stored 0.6 m along
    // the local Z axis.
    for (const glm::vec3& at : recipe.stackAnchors)
        Point(("Stack " + std::to_string(++anchor)).c_str(), stacks->transform,
              glm::inverse(yaw) * (at - recipe.moneyStacksPos));

    Point("Low Fuel Trail Pos", model->transform, recipe.lowFuelTrailPos);
    Point("Survivor Pos", model->transform, recipe.survivorPos);
    return model;
}

std::vector<glm::vec3> StackGrid(const glm::vec3& first, int columns, const glm::vec2& spacing, int stacks) {
    std::vector<glm::vec3> anchors;
    // Fewer than one column counts as one, which keeps the modulo and division below from dividing
    // by zero.
    const int across = columns < 1 ? 1 : columns;
    // Starts at 1 because slot 0 is the "Money Stacks" point itself. Five stacks in two columns
    // give four anchors, at column and row (1,0), (0,1), (1,1) and (0,2).
    for (int i = 1; i < stacks; ++i)
        anchors.push_back(first + glm::vec3(static_cast<float>(i % across) * spacing.x, 0.0f,
                                            -static_cast<float>(i / across) * spacing.y));
    return anchors;
}

}  // namespace korvex
