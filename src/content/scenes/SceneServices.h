#pragma once

namespace korvex {

class Transform;

/// The scene singletons every play scene holds: sound, effects, haptics and the console switches.
void BuildSceneServices(Transform& parent);

}  // namespace korvex
