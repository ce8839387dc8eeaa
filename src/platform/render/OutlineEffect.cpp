#include "platform/render/OutlineEffect.h"

#include "platform/GameObject.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

void OutlineEffect::OnEnable() {
    // Renderers enabled before this effect have not seen it yet.
    for (RendererComponent* renderer : gameObject().GetComponentsInChildren<RendererComponent>(true)) {
        if (!renderer->outline) renderer->outline = this;
    }
}

}  // namespace korvex
