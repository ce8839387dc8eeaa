#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

namespace korvex {

/// Moves its element's UiRect between two placements by the window's shape: one for wide windows,
/// one for tall ones (height above width), so a HUD can keep the middle of a portrait phone clear.
/// Checks the screen size each frame and re-places only when the shape flips.
class UiShapePlacement : public Component {
public:
    struct Placement {
        UiAnchor anchor = UiAnchor::Center;
        glm::vec2 position{0.0f};  // reference pixels
        glm::vec2 size{100.0f};    // reference pixels
    };

    // Authored
    Placement landscape;
    Placement portrait;

    static bool IsPortrait(const glm::vec2& screenPixels) { return screenPixels.y > screenPixels.x; }

    void OnEnable() override;
    void Update() override;

private:
    void Apply(bool tall);

    int appliedShape = -1;  // -1 none yet, 0 landscape, 1 portrait
};

}  // namespace korvex
