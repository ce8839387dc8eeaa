#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

/// One rigid piece of a body, drawn at its bone.
struct SkinnedPart {
    int bone = 0;  // index into SkinnedMeshRenderer::bones
    MeshId mesh = kNoMesh;
    int materialIndex = 0;   // material slot
    glm::mat4 offset{1.0f};  // part mesh -> bone space
};

/// A body made of rigid parts that follow a list of bone objects: whatever moves a bone (animation,
/// a ragdoll, a retargeted skeleton) moves its part. A part whose bone is gone or inactive is not drawn.
class SkinnedMeshRenderer : public RendererComponent {
public:
    /// The skeleton; another renderer's list may be assigned to follow its skeleton.
    std::vector<Ref<GameObject>> bones;
    std::vector<SkinnedPart> parts;

    void Submit(Renderer& renderer) override;
    /// True when it is switched on and some drawn part may lie in the view of an enabled camera.
    bool IsVisible() const;
};

}  // namespace korvex
