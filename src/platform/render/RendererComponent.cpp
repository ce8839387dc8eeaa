/*
 * Manages a renderer's material slots, which start out shared and become private copies when asked
 * for through the mutable accessors. `owned` runs parallel to `materials` and marks the private
 * slots, so both must change together. Enabling and disabling adds the component to Graphics and
 * removes it.
 */
#include "platform/render/RendererComponent.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/OutlineEffect.h"

namespace korvex {

namespace {

const korvex::Material& DefaultMaterial() {
    static const korvex::Material material(ShaderKind::Lit, "Default");
    return material;
}

// Lets SharedMaterial return a reference even when there are no slots.
const MaterialPtr kNoMaterial;

}  // namespace

const MaterialPtr& RendererComponent::SharedMaterial() const {
    return materials.empty() ? kNoMaterial : materials[0];
}

void RendererComponent::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        owned.push_back(false);
        return;
    }
    materials[0] = std::move(material);
    // Clearing the flag makes the next MaterialAt copy the new material instead of changing the
    // shared one.
    owned[0] = false;
}

void RendererComponent::SetSharedMaterials(std::vector<MaterialPtr> replacement) {
    materials = std::move(replacement);
    owned.assign(materials.size(), false);
}

// Copies the slot's material on first access, so changes through the result stay with this
// renderer. An empty slot gets a copy of the default.
korvex::Material& RendererComponent::MaterialAt(int slot) {
    if (materials.empty()) {
        materials.push_back(nullptr);
        owned.push_back(false);
    }
    if (slot < 0 || slot >= static_cast<int>(materials.size())) {
        Log::Write("Renderer on \"" + gameObject().Name() + "\": material slot " + std::to_string(slot) +
                   " is outside its " + std::to_string(materials.size()) + " materials; using slot 0");
        slot = 0;
    }
    const auto index = static_cast<size_t>(slot);
    if (!owned[index]) {
        materials[index] =
            std::make_shared<korvex::Material>(materials[index] ? *materials[index] : DefaultMaterial());
        owned[index] = true;
    }
    return *materials[index];
}

const std::vector<MaterialPtr>& RendererComponent::Materials() {
    for (int slot = 0; slot < MaterialCount(); ++slot) MaterialAt(slot);
    return materials;
}

bool RendererComponent::HasOwnMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() && owned[static_cast<size_t>(slot)];
}

// Reads without copying. Slots past the end use the last material: with two materials, slot 3
// gives the second.
const korvex::Material& RendererComponent::SlotMaterial(size_t slot) const {
    if (materials.empty()) return DefaultMaterial();
    const MaterialPtr& material = materials[std::min(slot, materials.size() - 1)];
    return material ? *material : DefaultMaterial();
}

InstanceColors RendererComponent::ColorsFor(const korvex::Material& material) const {
    InstanceColors colors = material.Instance();
    if (const OutlineEffect* effect = outline.Get(); effect && effect->IsActiveAndEnabled()) {
        colors.outline = effect->frontColor;
    }
    return colors;
}

// One flag covers all messages, so after the first, different ones are dropped too.
void RendererComponent::ReportOnce(const std::string& message) {
    if (reported) return;
    reported = true;
    Log::Write("Renderer on \"" + gameObject().Name() + "\": " + message);
}

void RendererComponent::OnEnable() {
    // The search up the parents is repeated on enabling only while no outline is held.
    if (!outline) outline = gameObject().GetComponentInParent<OutlineEffect>();
    Graphics::Get().AddRenderer(this);
}

void RendererComponent::OnDisable() { Graphics::Get().RemoveRenderer(this); }

}  // namespace korvex
