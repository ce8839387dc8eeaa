/*
 * Places a level's props, fences, walls and flat patches as objects under a given parent, and
 * gathers the solid boxes and walkable rectangles into one navigation geometry. A solid is
 * recorded twice, as a collider on its object and as a NavBox in level coordinates, so both must
 * change together. Patches and non-solid fence panels are drawn but leave the navigation geometry
 * alone. The renderers made here get their first material from Paint, so objects of one colour
 * share it.
 */
#include "content/levels/LevelBuilder.h"

#include <cmath>
#include <string>

#include "levels/FadeRoofOverVehicle.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace korvex {

namespace {

// Has to match the 4 m the FencePanel mesh measures along X. A larger value would leave gaps
// between panels, since FenceLine never stretches them.
constexpr float kFencePanelLength = 4.0f;
// Count and values outside the enum fall through to "Prop". With no default case, a compiler that
// warns about unhandled enumerators can point out a new kind that has no name here.
const char* PropName(PropKind kind) {
    switch (kind) {
        case PropKind::WreckedCar:
            return "Wrecked Car";
        case PropKind::WreckedVan:
            return "Wrecked Van";
        case PropKind::FencePanel:
            return "Fence";
        case PropKind::Barricade:
            return "Barricade";
        case PropKind::Pine:
            return "Pine";
        case PropKind::Oak:
            return "Oak";
        case PropKind::House:
            return "House";
        case PropKind::Barn:
            return "Barn";
        case PropKind::Silo:
            return "Silo";
        case PropKind::HayBale:
            return "Hay Bale";
        case PropKind::Barrel:
            return "Barrel";
        case PropKind::Dumpster:
            return "Dumpster";
        case PropKind::Canopy:
            return "Canopy";
        case PropKind::FuelPump:
            return "Fuel Pump";
        case PropKind::Building:
            return "Building";
        case PropKind::TallBuilding:
            return "Tall Building";
        case PropKind::RoadSegment:
            return "Road";
        case PropKind::Intersection:
            return "Intersection";
        case PropKind::LampPost:
            return "Lamp Post";
        case PropKind::TrafficCone:
            return "Traffic Cone";
        case PropKind::Rock:
            return "Rock";
        case PropKind::Bush:
            return "Bush";
        case PropKind::Cactus:
            return "Cactus";
        case PropKind::Mesa:
            return "Mesa";
        case PropKind::SnowPine:
            return "Snow Pine";
        case PropKind::Cabin:
            return "Cabin";
        case PropKind::Shack:
            return "Shack";
        case PropKind::NeonTower:
            return "Neon Tower";
        case PropKind::RockSpire:
            return "Rock Spire";
        case PropKind::Crane:
            return "Crane";
        case PropKind::Container:
            return "Container";
        case PropKind::LavaVent:
            return "Lava Vent";
        case PropKind::TempleRuin:
            return "Temple Ruin";
        case PropKind::BrokenColumn:
            return "Broken Column";
        case PropKind::RuinedTower:
            return "Ruined Tower";
        case PropKind::DeadTree:
            return "Dead Tree";
        case PropKind::Count:
            break;
    }
    return "Prop";
}

}  // namespace

// Searches the colours handed out so far and makes a material only for a new one. The comparison
// is exact, so colours that differ by a rounding error get separate materials. Changing a returned
// material recolours everything painted with it.
MaterialPtr LevelBuilder::Paint(const glm::vec4& color) {
    for (const auto& [known, material] : paints)
        if (known == color) return material;
    auto material = Material::Make(ShaderKind::Lit, "Level Paint");
    material->SetColor(color);
    paints.emplace_back(color, material);
    return material;
}

// The position and yaw go straight into the NavBoxes without regard to the parent's transform, so
// they must already be level coordinates.
GameObject* LevelBuilder::Prop(PropKind kind, Transform& parent, const glm::vec3& position, float yawDegrees,
                               const glm::vec4& paint, float scale) {
    const PropShape& shape = props.Shape(kind);
    GameObject* prop = GameObject::Create(PropName(kind), &parent);
    prop->transform.SetPosition(position);
    prop->transform.SetRotation(Transform::Euler({0.0f, yawDegrees, 0.0f}));
    prop->transform.SetLocalScale(glm::vec3(scale));
    // Props stand still and are never smashed (smashable ones are built apart); a fading roof is its own object.
    prop->AddComponent<MeshRenderer>(shape.mesh, Paint(paint))->staticGeometry = true;
    // A kind with an empty solids list gets no collider and cuts nothing out of the navigation
    // surface.
    for (const PropSolid& solid : shape.solids) AddSolid(*prop, solid, position, yawDegrees, scale);
    // The roof hangs under the prop and so takes its place, turn and scale from it. It is not
    // marked staticGeometry, unlike the body, because its look changes while the vehicle is
    // underneath.
    if (shape.roof) {
        GameObject* roof = GameObject::Create(std::string(PropName(kind)) + " Roof", &prop->transform);
        roof->AddComponent<MeshRenderer>(shape.roof->mesh, Paint(paint));
        auto* fade = roof->AddComponent<FadeRoofOverVehicle>();
        fade->halfFootprint = shape.roof->halfFootprint;
        fade->underside = shape.roof->underside;
    }
    return prop;
}

