#pragma once

namespace korvex {

class Scene;

/// Scene 1: the game.
void BuildGameScene(Scene& scene);

}  // namespace korvex
