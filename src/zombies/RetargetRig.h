#pragma once
#include "platform/Component.h"

namespace korvex {

class SkinnedMeshRenderer;

/// Makes one body follow another body's skeleton from now on.
class RetargetRig : public Component {
public:
    // ---- Authored
    SkinnedMeshRenderer* targetSkinnedMesh = nullptr;
    SkinnedMeshRenderer* thisSkinnedMesh = nullptr;

    /// Gives `thisSkinnedMesh` the bones of `targetSkinnedMesh`. Skeletons of different sizes do not
    /// fit each other's parts: then nothing changes and one line is logged.
    void RetargetSkinnedMesh();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
