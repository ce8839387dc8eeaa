/*
 * Builds single interface elements with shared styling, so that callers pass only place, size,
 * text and colour. The widget builders create their object through Element and then add one
 * component to it. Outlines, shadows and most corner radii are derived from the font size or
 * height, which keeps proportions steady at different sizes.
 */
#include "content/hud/HudWidgets.h"

#include <algorithm>

#include "content/Palette.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace korvex::HudWidgets {

namespace {
constexpr float kOutlineShare = 0.07f;  // of the font size
constexpr float kShadowShare = 0.08f;
constexpr glm::vec4 kTrack{0.12f, 0.13f, 0.16f, 0.85f};
}  // namespace

GameObject* Element(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                    const glm::vec2& size) {
    GameObject* element = GameObject::Create(name, &parent);
    element->AddComponent<UiRect>()->Place(anchor, position, size);
    return element;
}

TextLabel* Label(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                 const glm::vec2& size, float fontSize, const glm::vec4& color) {
    TextLabel* label = Element(name, parent, anchor, position, size)->AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->SetColor(color);
    label->outlineColor = Palette::kInk;
    // At font size 48 the outline is 3.36 wide and the shadow falls 3.84 below the text.
    label->outlineWidth = fontSize * kOutlineShare;
    label->shadowOffset = {0.0f, -fontSize * kShadowShare};
    label->shrinkToFit = true;
    return label;
}

UiImage* Image(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
               const glm::vec2& size, const glm::vec4& color, UiIcon icon, float cornerRadius) {
    UiImage* image = Element(name, parent, anchor, position, size)->AddComponent<UiImage>();
    image->SetColor(color);
    image->icon = icon;
    image->cornerRadius = cornerRadius;
    return image;
}

UiButton* Button(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
                 const glm::vec2& size, const std::string& label, const glm::vec4& color) {
    UiButton* button = Element(name, parent, anchor, position, size)->AddComponent<UiButton>();
    button->label = label;
    // Follows the height up to a cap: a button 100 high gets size 45, and from 160 upward it stays
    // at 72.
    button->fontSize = std::min(size.y * 0.45f, 72.0f);
    button->normalColor = color;
    button->hoverColor = Shade(color, 1.15f);
    button->pressedColor = Shade(color, 0.8f);
    button->cornerRadius = size.y * 0.3f;
    button->labelOutlineWidth = button->fontSize * kOutlineShare;
    return button;
}

FillImage* Bar(const std::string& name, Transform& parent, UiAnchor anchor, const glm::vec2& position,
               const glm::vec2& size, const glm::vec4& color) {
    FillImage* bar = Element(name, parent, anchor, position, size)->AddComponent<FillImage>();
    bar->SetColor(color);
    bar->backgroundColor = kTrack;
    // Half the height gives fully round ends. The bar starts empty, so the caller must set the
    // fill.
    bar->cornerRadius = size.y * 0.5f;
    bar->SetFillAmount(0.0f);
    return bar;
}

// Scales red, green and blue and keeps alpha. Results are clamped to 0..1, so bright channels
// saturate: 0.95 * 1.15 = 1.0925 becomes 1, and a white button shows no change on hover.
glm::vec4 Shade(const glm::vec4& color, float factor) {
    return {glm::clamp(glm::vec3(color) * factor, glm::vec3(0.0f), glm::vec3(1.0f)), color.a};
}

}  // namespace korvex::HudWidgets
