#include "vehicle/MoneyInStack.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace korvex {

namespace {
const MaterialPtr kNoMaterial;
}

void MoneyInStack::Awake() {
    if (!meshRenderer) meshRenderer = gameObject().GetComponentInChildren<MeshRenderer>(true);
    if (!trail) trail = gameObject().GetComponentInChildren<TrailRenderer>(true);
    // Awake runs once per instance, while the renderer still holds what the template gave it.
    if (meshRenderer && !ownMaterial) ownMaterial = meshRenderer->SharedMaterial();
}

void MoneyInStack::ShowMaterial(const MaterialPtr& material) {
    if (meshRenderer) meshRenderer->SetSharedMaterial(material);
}

void MoneyInStack::ShowOwnMaterial() {
    if (!meshRenderer) return;
    Tweens::Rewind(meshRenderer);
    Tweens::Kill(meshRenderer);
    meshRenderer->SetSharedMaterial(ownMaterial);
}

const MaterialPtr& MoneyInStack::CurrentMaterial() const {
    return meshRenderer ? meshRenderer->SharedMaterial() : kNoMaterial;
}

void MoneyInStack::SetTrail(bool on) {
    // Enabling starts a fresh ribbon, so a reused bill never drags its last flight along.
    if (trail) trail->SetEnabled(on);
}

}  // namespace korvex
