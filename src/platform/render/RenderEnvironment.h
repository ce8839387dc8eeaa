#pragma once
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace korvex {

/// Scene-wide lighting and atmosphere: one sun, ambient light, vertical fog, distance haze into
/// the sky's horizon colour, and the sky material itself.
struct RenderEnvironment {
    MaterialPtr sky = Material::MakeSky(glm::vec4(0.36f, 0.62f, 1.0f, 1.0f));  // nullptr clears to clearColor
    glm::vec4 clearColor{0.55f, 0.75f, 0.95f, 1.0f};

    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));  // the way sunlight travels
    glm::vec3 lightColor{0.62f, 0.60f, 0.56f};
    glm::vec3 ambientColor{0.52f, 0.55f, 0.62f};

    /// Used where a material's "_VerticalFogColor" has alpha 0; alpha is the strength.
    glm::vec4 verticalFogColor{0.80f, 0.86f, 0.95f, 0.0f};
    float fogTopHeight = 1.0f;      // metres: no vertical fog above
    float fogBottomHeight = -1.5f;  // metres: full vertical fog below
    float hazeStart = 60.0f;        // metres from the camera
    float hazeEnd = 220.0f;         // metres: fully the horizon colour
    float hazeStrength = 0.85f;     // 0..1

    bool outlinesEnabled = true;
    float outlineWidth = 2.2f;  // pixels at a 720-pixel-high screen; scales with the height
};

}  // namespace korvex
