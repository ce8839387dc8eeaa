#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Material.h"

namespace korvex {

class MeshRenderer;

/// The ground of the level (every renderer on an object tagged "Ground"): its material chosen from
/// a list and its colours ("_BaseColor", "_VerticalFogColor") changed live by the console.
class UpdateGroundMaterial : public Component {
public:
    static constexpr const char* kGroundTag = "Ground";

    // Authored
    std::vector<MaterialPtr> groundMaterials;

    // Run-time state
    /// Filled when created; empty when the level has no ground, and then every write is skipped.
    std::vector<Ref<MeshRenderer>> groundMeshes;
    int groundIndex = 0;
    glm::vec4 groundColor{0.0f};
    glm::vec4 groundFogColor{0.0f};

    /// Collects the ground renderers.
    void Awake() override;
    /// Reads both colours from the first ground renderer's shared material; a level without a
    /// ground renderer is skipped with one log line.
    void Start() override;

    glm::vec4 GroundColor() const { return groundColor; }
    glm::vec4 GroundFogColor() const { return groundFogColor; }
    int GroundType() const { return groundIndex; }
    /// Each write paints both colours into every ground renderer's own material.
    void SetGroundColor(const glm::vec4& color);
    void SetGroundFogColor(const glm::vec4& color);
    /// Gives every ground renderer `groundMaterials[index]` and reads its colours back; an index
    /// outside the list is ignored with one log line.
    void SetGroundType(int index);

private:
    void ReadColors(const Material& material);
    void PaintGround();
};

}  // namespace korvex
