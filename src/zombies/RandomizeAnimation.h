#pragma once
#include "platform/Component.h"

namespace korvex {

class BakedMeshAnimator;

/// Starts an animation at a random point of its cycle, so identical characters do not move in step.
class RandomizeAnimation : public Component {
public:
    static constexpr float kMaxAdvanceSeconds = 1.0f;

    // ---- Authored
    BakedMeshAnimator* anim = nullptr;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
