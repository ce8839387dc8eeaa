#include "levels/LevelLighting.h"

#include "platform/render/Graphics.h"

namespace korvex {

void LevelLighting::Awake() {
    RenderEnvironment& environment = Graphics::Get().Environment();
    foundSun = environment.lightColor;
    foundAmbient = environment.ambientColor;
    environment.lightColor = sunColor;
    environment.ambientColor = ambientColor;
    applied = true;
}

void LevelLighting::OnDestroy() {
    if (!applied) return;
    RenderEnvironment& environment = Graphics::Get().Environment();
    // A level that came after this one has set its own light already: leave it.
    if (environment.lightColor != sunColor || environment.ambientColor != ambientColor) return;
    environment.lightColor = foundSun;
    environment.ambientColor = foundAmbient;
}

}  // namespace korvex
