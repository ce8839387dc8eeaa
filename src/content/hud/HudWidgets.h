#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/ui/UiIcon.h"
#include "platform/ui/UiRect.h"

namespace korvex {

class FillImage;
class GameObject;
class TextLabel;
class Transform;
class UiButton;
class UiImage;

/// Small builders for interface elements in the game's look: outlined bold text, rounded panels,
/// chunky buttons. Positions and sizes are reference pixels of the 1080 x 1920 canvas.
namespace HudWidgets {

GameObject* Element(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                    const glm::vec2& size);
/// Outlined text with a drop shadow, centred in its rectangle.
TextLabel* Label(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                 const glm::vec2& size, float fontSize, const glm::vec4& color);
/// A rounded rectangle, or an icon when `icon` is not None.
UiImage* Image(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
               const glm::vec2& size, const glm::vec4& color, UiIcon icon = UiIcon::None, float cornerRadius = 0.0f);
UiButton* Button(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                 const glm::vec2& size, const std::string& label, const glm::vec4& color);
/// A horizontal bar on a dark track.
FillImage* Bar(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
               const glm::vec2& size, const glm::vec4& color);

/// Lighter and darker shades of a colour, for button states.
glm::vec4 Shade(const glm::vec4& color, float factor);

}  // namespace HudWidgets
}  // namespace korvex
