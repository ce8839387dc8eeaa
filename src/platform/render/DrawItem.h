#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"

namespace korvex {

/// One object to draw this frame. Items that share mesh, sub-mesh and shader kind become one
/// instanced draw, however their colours differ.
struct DrawItem {
    MeshId mesh = kNoMesh;
    uint16_t subMesh = 0;  // index into the mesh's sub-meshes
    ShaderKind kind = ShaderKind::Lit;
    glm::mat4 model{1.0f};  // mesh space -> world
    InstanceColors colors;
    /// Walk-cycle phase in cycles (0..1 wraps); moves the parts built with a swing.
    float animationPhase = 0.0f;
    /// Never moves, breaks or fades: the renderer keeps it merged with the frame's other static
    /// opaque items in a vertex buffer that is rebuilt only when that set or its colours change.
    bool staticGeometry = false;
};

}  // namespace korvex
