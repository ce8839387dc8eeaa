/*
 * Hangs one "Environment" object under a level and gives it the water, ground materials, light
 * colours and vehicle paints of one world. Water and ground each get a material per entry of
 * WorldThemes, in that order, so one index means the same world in both. Ground-tagged objects
 * also get a swap between a normal and a dusk material. The components keep pointers into
 * GameCells, so the cells must outlive them.
 */
#include "content/levels/LevelEnvironmentContent.h"

#include <algorithm>
#include <vector>

#include "content/GameCells.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/WorldThemes.h"
#include "content/vehicles/VehiclePaints.h"
#include "levels/LevelLighting.h"
#include "levels/SetWater.h"
#include "levels/SwapMaterialsToTheme.h"
#include "levels/UpdateGroundMaterial.h"
#include "levels/WorldVehiclePaints.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

namespace {

/// How much darker the ground is at dusk.
constexpr float kDuskShade = 0.6f;

// LevelBuilder::Paint cannot supply this one: it makes Lit materials told apart by a single
// colour.
MaterialPtr WaterMaterial(const WorldTheme& theme) {
    auto material = Material::Make(ShaderKind::Water, "Water");
    material->SetColor(MaterialProperty::WaterSurfaceColor, theme.water);
    material->SetColor(MaterialProperty::WaterDepthColor, theme.waterDepth);
    return material;
}

// The shade scales only red, green and blue: a channel of 0.5 at shade 0.6 becomes 0.3, while
// alpha stays 1 and the fog colour is left as it is.
MaterialPtr GroundMaterial(const WorldTheme& theme, float shade) {
    auto material = Material::Make(ShaderKind::Lit, "Ground");
    material->SetColor(MaterialProperty::BaseColor, glm::vec4(glm::vec3(theme.ground) * shade, 1.0f));
    material->SetColor(MaterialProperty::VerticalFogColor, theme.groundFog);
    return material;
}

void AddWater(LevelBuilder& builder, GameObject& environment, GameCells& cells, int worldIndex,
              const WaterArea& area) {
    auto* setWater = environment.AddComponent<SetWater>();
    for (const WorldTheme& theme : WorldThemes()) setWater->waterMaterials.push_back(WaterMaterial(theme));
    // Holds the index inside the material list: with four themes, 7 becomes 3 and -1 becomes 0.
    // The list needs at least one theme.
    setWater->waterIndex = std::clamp(worldIndex, 0, static_cast<int>(WorldThemes().size()) - 1);
    GameObject* water = builder.Patch(environment.transform, "Water", {area.center.x, 0.0f, area.center.y},
                                      area.size, glm::vec4(1.0f), 0.05f);
    auto* plane = water->GetComponent<MeshRenderer>();
    // Replaces the white paint Patch put on. Setting the renderer's material, not recolouring it,
    // leaves other users of that white paint untouched.
    plane->SetSharedMaterial(setWater->waterMaterials[static_cast<size_t>(setWater->waterIndex)]);
    setWater->water = water;
    setWater->waterPlane = plane;
    // The cell's address is stored, not its present value, so later changes can be seen.
    setWater->waterOn = &cells.waterOn;
}

void AddGround(GameObject& level, GameObject& environment, GameCells& cells, int worldIndex) {
    auto* ground = environment.AddComponent<UpdateGroundMaterial>();
    for (const WorldTheme& theme : WorldThemes()) ground->groundMaterials.push_back(GroundMaterial(theme, 1.0f));
    // The world's own ground is the one in use: the console's GroundType reads it and changes from it.
    ground->groundIndex = std::clamp(worldIndex, 0, static_cast<int>(WorldThemes().size()) - 1);
    const WorldTheme& own = WorldThemeFor(worldIndex);
    // Made once and shared by all the ground objects below.
    const MaterialPtr normal = GroundMaterial(own, 1.0f), dusk = GroundMaterial(own, kDuskShade);
    for (MeshRenderer* renderer : level.GetComponentsInChildren<MeshRenderer>(true)) {
        if (renderer->gameObject().Tag() != UpdateGroundMaterial::kGroundTag) continue;
        auto* swap = renderer->gameObject().AddComponent<SwapMaterialsToTheme>();
        swap->currentTheme = &cells.currentTheme;
        swap->themes = {{&cells.defaultTheme, normal}, {&cells.duskTheme, dusk}};
    }
}

}  // namespace

// The ground is searched for once, during this call, so a tagged object added later gets no theme
// swap.
void AttachLevelEnvironment(LevelBuilder& builder, GameObject& level, GameCells& cells, int worldIndex,
                            const WaterArea& water) {
    GameObject* environment = GameObject::Create("Environment", &level.transform);
    AddWater(builder, *environment, cells, worldIndex, water);
    AddGround(level, *environment, cells, worldIndex);
    const WorldTheme& theme = WorldThemeFor(worldIndex);
    auto* lighting = environment->AddComponent<LevelLighting>();
    lighting->sunColor = theme.sunColor;
    lighting->ambientColor = theme.ambientColor;
    environment->AddComponent<WorldVehiclePaints>()->paints = VehiclePaints::ForWorld(worldIndex);
}

}  // namespace korvex
