#pragma once
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/LevelProps.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/render/Material.h"

namespace korvex {

class GameObject;
class Transform;

/// What a level recipe builds with: places props under the level (mesh, static colliders for their
/// solid parts) and gathers the ground and solids the navigation surface is built from. Positions
/// are level coordinates, which are world coordinates: the level stands at the origin.
class LevelBuilder {
public:
    explicit LevelBuilder(const PropCatalogue& props) : props(props) {}

    /// A prop of `kind` at `position`, turned `yawDegrees` about +Y and scaled uniformly, painted
    /// with `paint` where its mesh takes the material's colour. Solid parts get static box
    /// colliders and cut the navigation surface.
    GameObject* Prop(PropKind kind, Transform& parent, const glm::vec3& position, float yawDegrees = 0.0f,
                     const glm::vec4& paint = glm::vec4(1.0f), float scale = 1.0f);
    /// A line of fence panels from `from` to `to` (one panel per 4 m, rounded up), painted `paint`.
    void FenceLine(Transform& parent, const glm::vec3& from, const glm::vec3& to, const glm::vec4& paint,
                   bool solid = true);
    /// An invisible solid box (a wall behind decor): a static collider and a cut in the surface.
    void Wall(Transform& parent, const std::string& name, const glm::vec3& center, const glm::vec3& size);
    /// A flat coloured patch on the ground (a field, a lot); `lift` metres above the ground.
    GameObject* Patch(Transform& parent, const std::string& name, const glm::vec3& center,
                      const glm::vec2& size, const glm::vec4& color, float lift);
    /// Walkable ground for the navigation surface.
    void WalkableGround(float minX, float minZ, float maxX, float maxZ);

    /// One shared material per colour, so that props of one paint share it.
    MaterialPtr Paint(const glm::vec4& color);
    NavGeometry& Geometry() { return geometry; }
    const PropCatalogue& Props() const { return props; }

private:
    void AddSolid(GameObject& object, const PropSolid& solid, const glm::vec3& position, float yawDegrees,
                  float scale);

    const PropCatalogue& props;
    NavGeometry geometry;
    std::vector<std::pair<glm::vec4, MaterialPtr>> paints;
};

}  // namespace korvex