// The collider takes the solid in the prop's own frame, but a NavBox belongs to no object, so its
// placing is worked out here: scale, then turn, then move. With centre (1, 0.5, 0), scale 2, yaw
// 90 and position (10, 0, 5), the offset becomes (2, 1, 0), then (0, 1, -2), and the box centre is
// (10, 1, 3). NavBox wants half extents, hence the 0.5.
void LevelBuilder::AddSolid(GameObject& object, const PropSolid& solid, const glm::vec3& position,
                            float yawDegrees, float scale) {
    auto* collider = object.AddComponent<BoxCollider>();
    collider->SetCenter(solid.center);
    collider->SetSize(solid.size);
    collider->SetFriction(kSolidSurfaceFriction);
    const glm::quat yaw = Transform::Euler({0.0f, yawDegrees, 0.0f});
    geometry.AddBox(NavBox{position + yaw * (solid.center * scale), solid.size * scale * 0.5f, yaw});
}

// Spreads the panels evenly, each centred in its share of the line. A 10 m line gets ceil(10 / 4)
// = 3 panels centred at 1.67, 5 and 8.33 m, so neighbours overlap by 0.67 m and the end panels
// reach 0.33 m past the ends.
void LevelBuilder::FenceLine(Transform& parent, const glm::vec3& from, const glm::vec3& to,
                             const glm::vec4& paint, bool solid) {
    const glm::vec3 span = to - from;
    const float length = glm::length(span);
    // Equal end points lay no fence.
    if (length <= 0.0f) return;
    const int panels = static_cast<int>(std::ceil(length / kFencePanelLength));
    // Panels run along their own X: turn X onto the line.
    const float yaw = glm::degrees(std::atan2(-span.z, span.x));
    // Only yaw is applied: if the ends differ in height, the panels climb in steps and stay level.
    // A line towards +Z gives a yaw of -90.
    for (int i = 0; i < panels; ++i) {
        const glm::vec3 at = from + span * ((static_cast<float>(i) + 0.5f) / panels);
        if (solid) {
            Prop(PropKind::FencePanel, parent, at, yaw, paint);
        } else {
            // Built by hand because Prop would add the collider and the NavBox; this panel is only
            // looked at.
            GameObject* panel = GameObject::Create("Fence", &parent);
            panel->transform.SetPosition(at);
            panel->transform.SetRotation(Transform::Euler({0.0f, yaw, 0.0f}));
            panel->AddComponent<MeshRenderer>(props.Shape(PropKind::FencePanel).mesh, Paint(paint))->staticGeometry =
                true;
        }
    }
}

// The centre is the middle of the box, not its foot: a 3 m high wall standing on the ground needs
// a centre at y = 1.5.
void LevelBuilder::Wall(Transform& parent, const std::string& name, const glm::vec3& center,
                        const glm::vec3& size) {
    GameObject* wall = GameObject::Create(name, &parent);
    wall->transform.SetPosition(center);
    auto* collider = wall->AddComponent<BoxCollider>();
    collider->SetSize(size);
    collider->SetFriction(kSolidSurfaceFriction);
    // glm::quat takes w first, so this is no rotation; walls always lie along the level's axes.
    geometry.AddBox(NavBox{center, size * 0.5f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
}

// The size's second component runs along Z. Overlapping patches need different lifts, or their
// surfaces would share a height and flicker.
GameObject* LevelBuilder::Patch(Transform& parent, const std::string& name, const glm::vec3& center,
                                const glm::vec2& size, const glm::vec4& color, float lift) {
    GameObject* patch = GameObject::Create(name, &parent);
    patch->transform.SetPosition(center + glm::vec3(0.0f, lift, 0.0f));
    patch->transform.SetLocalScale({size.x, 1.0f, size.y});
    patch->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Plane), Paint(color));
    return patch;
}

// Draws nothing: a visible patch adds no walkable ground until its rectangle is passed here as
// well.
void LevelBuilder::WalkableGround(float minX, float minZ, float maxX, float maxZ) {
    geometry.AddGround(minX, minZ, maxX, maxZ);
}

}  // namespace korvex
