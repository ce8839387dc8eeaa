/*
 * Places a label by projecting its object's position plus worldOffset, then adding screenOffset
 * scaled to screen pixels; enabling the label registers it with the interface system and disabling
 * it unregisters it.
 */
#include "platform/ui/WorldLabel.h"

#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace korvex {

glm::vec3 WorldLabel::Anchor() const { return transform().Position() + worldOffset; }

std::optional<glm::vec2> WorldLabel::ScreenPosition() const {
    UiSystem& system = UiSystem::Get();
    const std::optional<glm::vec2> projected = system.ProjectToScreen(Anchor());
    if (!projected) return std::nullopt;
    return *projected + screenOffset * system.ScaleFactor();
}

void WorldLabel::OnEnable() { UiSystem::Get().Register(this); }

void WorldLabel::OnDisable() { UiSystem::Get().Unregister(this); }

}  // namespace korvex
