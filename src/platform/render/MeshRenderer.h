#pragma once
#include "platform/render/MeshLibrary.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

/// Draws one mesh of the Graphics mesh library at its object's world transform; sub-mesh i uses
/// material slot i (the last slot when there are fewer).
class MeshRenderer : public RendererComponent {
public:
    MeshId mesh = kNoMesh;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshId mesh, MaterialPtr material = nullptr);

    void Submit(Renderer& renderer) override;
};

}  // namespace korvex
