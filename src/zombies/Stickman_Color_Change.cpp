#include "zombies/Stickman_Color_Change.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace korvex {

void Stickman_Color_Change::Awake() {
    if (!HasBody()) return;
    // The material it draws with; its own copy is made only when a colour is set. Without one the
    // defaults (white, black outline) are what it draws.
    const MaterialPtr& drawn = skinnedMesh->SharedMaterial();
    if (!drawn) return;
    playerColor = drawn->GetColor(MaterialProperty::BaseColor);
    playerOutlineColor = drawn->GetColor(MaterialProperty::OutlineColor);
}

void Stickman_Color_Change::SetPlayerColor(glm::vec4 color) {
    playerColor = color;
    Apply();
}

void Stickman_Color_Change::SetPlayerOutlineColor(glm::vec4 color) {
    playerOutlineColor = color;
    Apply();
}

void Stickman_Color_Change::Apply() {
    if (!HasBody()) return;
    Material& own = skinnedMesh->Material();
    own.SetColor(playerColor);
    own.SetColor(MaterialProperty::OutlineColor, playerOutlineColor);
}

bool Stickman_Color_Change::HasBody() {
    if (skinnedMesh) return true;
    if (!reportedMissing) {
        Log::Write("Stickman_Color_Change on \"" + gameObject().Name() + "\" has no skinned mesh; colours are only stored");
        reportedMissing = true;
    }
    return false;
}

void Stickman_Color_Change::RequiredReferences(ReferenceCheck& check) const { check.Require("skinnedMesh", skinnedMesh); }

}  // namespace korvex
