#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class SkinnedMeshRenderer;

/// A figure's colour and outline colour as settable properties. Both are read from the body's own
/// material when created; setting either stores it and paints both again. Without a body the
/// colours are only stored and one line is logged.
class Stickman_Color_Change : public Component {
public:
    // ---- Authored
    SkinnedMeshRenderer* skinnedMesh = nullptr;

    // ---- Run time
    glm::vec4 playerColor{1.0f};
    glm::vec4 playerOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
    glm::vec4 PlayerColor() const { return playerColor; }
    void SetPlayerColor(glm::vec4 color);
    glm::vec4 PlayerOutlineColor() const { return playerOutlineColor; }
    void SetPlayerOutlineColor(glm::vec4 color);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Apply();
    bool HasBody();

    bool reportedMissing = false;
};

}  // namespace korvex
