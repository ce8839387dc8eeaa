#pragma once

namespace korvex {

class Scene;

/// Scene 0: the loading screen, which brings in the game scene.
void BuildLoadingScene(Scene& scene);

}  // namespace korvex
