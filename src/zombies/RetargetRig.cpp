#include "zombies/RetargetRig.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace korvex {

void RetargetRig::RetargetSkinnedMesh() {
    if (!targetSkinnedMesh || !thisSkinnedMesh) return;
    const size_t wanted = thisSkinnedMesh->bones.size(), offered = targetSkinnedMesh->bones.size();
    // A part names its bone by index: a skeleton of another size would pin parts to the wrong bones
    // or past the end of the list.
    if (wanted != offered) {
        Log::Write("RetargetRig: \"" + gameObject().Name() + "\" has " + std::to_string(wanted) +
                   " bones and its target " + std::to_string(offered) + "; not retargeted");
        return;
    }
    Log::Write("Retargeted");
    thisSkinnedMesh->bones = targetSkinnedMesh->bones;
}

void RetargetRig::RequiredReferences(ReferenceCheck& check) const {
    check.Require("targetSkinnedMesh", targetSkinnedMesh);
    check.Require("thisSkinnedMesh", thisSkinnedMesh);
}

}  // namespace korvex
