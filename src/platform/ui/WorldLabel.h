#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"

namespace korvex {

/// Text over a point of the 3D world (a price over a tile, "+1" over a zombie). It is drawn in screen
/// space at the projection of its object's position, so it always reads face-on, and it is hidden
/// while the point is behind the camera. Sizes are reference pixels of the default canvas.
class WorldLabel : public Component {
public:
    // Authored
    UiTextStyle style;
    glm::vec3 worldOffset{0.0f};   // metres added to the object's position
    glm::vec2 screenOffset{0.0f};  // reference pixels, +y up, after projection
    UiLayer layer = UiLayer::Background;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const glm::vec4& Color() const { return style.color; }
    void SetColor(const glm::vec4& value) { style.color = value; }
    float Alpha() const { return style.color.a; }
    void SetAlpha(float value) { style.color.a = value; }

    /// The world point the label hangs on.
    glm::vec3 Anchor() const;
    /// Screen pixels (origin bottom-left) of the label's centre, or nothing when it cannot be seen
    /// (behind the camera, or no projector set).
    std::optional<glm::vec2> ScreenPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text;
};

}  // namespace korvex
